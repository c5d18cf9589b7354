/*
 * Keeps each background layer running under the camera as an endless strip of tiles.
 * ParalaxBackground turns the camera's movement since the last call into a shift and hands it to
 * its layers; each ParalaxPlan moves its group by it, then carries tiles from one end of the strip
 * to the other. Init has to run before Process, since it measures the tiles and sets the position
 * from which the first shift is counted.
 */
#include "gameplay/camera/Paralax.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace gameplay {

using namespace engine;

void ParalaxPlan::Describe(Fields& fields) {
    fields("secondPlanParalax", secondPlanParalax);
    fields("y_max_shift", y_max_shift);
    fields("backChangeInteval", backChangeInteval);
    fields("Overlap", Overlap);
    fields("Offset", Offset);
    fields("BacksSR", BacksSR);
    fields.Required("Sprites", Sprites);
    fields.Required("BackgroundGroup", BackgroundGroup);
}

void ParalaxPlan::Init(Vec2 CamPos) {
    // One step serves the whole strip, so the sprites need the width of the first. With a width of
    // 10 and an `Overlap` of -0.09 it is 9.91. An empty list makes `at` throw.
    SpriteShift = Sprites.at(0).WorldBox().width + Overlap;
    ActiveSprite = ActiveBackground = 0;
    BackgroundGroup->SetPosition(Offset + CamPos);
    for (std::size_t i = 0; i < BacksSR.size(); ++i) {
        BacksSR[i]->Owner().SetLocalPosition(Vec2{static_cast<float>(i) * (SpriteShift + Overlap), 0});
        BacksSR[i]->sprite = Sprites[ActiveSprite];
        SpawnDecoration(static_cast<int>(i));
    }
}

void ParalaxPlan::MoveBackground(Vec2 shift, const Rect& view, float max_paralax) {
    Vec2 position = BackgroundGroup->Position();
    if (shift.x > 0) position.x -= secondPlanParalax * shift.x + Offset.x;
    // The last layer's speed is `max_paralax`, so its lift is 0 and it keeps to the camera's
    // height. With a `y_max_shift` of 4, a `shift.y` of 0.25 and half the last layer's speed, the
    // lift is 4 * 0.75 * 0.5 = 1.5.
    position.y =
        Offset.y + view.Center().y + y_max_shift * (1 - shift.y) * (1 - secondPlanParalax / max_paralax);
    BackgroundGroup->SetPosition(position);
    // Tiles are checked by their world positions, so the group has to be in its new place first.
    RepositionBackground(view);
}

void ParalaxPlan::RepositionBackground(const Rect& view) {
    const std::size_t count = BacksSR.size();
    // The view is as of the last frame, and may be zooming out.
    const float LeftBound = view.x - SpriteShift / 2 - 1;
    // At most one turn of the ring for each call: after a long jump the rest follows on later
    // calls. With no tiles the body, and its `% count`, is never reached.
    for (std::size_t moves = 0; moves < count; ++moves) {
        const float leftmost = BacksSR[ActiveBackground]->Owner().Position().x;
        if (leftmost < LeftBound) {
            Recycle(ActiveBackground, 1);
            ActiveBackground = (ActiveBackground + 1) % count;
        } else if (leftmost > LeftBound + SpriteShift) {
            // The tile before the leftmost in the ring is the rightmost one, so the index steps
            // back first and that tile is moved. Adding `count` keeps the unsigned index from
            // wrapping: with 3 tiles, 0 becomes 2.
            ActiveBackground = (ActiveBackground + count - 1) % count;
            Recycle(ActiveBackground, -1);
        } else {
            break;
        }
    }
    // Kept as a float: a view far out, or an interval of 0, is more than an int can count.
    const float interval = std::trunc(view.Center().x / backChangeInteval);
    // With an interval of 30, going from 29 to 31 turns 0 into 1 and picks a new sprite. Tiles in
    // place keep theirs; only those recycled later show it.
    if (std::exchange(lastInterval, interval) != interval) SpriteChange();
}

void ParalaxPlan::Recycle(std::size_t tile, float direction) {
    constexpr float Seam = 0.2F;
    // Slightly less than the full ring, so that a moved tile laps over its neighbour: three steps
    // of 9.91 give 29.73 - 0.2 = 29.53.
    const float ring = SpriteShift * static_cast<float>(BacksSR.size()) - Seam;
    Object& object = BacksSR[tile]->Owner();
    object.SetLocalPosition(object.LocalPosition() + Vec3{direction * ring, 0, 0});
    BacksSR[tile]->sprite = Sprites[ActiveSprite];
    SpawnDecoration(-1);
}

void ParalaxPlan::SpriteChange() { ActiveSprite = Random::Range(0, static_cast<int>(Sprites.size())); }

void ParalaxBackground::Describe(Fields& fields) {
    fields.Required("Cam", Cam);
    fields("Paralaxers", Paralaxers);
    fields("min_y", min_y);
    fields("max_y", max_y);
}

void ParalaxBackground::Init() {
    const Vec2 camera = Cam->Owner().Position();
    Owner().SetPosition(camera);
    for (const auto& plan : Paralaxers) plan->Init(camera);
    // Without this the first shift would count the whole way from 0.
    LastCamPos = camera.x;
    MovePlans();
}

void ParalaxBackground::MovePlans() {
    const Rect view = Cam->View();
    const Vec2 camera = view.Center();
    const float gen_dist = max_y - min_y;
    // By the usual frame's length, not this one's: the layers' depth must not depend on the frame rate.
    const Vec2 Shift{(camera.x - std::exchange(LastCamPos, camera.x)) * Time::FixedStep,
                     gen_dist == 0 ? 0 : Clamp01((max_y - camera.y) / gen_dist)};
    for (const auto& plan : Paralaxers)
        plan->MoveBackground(Shift, view, Paralaxers.back()->secondPlanParalax);
}

void ParalaxBackground::Release() const {
    for (const auto& plan : Paralaxers) plan->Release();
}

}  // namespace gameplay

/*
 * Keeps the time of each track and works out from it which pictures to draw and where. Setters and
 * `Advance` change times and mark the pose as stale; `Pieces` then has `Pose` rebuild it from the
 * rest pose, the rig's constant layers, the tracks in rising order and the fade. A change of
 * animation first captures the present pose, and the new one eases out of that.
 */
#include "engine/animation/RigPlayer.h"

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

constexpr float FadeSeconds = 0.12F;

/// Pictures and their alphas change at once: a half-faded limb looks like a fault.
void BlendTowards(BonePose& bone, const BonePose& old, float weight) {
    constexpr float FullTurn = 360;
    bone.position = Lerp(bone.position, old.position, weight);
    bone.scale = Lerp(bone.scale, old.scale, weight);
    // The remainder takes the short way round: from 350 to 10 degrees the difference is -20, not
    // 340, so halfway through the angle is 0.
    bone.angle += std::remainder(old.angle - bone.angle, FullTurn) * weight;
}

}  // namespace

RigPlayer::RigPlayer(std::shared_ptr<const Rig> played, float unit)
    : rig(std::move(played)), unit(unit), bonePlaces(rig->bones.size()) {
    Advance(0);
}

void RigPlayer::SetAnimation(std::size_t track, std::string_view name, bool loop) {
    const auto found = rig->animations.find(name);
    if (found == rig->animations.end()) {
        throw std::invalid_argument("the rig has no animation named \"" + std::string(name) + '"');
    }
    if (!posed) Pose();  // to ease out of, as it stood before the change
    if (track >= tracks.size()) tracks.resize(track + 1);
    // The name is the map's own key, kept alive by `rig`, since the caller's text may not last.
    tracks[track] = {found->first, &found->second, 0, loop};
    BeginFade();
}

void RigPlayer::ClearTracks() {
    if (!posed) Pose();
    tracks.clear();
    BeginFade();
}

std::string_view RigPlayer::AnimationOn(std::size_t track) const {
    return track < tracks.size() ? tracks[track].name : std::string_view{};
}

void RigPlayer::BeginFade() {
    fadingPose = pose;
    // Starting again in mid-fade is smooth, as the captured pose is already the blended one.
    fadeLeft = age > 0 ? FadeSeconds : 0;  // a pose that nobody has seen needs no easing out of
    Advance(0);
}

void RigPlayer::Advance(float seconds) {
    age += seconds;
    for (Track& track : tracks) track.time += seconds;
    fadeLeft = std::max(fadeLeft - seconds, 0.0F);
    posed = false;
}

void RigPlayer::Pose() const {
    pose = rig->rest;
    rig->always.Apply(pose, age, true);
    for (const Track& track : tracks) {
        // Tracks skipped over when a higher one was set have no animation.
        if (track.animation) track.animation->Apply(pose, track.time, track.loop);
    }
    if (fadeLeft > 0) {
        for (std::size_t i = 0; i < pose.size(); ++i)
            BlendTowards(pose[i], fadingPose[i], fadeLeft / FadeSeconds);
    }
    PlacePieces();
    posed = true;
}

void RigPlayer::PlacePieces() const {
    const Affine whole = Affine::Pose({0, 0}, 0, Vec2{rig->scale});
    for (std::size_t i = 0; i < pose.size(); ++i) {
        const BonePose& bone = pose[i];
        const auto parent = rig->bones[i].parent;
        // Drawings have y down and clockwise angles, the plane has y up, so both signs flip.
        const Vec2 position = Vec2{bone.position.x, -bone.position.y} * unit;
        bonePlaces[i] =
            (parent ? bonePlaces[*parent] : whole) * Affine::Pose(position, -bone.angle, bone.scale);
    }

    pieces.clear();
    for (const std::size_t i : rig->order) {
        // Alpha counts for the bone's own picture alone; children don't inherit it.
        if (pose[i].picture == BonePose::NoPicture || pose[i].alpha <= 0) continue;
        pieces.push_back({static_cast<std::size_t>(pose[i].picture), bonePlaces[i], pose[i].alpha});
    }
}

}  // namespace engine

/*
 * Connects a `RigPlayer` to a scene object: `Describe` reads the rig and creates the player,
 * `Update` moves it on by scaled game time, and `Draw` paints its pieces under the object's
 * transform.
 */
#include "engine/animation/Skeleton.h"

#include "engine/core/Time.h"
#include "engine/graphics/Painter.h"

namespace engine {

// Sprites are loaded in the order of the rig's pictures, so a piece's picture index serves for
// both lists.
void Read(const Value& value, Skeleton::Model& out) {
    out.rig = Rig::Load(value.String());
    for (const std::string& picture : out.rig->pictures) out.sprites.push_back(Sprite::Load(picture));
    Sprite::DrawnTogether(out.sprites);
}

void Skeleton::Describe(Fields& fields) {
    Renderer::Describe(fields);
    std::string animation;
    fields.Required("rig", model);
    fields("animation", animation);
    fields("offset", offset);
    fields.Action<std::string>("Loop", [this](const std::string& name) { SetAnimation(0, name, true); });
    fields.Action<std::string>("PlayOnce", [this](const std::string& name) { SetAnimation(0, name, false); });

    // Ready before it wakes: a character is often given its animation while it is still switched off.
    if (model.rig && !player) player.emplace(model.rig, 1 / Sprite::ArtUnitsPerWorldUnit);
    // Also the way out when `Describe` is run to look for an action: no field is read then, so the
    // name stays empty and the playing animation isn't restarted.
    if (animation.empty()) return;
    // Checked ahead of `SetAnimation` so that the error can name the object.
    if (!model.rig->Find(animation))
        throw DataError(Owner().Path() + ": its rig has no animation " + animation);
    SetAnimation(0, animation, true);
}

void Skeleton::Update() { player->Advance(Time::Delta() * timeScale); }

void Skeleton::Draw(Painter& painter) {
    const Affine place = Owner().LocalToWorld() * Affine::Pose(offset);
    for (const RigPlayer::Piece& piece : player->Pieces()) {
        const Sprite& sprite = model.sprites[piece.picture];
        painter.Picture(sprite, place * piece.place, sprite.WorldBox(),
                        color.WithAlpha(color.a * piece.alpha));
    }
}

// The sprite pointers lead into this component's model and last no longer than it does.
std::vector<Skeleton::Drawn> Skeleton::DrawnPieces() const {
    // As `Draw` places them.
    const Affine place = Owner().LocalToWorld() * Affine::Pose(offset);
    std::vector<Drawn> pieces;
    for (const RigPlayer::Piece& piece : player->Pieces()) {
        pieces.push_back({&model.sprites[piece.picture], place * piece.place, color.a * piece.alpha});
    }
    return pieces;
}

}  // namespace engine

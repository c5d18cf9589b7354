#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/RigPlayer.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"

namespace engine {

/// Shows a rig at its object and plays its animations on game time. See docs/animation.md.
class Skeleton final : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    /// Throws for an unknown name.
    void SetAnimation(std::size_t track, std::string_view name, bool loop) {
        player->SetAnimation(track, name, loop);
    }
    void ClearTracks() { player->ClearTracks(); }
    std::string_view AnimationOn(std::size_t track) const { return player->AnimationOn(track); }

    void SetTimeScale(float value) { timeScale = value; }

    /// A picture as it is drawn now, with where it lies in the world and its opacity.
    struct Drawn {
        const Sprite* sprite = nullptr;
        Affine place;
        float alpha = 1;
    };
    std::vector<Drawn> DrawnPieces() const;

private:
    /// The rig that scene data names, with its pictures found.
    struct Model {
        std::shared_ptr<const Rig> rig;
        std::vector<Sprite> sprites;
    };
    friend void Read(const Value& value, Model& out);

    void Update() override;

    Model model;
    std::optional<RigPlayer> player;
    /// Where the rig's feet stand in the object's space.
    Vec2 offset{0};
    float timeScale = 1;
};

}  // namespace engine

#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/Rig.h"

namespace engine {

/// Poses a rig from the animations on its tracks, higher tracks over lower ones.
class RigPlayer {
public:
    /// A picture as it is to be drawn.
    struct Piece {
        /// Into `Rig::pictures`.
        std::size_t picture = 0;
        /// From the picture's plane to the rig's, both with y up.
        Affine place;
        float alpha = 1;
    };

    /// `unit` is the length of one SVG unit in the plane that the rig is drawn in.
    RigPlayer(std::shared_ptr<const Rig> rig, float unit);

    const Rig& GetRig() const { return *rig; }

    /// From its start, easing out of the present pose. Throws for an unknown name.
    void SetAnimation(std::size_t track, std::string_view name, bool loop);
    void ClearTracks();
    /// The animation last set on a track; empty when there is none.
    std::string_view AnimationOn(std::size_t track) const;

    void Advance(float seconds);
    /// Back to front.
    const std::vector<Piece>& Pieces() const {
        if (!posed) Pose();
        return pieces;
    }

private:
    struct Track {
        std::string_view name;
        const RigAnimation* animation = nullptr;
        double time = 0;
        bool loop = false;
    };

    void BeginFade();
    /// The pose follows from the tracks' times and the fade alone, so it is only worked out when it is
    /// needed: a rig that nobody draws costs a frame nothing.
    void Pose() const;
    void PlacePieces() const;

    std::shared_ptr<const Rig> rig;
    float unit;
    std::vector<Track> tracks;
    double age = 0;

    RigPose fadingPose;
    float fadeLeft = 0;
    mutable bool posed = false;
    mutable RigPose pose;
    mutable std::vector<Affine> bonePlaces;
    mutable std::vector<Piece> pieces;
};

}  // namespace engine

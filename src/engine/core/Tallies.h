#pragma once

#include <cstdint>

namespace engine {

/// What the engine keeps of its own making, in bytes, for an account of where memory goes:
/// `Service<HeldMemory>()`.
struct HeldMemory {
    /// Pixels handed to the renderer and not yet let go of; the GL driver holds them.
    std::int64_t textures = 0;
    /// Short clips, decoded whole and kept for the launch.
    std::int64_t sounds = 0;
    /// What the sound library took for its context, such as its voices: fixed for the launch.
    std::int64_t soundContext = 0;
    /// Of that, the pages that held only zeros and were given back once it was made. They come back as
    /// voices are first used.
    std::int64_t soundContextReleased = 0;
};

/// The pixels that the last frame covered, by what each costs a software rasteriser, counting those that
/// later ones cover again: `Service<FilledPixels>()`. A shape that reaches off the screen counts the share of
/// its bounding box that lies on it.
struct FilledPixels {
    double plain = 0;
    double textured = 0;
    /// Of the textured, those drawn with filtering, which costs the most.
    double filtered = 0;
    /// Of either kind, those blended with what lies below.
    double blended = 0;
    /// What they were handed to the driver in: each change of texture, blending or clip starts a call.
    int calls = 0;
    int triangles = 0;
    /// Whether the screen was cleared first: not when opaque shapes hide all of it.
    bool cleared = false;
};

}  // namespace engine

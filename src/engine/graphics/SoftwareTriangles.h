#pragma once

#include <vector>

#include "engine/graphics/Sdl.h"

namespace engine {

/// SDL's software rasteriser works out a triangle in 32-bit integers: its corners at half pixels, and, for a
/// texture, each pixel's texel from the third corner's texel times twice the triangle's area. Past what those
/// hold, the sums wrap, and a large or far-reaching shape shows as stripes of its colours. This cuts each
/// triangle that would go past them into pieces that stay within, on the surface, and leaves the others as
/// they are. `texture` is the size of the texture in texels, or zero for plain shapes.
///
/// The triangles are `indices` in threes, into `vertices`, in pixels of the surface, y down; pieces are added
/// at the end of `vertices`.
void KeepWithinSoftwareRange(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, SDL_Point surface,
                             SDL_Point texture);

}  // namespace engine

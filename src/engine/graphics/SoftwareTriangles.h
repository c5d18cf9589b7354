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

/// The software rasteriser takes a triangle's last texel in either direction for one past the picture, and
/// draws the texels before it spread over the whole triangle: a picture shows up to a texel short of where
/// the window shows it, and a magnified one by as many pixels. This moves such corners on by one texel, so
/// that each pixel shows the texel under its middle, as the window's does, wherever the texture holds a texel
/// past them; a texture's own last column and row keep the rasteriser's rule. It also takes each corner that
/// lies on a texel's edge but for rounding as lying on it. Each triangle gets corners of its own.
void ReachLastTexels(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, SDL_Point texture);

}  // namespace engine

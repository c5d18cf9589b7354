#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Service.h"
#include "engine/core/Tallies.h"
#include "engine/graphics/Fonts.h"
#include "engine/graphics/Patches.h"
#include "engine/graphics/Sdl.h"
#include "engine/graphics/Sprite.h"

namespace engine {

/// A texture of the driver, which the pictures of a sheet share, and is let go of when none has been seen for
/// a while.
struct Sheet {
    sdl::Owned<SDL_Texture> handle;
    Vec2 size{0};
    double lastUse = 0;
};

/// A picture or a run of text, ready for one SDL renderer.
struct Texture {
    std::shared_ptr<Sheet> sheet;
    /// Where it lies on the sheet, in the texture's coordinates: from 0 to 1, rows down.
    Rect area{0, 0, 1, 1};
    /// In texels.
    Vec2 size{0};
    std::vector<Patch> patches;
    /// When the sheet holds the textured patches alone, each apart: for each patch, where the whole picture
    /// would lie for the patch's texels to be where they are. Empty when the picture lies whole on `area`.
    std::vector<Rect> patchAreas;
    bool opaque = false;

    SDL_Texture* Handle() const { return sheet->handle.get(); }
};

/// Makes textures at about the size they are seen, and lets go of those that have not been seen for a while.
class Textures {
public:
    explicit Textures(SDL_Renderer& renderer);

    /// `frameDensity` is the number of pixels to the art unit at which this screen shows a 1280x720 frame,
    /// and `density` that at which the picture is about to be drawn. A large picture drawn by its patches
    /// may get a texture of those alone, when its clear and plain parts are much of it.
    const Texture& Of(const Sprite& sprite, float density, float frameDensity, Drawn drawn);
    const Texture& Of(const std::string& text, Typeface face, int size, int outline);

    /// Between frames.
    void ReleaseUnused();

private:
    using Key = std::tuple<const std::string*, float, Drawn>;

    /// The software rasteriser of GL compiles its shaders anew for each kind of texture that it meets, and a
    /// side that is a power of two makes a kind of its own. A level meets such a side now and then, in a text
    /// of some width or a picture at some size, and the compiler would then be brought into memory in the
    /// middle of a drive: such a side gets one texel more. SDL's own software renderer, which draws the
    /// screenshots, keeps its powers of two.
    std::shared_ptr<Sheet> MakeSheet(const Pixels& pixels) const;
    /// Drawn in patches, a picture may get a sheet of its textured patches alone, when that pays.
    Texture Upload(const Pixels& pixels, Drawn drawn) const;
    /// The same, for pixels whose description is made already.
    Texture Upload(const Pixels& pixels, Drawn drawn, Texture texture) const;
    /// Makes the textures of the pictures of a set that are not made yet, all on one sheet, or each alone
    /// when they would not fit on one.
    void UploadTogether(std::span<const Sprite> set, float density, float frameDensity);
    /// The GL driver keeps a destroyed texture's pixels while the texture bound last, or a frame not yet
    /// finished, still refers to it: after a scene change the pictures of both scenes would be in memory at
    /// once.
    void LetDriverRelease();

    SDL_Renderer& renderer;
    int largestSide = 0;
    bool software = false;
    HeldMemory& held = Service<HeldMemory>();
    std::map<Key, Texture> pictures;
    std::map<std::tuple<std::string, Typeface, int, int>, Texture> texts;
    double nextRelease = 0;
    /// The build index of the scene that the pictures were made for.
    int scene = -1;
};

}  // namespace engine

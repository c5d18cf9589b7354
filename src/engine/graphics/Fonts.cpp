/*
 * Measures and rasterizes text through SDL_ttf. One shared service starts the library, opens a
 * font file when it is first asked for and keeps it open for later calls.
 */
#include "engine/graphics/Fonts.h"

#include <map>

#include <SDL_ttf.h>

#include "engine/assets/Resources.h"
#include "engine/core/Service.h"
#include "engine/graphics/Sdl.h"

namespace engine {
namespace {

/// Texts are measured at one size, so that they break the same way in every window.
constexpr int MeasuringSize = 96;

// Measuring and drawing get separate handles of the same file: Rasterize changes the size and
// outline of its own, while the measuring one must stay at MeasuringSize.
enum class Use { Measuring, Drawing };

class FontFiles {
public:
    FontFiles() {
        if (TTF_Init() != 0) sdl::Fail("cannot start the font library");
    }
    FontFiles(const FontFiles&) = delete;
    FontFiles& operator=(const FontFiles&) = delete;

    ~FontFiles() {
        // The fonts must close before TTF_Quit; left to the destructor of the map, they would
        // close after it.
        open.clear();
        TTF_Quit();
    }

    TTF_Font* Get(Typeface face, Use use) {
        const std::string path = face.font == Font::Game ? "fonts/game.ttf"
                                 : face.bold             ? "fonts/built-in-bold.ttf"
                                                         : "fonts/built-in.ttf";
        // A first request makes an empty entry. If opening fails it stays empty, so the next
        // request tries again.
        auto& font = open[{path, use}];
        if (!font) {
            const auto file = Resources::Find(path);
            if (file) font.reset(TTF_OpenFont(file->c_str(), MeasuringSize));
            if (!font) throw DataError(path + ": the font is missing or unreadable");
            TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        }
        return font.get();
    }

private:
    struct Close {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };

    std::map<std::pair<std::string, Use>, std::unique_ptr<TTF_Font, Close>> open;
};

}  // namespace

float Typeface::LineHeight() const {
    return static_cast<float>(TTF_FontHeight(Service<FontFiles>().Get(*this, Use::Measuring))) /
           MeasuringSize;
}

// A text 192 pixels wide at size 96 gives 2, hence 40 at font size 20.
float Typeface::Width(const std::string& text) const {
    int width = 0;
    TTF_SizeUTF8(Service<FontFiles>().Get(*this, Use::Measuring), text.c_str(), &width, nullptr);
    return static_cast<float>(width) / MeasuringSize;
}

Pixels Typeface::Rasterize(const std::string& text, int size, int outline) const {
    TTF_Font* file = Service<FontFiles>().Get(*this, Use::Drawing);
    // The handle keeps its settings from call to call, so both are set each time.
    TTF_SetFontSize(file, size);
    TTF_SetFontOutline(file, outline);
    const sdl::Owned<SDL_Surface> surface(TTF_RenderUTF8_Blended(file, text.c_str(), {255, 255, 255, 255}));
    if (!surface) return {1, 1};  // a text with nothing to see
    Pixels pixels = sdl::Copy(*surface);
    for (Pixels::Pixel& pixel : pixels.data) pixel = {255, 255, 255, pixel.a};
    return pixels;
}

}  // namespace engine

#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/graphics/Pixels.h"

namespace engine {

/// The desktop window: it shows every frame, feeds `Input`, and sets the pace of sixty frames a second, each
/// shown when it is due at the end of its drawing. `Service<Window>()` opens it, and throws when there is no
/// display.
///
///     while (!application.WantsToQuit()) application.RunFrame(window.BeginFrame());
class Window {
public:
    Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Takes in what has happened since the last frame, and returns the seconds since it began.
    double BeginFrame();

    /// In pixels.
    Vec2 Size() const;
    /// Draws the frame as it stands once more, and reads it back before it is shown: the window's own picture
    /// of it, in the window's pixels. Empty while the window is minimised.
    Pixels Capture();
    void Resize(int width, int height);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace engine

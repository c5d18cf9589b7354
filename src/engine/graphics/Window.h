#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/graphics/Pixels.h"

namespace engine {

/// The desktop window: it shows every frame, feeds `Input`, and sets the pace. `Service<Window>()` opens it,
/// and throws when there is no display.
///
///     while (!application.WantsToQuit()) application.RunFrame(window.AwaitFrame());
class Window {
public:
    Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Sleeps until the next of sixty frames a second is due, takes in what has happened, and returns the
    /// seconds since the last one.
    double AwaitFrame();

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

#include "engine/graphics/Window.h"

#include <array>
#include <chrono>
#include <thread>

#include <malloc.h>

#include "engine/core/Application.h"
#include "engine/core/GameDefinition.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Sdl.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr Seconds FramePeriod{1.0 / 60};
constexpr int MouseFinger = -1;
/// Blocks from this size up get pages of their own, which go back to the system when the block is freed.
constexpr int OwnPagesFrom = 128 << 10;
/// The heap gives its free top back to the system once it passes this.
constexpr int KeepFreeTop = 1 << 20;

/// A window's GL driver, a software one above all, and the pictures it is given, make blocks of a few hundred
/// kilobytes to megabytes, each scene its own. Left to itself the allocator raises the size from which a
/// block gets pages of its own to that of the largest block freed so far, up to 32 MB, and serves all smaller
/// ones from the heap, where a scene's freed pictures leave holes that the next scene's rarely fit. The sizes
/// are fixed instead: the large blocks go back to the system when freed, and the heap's top is kept within a
/// megabyte, which still leaves room for the driver's blocks of a frame to come and go without asking the
/// system each time.
void KeepLargeBlocksApart() {
    mallopt(M_MMAP_THRESHOLD, OwnPagesFrom);
    mallopt(M_TRIM_THRESHOLD, KeepFreeTop);
}

KeyCode Translate(SDL_Keycode key) {
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + key - SDLK_F1);
    switch (key) {
        case SDLK_UP: return KeyCode::Up;
        case SDLK_DOWN: return KeyCode::Down;
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_KP_ENTER: return KeyCode::Enter;
        case SDLK_AC_BACK: return KeyCode::Escape;
        default: return key < SDLK_DELETE ? static_cast<KeyCode>(key) : KeyCode::None;
    }
}

/// SDL's video and events. It also turns SIGINT and SIGTERM into a quit event.
struct Video {
    Video() {
        KeepLargeBlocksApart();
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) sdl::Fail("there is no display");
        // Left to itself, SDL falls back on a screen that nobody can see.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            SDL_Quit();
            throw std::runtime_error("there is no display: set DISPLAY or WAYLAND_DISPLAY");
        }
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

SDL_Window* OpenWindow() {
    const LaunchOptions& options = Application::Current().Options();
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // everything is drawn back to front
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL;
    const auto open = [&](Uint32 with) {
        return SDL_CreateWindow(Application::Current().Game().productName.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                options.fullscreen ? with | SDL_WINDOW_FULLSCREEN_DESKTOP : with);
    };
    SDL_Window* window = open(flags);
    return window ? window : open(flags & ~SDL_WINDOW_OPENGL);
}

}  // namespace

struct Window::Parts {
    void MeasureScreen() {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer.get(), &width, &height);
        pixels = {std::max(width, 1), std::max(height, 1)};
        SDL_GetWindowSize(window.get(), &width, &height);
        points = {std::max(width, 1), std::max(height, 1)};
    }

    /// From fractions of the window, y down, to pixels of the view.
    Vec2 ToScreen(Vec2 fraction) const {
        return Vec2{fraction.x, 1 - fraction.y} * pixels - Screen::ViewIn(pixels).Min();
    }

    /// A press on a bar reaches nothing, and nor do its moves and its lift.
    void Press(int finger, Vec2 fraction) const {
        const Vec2 place = ToScreen(fraction);
        if (Rect::Between({0, 0}, Screen::ViewIn(pixels).Size()).Contains(place))
            Input::PressFinger(finger, place);
    }

    void Handle(const SDL_Event& event) const {
        const auto finger = [&] { return static_cast<int>(event.tfinger.fingerId & 0xFFFF); };
        const auto fingerPlace = [&] { return ToScreen({event.tfinger.x, event.tfinger.y}); };
        switch (event.type) {
            case SDL_QUIT: return Application::Current().Quit();
            case SDL_WINDOWEVENT: return Handle(event.window);
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button != SDL_BUTTON_LEFT) return;
                return Press(MouseFinger, Vec2{event.button.x, event.button.y} / points);
            case SDL_MOUSEMOTION:
                if ((event.motion.state & SDL_BUTTON_LMASK) == 0) return;
                return Input::MoveFinger(MouseFinger,
                                         ToScreen(Vec2{event.motion.x, event.motion.y} / points));
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) Input::LiftFinger(MouseFinger);
                return;
            case SDL_MOUSEWHEEL: return Input::TurnWheel(event.wheel.preciseY);
            case SDL_FINGERDOWN: return Press(finger(), {event.tfinger.x, event.tfinger.y});
            case SDL_FINGERMOTION: return Input::MoveFinger(finger(), fingerPlace());
            case SDL_FINGERUP: return Input::LiftFinger(finger());
            case SDL_KEYDOWN:
                if (event.key.repeat == 0) Input::PressKey(Translate(event.key.keysym.sym));
                return;
            case SDL_KEYUP: return Input::ReleaseKey(Translate(event.key.keysym.sym));
            case SDL_TEXTINPUT: return Input::Type(event.text.text);
            default: return;
        }
    }

    static void Handle(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_FOCUS_LOST || event.event == SDL_WINDOWEVENT_MINIMIZED) {
            Application::Current().SetInBackground(true);
        } else if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            Application::Current().SetInBackground(false);
        }
    }

    bool IsMinimized() const { return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0; }

    /// A frame is drawn as soon as it is made, and shown when it is due: what a frame makes, such as a
    /// picture read for the first time, then delays no frame that the player sees, as long as the frame is
    /// made in its time. A minimised window keeps the pace too.
    void Draw() {
        const bool shown = !IsMinimized();
        if (shown) Render();
        AwaitDue();
        if (shown) SDL_RenderPresent(renderer.get());
    }

    /// A late frame moves the schedule instead of hurrying those after it.
    void AwaitDue() {
        std::this_thread::sleep_until(due);
        const auto period = std::chrono::duration_cast<Clock::duration>(FramePeriod);
        due = std::max(due, Clock::now() - period / 4) + period;
    }

    /// The frame as it stands, not yet shown.
    void Render() {
        const Rect view = Screen::ViewIn(pixels);
        if (view.Size() == pixels) {
            Service<DrawList>().Draw(painter, 1);
        } else {
            DrawBesideBars(view);
        }
    }

    /// The view in its place, then the bars: clearing the view clears the whole window.
    void DrawBesideBars(const Rect& view) {
        const auto whole = [](float value) { return static_cast<int>(value); };
        const SDL_Rect place{whole(view.x), whole(pixels.y - view.Max().y), whole(view.width),
                             whole(view.height)};
        SDL_RenderSetViewport(renderer.get(), &place);
        Service<DrawList>().Draw(painter, 1);
        SDL_RenderSetViewport(renderer.get(), nullptr);

        const std::array bars{
            SDL_Rect{0, 0, whole(pixels.x), place.y},
            SDL_Rect{0, place.y + place.h, whole(pixels.x), whole(pixels.y) - place.y - place.h},
            SDL_Rect{0, place.y, place.x, place.h},
            SDL_Rect{place.x + place.w, place.y, whole(pixels.x) - place.x - place.w, place.h},
        };
        const Pixels::Pixel bar = Screen::BarColor;
        SDL_SetRenderDrawColor(renderer.get(), bar.r, bar.g, bar.b, bar.a);
        SDL_RenderFillRects(renderer.get(), bars.data(), static_cast<int>(bars.size()));
    }

    Video video;
    sdl::Owned<SDL_Window> window = sdl::Own(OpenWindow(), "cannot open a window");
    sdl::Owned<SDL_Renderer> renderer = sdl::Own(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC), "cannot draw in the window");
    Painter painter{*renderer};
    Vec2 pixels{1};
    Vec2 points{1};
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
};

Window::Window() : parts(std::make_unique<Parts>()) {
    parts->MeasureScreen();
    if (const Sprite icon = Sprite::Find("ui/app-icon")) {
        constexpr float IconDensity = 0.5F;
        const Pixels pixels = icon.Rasterize(IconDensity);
        SDL_SetWindowIcon(parts->window.get(), sdl::View(pixels).get());
    }
    Application::Current().OnPhase(Phase::Draw, [this] { parts->Draw(); });
}

Window::~Window() = default;

double Window::BeginFrame() {
    const Clock::time_point now = Clock::now();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) parts->Handle(event);
    parts->MeasureScreen();

    // The jitter of the timer is not worth showing as a jitter of motion.
    const Seconds passed = now - std::exchange(parts->lastFrame, now);
    return (std::chrono::abs(passed - FramePeriod) < FramePeriod / 4 ? FramePeriod : passed).count();
}

Vec2 Window::Size() const { return parts->pixels; }

Pixels Window::Capture() {
    if (parts->IsMinimized()) return {};
    Pixels pixels(static_cast<int>(parts->pixels.x), static_cast<int>(parts->pixels.y));
    parts->Render();
    if (SDL_RenderReadPixels(parts->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data.data(),
                             pixels.width * 4) != 0)
        sdl::Fail("cannot read the window back");
    SDL_RenderPresent(parts->renderer.get());
    for (Pixels::Pixel& pixel : pixels.data) pixel.a = 255;
    return pixels;
}

void Window::Resize(int width, int height) {
    const Vec2 points = Vec2{width, height} * parts->points / parts->pixels;
    SDL_SetWindowFullscreen(parts->window.get(), 0);
    SDL_SetWindowSize(parts->window.get(), static_cast<int>(points.x), static_cast<int>(points.y));
    parts->MeasureScreen();
}

}  // namespace engine

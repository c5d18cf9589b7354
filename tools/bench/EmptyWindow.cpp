// The yardstick: a window that only clears and presents, sixty times a second.
#include <iostream>
#include <thread>

#include <SDL.h>

#include "bench/Meter.h"

int main() try {
    constexpr int Width = 1280;
    constexpr int Height = 720;
    constexpr int Frames = 300;
    constexpr std::chrono::nanoseconds FramePeriod{1'000'000'000 / 60};

    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Empty", 0, 0, Width, Height, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    // Covers a failed window too, since SDL makes no renderer without one. The handler below
    // prints the error and returns 1.
    if (!renderer) throw std::runtime_error(SDL_GetError());
    const auto draw = [renderer] {
        SDL_PumpEvents();
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    };
    // Drawn before the meter exists, so the cost of the first frame stays out of the averages.
    draw();
    bench::ReportFirstFrame();

    bench::FrameMeter meter;
    double drawing = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 1; frame <= Frames; ++frame) {
        // Each deadline is counted from the start, not from the frame before, so one late frame
        // does not delay the rest.
        std::this_thread::sleep_until(start + frame * FramePeriod);
        const double before = bench::ThreadCpuMilliseconds();
        draw();
        // CPU time of this thread alone, so time spent asleep or blocked until the display is
        // ready adds nothing.
        drawing += bench::ThreadCpuMilliseconds() - before;
        meter.CountFrame();
    }
    meter.ReportAll();
    bench::Report("cpu_draw", drawing / Frames);
    bench::ReportMemory();
    SDL_Quit();
} catch (const std::exception& failure) {
    std::cerr << "empty-window: " << failure.what() << '\n';
    return 1;
}

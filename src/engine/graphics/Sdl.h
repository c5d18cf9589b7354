#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>

#include "engine/graphics/Pixels.h"

/// Ownership and errors of SDL's objects, for the engine's own source files.
namespace engine::sdl {

struct Release {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

[[noreturn]] inline void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

template <class T>
Owned<T> Own(T* made, const std::string& what) {
    if (!made) Fail(what);
    return Owned<T>(made);
}

/// A surface over the pixels' own memory.
Owned<SDL_Surface> View(const Pixels& pixels);
Pixels Copy(SDL_Surface& surface);

}  // namespace engine::sdl

#pragma once

#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/graphics/Renderer.h"

namespace engine {

/// The live renderers, and the drawing of one frame from them.
class DrawList {
public:
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    /// To a picture `scale` times the size of the screen.
    void Draw(Painter& painter, float scale);
    /// At the next `DrawAhead`, whether it is switched on or not.
    void Ahead(Renderer& renderer);
    /// Has the textures that drawing those asked for would make now made ahead: the window's painter keeps
    /// them from one frame to the next, and a screenshot's does not.
    void DrawAhead(Painter& painter);

private:
    /// The views of the world and of the screen's pixels, for a picture `scale` times the size of the screen.
    static std::pair<Affine, Affine> Views(float scale);

    std::vector<Renderer*> renderers;
    std::vector<Renderer*> visible;
    std::vector<Ref<Renderer>> ahead;
    std::uint64_t nextSerial = 0;
};

}  // namespace engine

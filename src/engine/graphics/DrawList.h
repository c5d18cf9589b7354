#pragma once

#include <vector>

#include "engine/graphics/Renderer.h"

namespace engine {

/// The live renderers, and the drawing of one frame from them.
class DrawList {
public:
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    /// To a picture `scale` times the size of the screen.
    void Draw(Painter& painter, float scale);

private:
    std::vector<Renderer*> renderers;
    std::vector<Renderer*> visible;
    std::uint64_t nextSerial = 0;
};

}  // namespace engine

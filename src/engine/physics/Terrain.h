#pragma once

#include <vector>

#include "engine/graphics/Painter.h"
#include "engine/graphics/Renderer.h"

namespace engine {

/// A line from left to right that runs smoothly through its points, and never overshoots their heights.
class HeightCurve {
public:
    const std::vector<Vec2>& Points() const { return points; }
    /// Level beyond either end.
    float HeightAt(float x) const;

private:
    friend void Read(const Value& value, HeightCurve& out);

    float SlopeAt(std::size_t index) const;

    std::vector<Vec2> points;
};

/// A piece of ground: soil from a curve downwards, under an edge strip. It also shapes its object's chain
/// collider.
class TerrainPath final : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Draw(Painter& painter) override;

    /// The curve as it is drawn and collided, in the object's space.
    const std::vector<Vec2>& Vertices() const { return surface; }

private:
    void AddSoil(Vec2 left, Vec2 right, float floor);
    void AddEdge(std::size_t index);
    void AddQuad(const std::array<Vertex, 4>& corners);
    void Flush(Painter& painter, const Sprite& sprite);

    HeightCurve path;
    /// Both tile, in widths of whole half units; the edge's pivot lies on the curve.
    Sprite edge;
    Sprite soil;

    std::vector<Vec2> surface;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace engine

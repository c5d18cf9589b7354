#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/Painter.h"
#include "engine/graphics/Renderer.h"

namespace engine {

/// A picture at its object, by its pivot, at its own size.
class SpriteRenderer final : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;
    bool IsWithin(const Rect& view) const override { return Bounds().Overlaps(view); }

    /// In the world.
    Rect Bounds() const { return Owner().LocalToWorld().Bounds(tiledOver.value_or(sprite.WorldBox())); }

    Sprite sprite;
    /// A local rectangle to repeat the picture over.
    std::optional<Rect> tiledOver;
};

/// A local rectangle of one colour, or shading from `color` at the bottom to `topColor`.
class FillRenderer final : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;
    bool IsWithin(const Rect& view) const override {
        return Owner().LocalToWorld().Bounds(area).Overlaps(view);
    }

    Rect area{-0.5F, -0.5F, 1, 1};
    std::optional<Color> topColor;
};

/// Straight strokes between points of the world, plain or with a picture stretched along each.
class LineRenderer final : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    std::vector<Vec2> points;
    /// It follows the object's scale.
    float width = 0.1F;
    /// Drawn upright: its bottom goes at the earlier point.
    Sprite sprite;
};

struct Mesh {
    std::vector<Vertex> vertices;
    /// Three to a triangle.
    std::vector<int> indices;
};

/// Triangles in its object's space, plain or textured.
class MeshRenderer final : public Renderer {
public:
    void Draw(Painter& painter) override;
    bool IsWithin(const Rect& view) const override {
        return Owner().LocalToWorld().Bounds(bounds).Overlaps(view);
    }

    const std::shared_ptr<const Mesh>& GetMesh() const { return mesh; }
    void SetMesh(std::shared_ptr<const Mesh> value);

    Sprite sprite;

private:
    std::shared_ptr<const Mesh> mesh;
    Rect bounds;
};

}  // namespace engine

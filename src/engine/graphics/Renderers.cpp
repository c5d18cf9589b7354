/*
 * Turns the fields of each kind of renderer into painter calls. Sprites, fills and meshes pass
 * local shapes with their owner's transform, while lines build a transform for each stroke.
 */
#include "engine/graphics/Renderers.h"

namespace engine {

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("sprite", sprite);
    fields("tiledOver", tiledOver);
}

void SpriteRenderer::Draw(Painter& painter) {
    if (tiledOver) {
        painter.Tiled(sprite, Owner().LocalToWorld(), *tiledOver, sprite.WorldBox().Size(), color);
    } else {
        painter.Picture(sprite, Owner().LocalToWorld(), sprite.WorldBox(), color);
    }
}

void FillRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("area", area);
    fields("topColor", topColor);
}

void FillRenderer::Draw(Painter& painter) {
    painter.Fill(Owner().LocalToWorld(), area, color, topColor.value_or(color));
}

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("points", points);
    fields("width", width);
    fields("sprite", sprite);
}

void LineRenderer::Draw(Painter& painter) {
    // The object's scale reaches a line only here, through the length of its transformed x axis;
    // the points are not transformed.
    const float thickness = width * Length(Owner().LocalToWorld().x);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 along = points[i] - points[i - 1];
        const float length = Length(along);
        // Repeated points have no direction, and the next line would divide by zero.
        if (length == 0) continue;
        // Local y runs along the stroke and x to its right, both of length one. From (0, 0) to (0,
        // 4) the axes are (1, 0) and (0, 1), and the area is 4 tall.
        const Affine place{Vec2{along.y, -along.x} / length, along / length, points[i - 1]};
        const Rect area{-thickness / 2, 0, thickness, length};
        if (sprite) {
            painter.Picture(sprite, place, area, color);
        } else {
            painter.Fill(place, area, color);
        }
    }
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> value) {
    mesh = std::move(value);
    // Cleared first, so a null or empty mesh does not keep the box of the one before.
    bounds = {};
    if (!mesh || mesh->vertices.empty()) return;
    // Starting from a vertex rather than zero keeps the origin out of the box.
    Vec2 min = mesh->vertices[0].position;
    Vec2 max = min;
    for (const Vertex& vertex : mesh->vertices) {
        min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
        max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
    }
    bounds = Rect::Between(min, max);
}

void MeshRenderer::Draw(Painter& painter) {
    if (mesh) painter.Triangles(sprite, Owner().LocalToWorld(), mesh->vertices, mesh->indices, color);
}

}  // namespace engine

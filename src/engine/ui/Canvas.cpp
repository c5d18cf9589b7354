/*
 * Draws trees of UI objects, finds the graphic under a touch and sizes canvases to the screen.
 * Drawing and touching walk the same hierarchy in opposite orders, so that what is drawn last is
 * touched first. Enabled canvases register in one shared list, which refits them at every Layout
 * phase and serves the searches over all canvases. A layout group places its children anew at each
 * late update.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Application.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphics.h"

namespace engine {
namespace {

constexpr Vec2 ReferenceSize{1280, 720};

/// A canvas inside a canvas draws, and is touched, by itself.
bool BelongsToParent(const Object& child) { return child.IsActive() && !child.Get<Canvas>(); }

// The look is passed by value: what an object's effects change reaches its own graphics and its
// descendants, but not its siblings. All effects are applied before anything is drawn, whatever
// the order of the components.
void DrawTree(const Object& object, UiLook look, Painter& painter) {
    for (const auto& component : object.Components()) {
        const auto* effect = dynamic_cast<const UiEffect*>(component.get());
        if (effect && component->IsLive()) effect->Apply(look);
    }
    const Affine place = look.warp * object.LocalToWorld();
    // Tints multiply on the way down, so below a fully transparent object nothing could show, and
    // the whole branch is skipped.
    if (look.tint.a <= 0 || place.Determinant() == 0 || object.Position().z < Renderer::NearestDepth) return;
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->IsLive()) graphic->Draw(painter, place, look.tint * graphic->GetColor());
    }

    const bool masked = object.Get<Mask>() != nullptr;
    // The clip starts after the object's own graphics, so it cuts only the children. Each push
    // needs its pop, or later siblings would be cut too.
    if (masked) painter.PushClip(place, object.Require<UiRect>().Area());
    for (const Object* child : object.Children()) {
        if (BelongsToParent(*child)) DrawTree(*child, look, painter);
    }
    if (masked) painter.PopClip();
}

// Returns the front graphic under a point given in world positions, or null. It uses the plain
// pose without the warp of the effects, so a control that is drawn squashed keeps its full touch
// area. A zero determinant is ruled out first because the pose is inverted next.
Graphic* HitTree(const Object& object, Vec2 point) {
    const auto* group = object.Get<CanvasGroup>();
    if ((group && !group->takesTouches) || object.LocalToWorld().Determinant() == 0) return nullptr;
    const Vec2 local = object.LocalToWorld().Inverse().Point(point);
    if (object.Get<Mask>() && !object.Require<UiRect>().Area().Contains(local)) return nullptr;

    const auto& children = object.Children();
    // Later children are drawn over earlier ones, and children over their parent, so the search
    // runs backwards and tries the object itself last.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Graphic* hit = BelongsToParent(**child) ? HitTree(**child, point) : nullptr) return hit;
    }
    auto* graphic = object.Get<Graphic>();
    return graphic && graphic->IsLive() && graphic->takesTouches && graphic->Area().Contains(local) ? graphic
                                                                                                    : nullptr;
}

}  // namespace

struct Canvas::List {
    List() {
        // The first canvas thereby also starts the handing out of touches.
        EventSystem::Wake();
        Application::Current().OnPhase(Phase::Layout, [this] {
            for (const Canvas* canvas : live) canvas->Fit();
        });
    }

    std::vector<Canvas*> live;
};

void Canvas::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("mode", mode);
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    Service<List>().live.push_back(this);
    // Gives the canvas its size at once, without waiting for the next Layout phase.
    Fit();
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    std::erase(Service<List>().live, this);
}

void Canvas::Fit() const {
    if (mode == CanvasMode::World) return;
    const Camera* camera = mode == CanvasMode::Camera ? Camera::Current() : nullptr;
    const Rect frame = camera ? camera->View() : Rect::Between({0, 0}, Screen::Size());
    // The smaller ratio decides, so neither side falls below the reference. A screen of 1920x1440
    // gives ratios 1.5 and 2, hence a size of 1280x960 and, for an overlay, a scale of 1440 / 960
    // = 1.5.
    const Vec2 fit = Screen::Size() / ReferenceSize;
    const Vec2 size = Screen::Size() / std::min(fit.x, fit.y);

    Owner().GetOrAdd<UiRect>().SetSizeOffset(size);
    Owner().SetLocalScale(Vec2{frame.height / size.y});
    Owner().SetPosition(frame.Center());
}

void Canvas::Draw(Painter& painter) { DrawTree(Owner(), {color, {}}, painter); }

Affine Canvas::ToScreen() const {
    const Camera* camera = IsOverlay() ? nullptr : Camera::Current();
    return camera ? camera->WorldToScreen() : Affine{};
}

Affine Canvas::ToScreen(const Object& object) {
    if (const auto* canvas = object.GetInParents<Canvas>()) return canvas->ToScreen();
    return Camera::Current() ? Camera::Current()->WorldToScreen() : Affine{};
}

Graphic* Canvas::GraphicAt(Vec2 pixel) {
    const Canvas* front = nullptr;
    Graphic* found = nullptr;
    for (const Canvas* canvas : Service<List>().live) {
        // Only a canvas that was hit becomes the front one, so a touch on an empty part of a
        // canvas goes through to those behind it.
        if (front && canvas->IsBehind(*front)) continue;
        if (Graphic* hit = HitTree(canvas->Owner(), canvas->ToScreen().Inverse().Point(pixel))) {
            front = canvas;
            found = hit;
        }
    }
    return found;
}

std::vector<const Canvas*> Canvas::InDrawingOrder() {
    std::vector<const Canvas*> canvases(Service<List>().live.begin(), Service<List>().live.end());
    std::ranges::sort(canvases, [](const Canvas* a, const Canvas* b) { return a->IsBehind(*b); });
    return canvases;
}

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", color.a);
    fields("takesTouches", takesTouches);
}

void LayoutGroup::Describe(Fields& fields) {
    fields("vertical", vertical);
    fields("spacing", spacing);
    fields("padding", padding);
}

void LayoutGroup::LateUpdate() {
    const auto takesPart = [](const Object* child) { return child->IsActive() && child->Get<UiRect>(); };
    const auto count = static_cast<float>(std::ranges::count_if(Owner().Children(), takesPart));
    // Without this the division by the count below would be by zero.
    if (count == 0) return;

    const int axis = vertical ? 1 : 0;
    Vec2 cell = Owner().Require<UiRect>().Size() - 2 * padding;
    // With a width of 320, padding 10, spacing 15 and three children, each gets (300 - 30) / 3 =
    // 90. They start at 10, 115 and 220, and the last ends at 310.
    cell[axis] = (cell[axis] - spacing * (count - 1)) / count;
    Vec2 corner{padding, -padding};  // the cell's top left, from the group's
    for (const Object* child : Owner().Children()) {
        if (!takesPart(child)) continue;
        auto& rect = child->Require<UiRect>();
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetSizeOffset(cell);
        // The anchored position is that of the pivot, so it is moved from the top left corner: a
        // centred pivot lies half a cell to the right and half a cell down.
        rect.SetAnchoredPosition(corner + cell * (rect.Pivot() - Vec2{0, 1}));
        corner[axis] += (cell[axis] + spacing) * (vertical ? -1.0F : 1.0F);
    }
}

}  // namespace engine

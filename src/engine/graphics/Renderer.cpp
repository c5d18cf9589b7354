/*
 * Keeps the list of enabled renderers and paints a frame from it. Enabling a renderer enters it in
 * the DrawList service and disabling takes it out. Drawing filters the list by view and depth,
 * sorts what remains with IsBehind, then sets the view and light before each renderer draws
 * itself.
 */
#include "engine/graphics/Renderer.h"

#include <cmath>
#include <tuple>

#include "engine/core/Service.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Screen.h"

namespace engine {

void Renderer::Describe(Fields& fields) {
    Colored::Describe(fields);
    fields("sortingOrder", sortingOrder);
    fields("light", light);
    fields("material", material);
}

void Renderer::OnEnable() { Service<DrawList>().Add(*this); }
void Renderer::OnDisable() { Service<DrawList>().Remove(*this); }

bool Renderer::IsBehind(const Renderer& other) const {
    const auto key = [](const Renderer& renderer) {
        // Tuples compare from the left and false sorts before true, so overlays come last. The
        // negated z puts far before near: z 5 gives -5, ahead of -2 for z 2. The serial settles
        // ties, so the unstable sort cannot swap equals between frames.
        return std::tuple(renderer.IsOverlay(), renderer.sortingOrder, -renderer.Owner().Position().z,
                          renderer.serial);
    };
    return key(*this) < key(other);
}

void DrawList::Add(Renderer& renderer) {
    // Given once and kept through disabling, so a renderer enabled again returns to its old place
    // among equals.
    if (renderer.serial == 0) renderer.serial = ++nextSerial;
    renderer.slot = renderers.size();
    renderers.push_back(&renderer);
}

void DrawList::Remove(Renderer& renderer) {
    // The last entry fills the gap, so the list keeps no order of its own. The renderer must be in
    // the list, as its slot is used unchecked.
    renderers.back()->slot = renderer.slot;
    renderers[renderer.slot] = renderers.back();
    renderers.pop_back();
}

void DrawList::Draw(Painter& painter, float scale) {
    const Camera* camera = Camera::Current();
    const Rect view = camera ? camera->View() : Rect{};
    visible.clear();
    for (Renderer* renderer : renderers) {
        // Without a camera only overlays pass.
        const bool inView = renderer->IsOverlay() || (camera && renderer->IsWithin(view));
        if (inView && renderer->Owner().Position().z >= Renderer::NearestDepth) visible.push_back(renderer);
    }
    std::ranges::sort(visible, [](const Renderer* a, const Renderer* b) { return a->IsBehind(*b); });

    const Affine screenView = Affine::Pose({0, 0}, 0, Vec2{scale});
    Affine worldView = camera ? screenView * camera->WorldToScreen() : screenView;
    // The world is moved on to whole pixels, by less than half of one, so that what it shows at a texel a
    // pixel covers whole pixels and is drawn without filtering.
    worldView.origin = {std::round(worldView.origin.x), std::round(worldView.origin.y)};
    painter.Begin(Screen::Size() * scale, camera ? camera->background : Color::Black());
    for (Renderer* renderer : visible) {
        const Color light = renderer->IsOverlay() ? Color::White() : Light::TintOf(renderer->light);
        painter.SetView(renderer->IsOverlay() ? screenView : worldView);
        painter.SetLight(renderer->material ? light * renderer->material->color : light);
        renderer->Draw(painter);
    }
    painter.End();
}

}  // namespace engine

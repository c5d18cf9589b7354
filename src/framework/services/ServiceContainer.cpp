/*
 * Builds, on demand, the persistent object that carries the services and the overlay canvas for
 * their UI. The canvas and the event system are children of the container, so they outlive scene
 * changes with it. The getters create what is absent, so callers need no set-up call first.
 */
#include "framework/services/ServiceContainer.h"

#include "engine/core/Service.h"
#include "framework/ui/CanvasConstructor.h"

namespace ZUB {

using namespace engine;

namespace {

constexpr int ServiceCanvasOrder = 32766;

struct Objects {
    Ref<Object> container;
    Ref<Object> canvas_container;
};

}  // namespace

void ServiceContainer::CheckContainer() {
    auto& container = Service<Objects>().container;
    if (container) return;
    // Stored before the event system is made, which needs it as its parent.
    container = Object::Create("ServiceContainer");
    container->KeepAcrossScenes();
    Object::Create("EventSystem", container.Get()).Add<EventSystem>();
}

Object& ServiceContainer::gameObject() {
    CheckContainer();
    return *Service<Objects>().container;
}

Object& ServiceContainer::Instantiate(const Template& source) { return source.Instantiate(&gameObject()); }

Object& ServiceContainer::CheckCanvas() {
    auto& canvas = Service<Objects>().canvas_container;
    // Made apart from the container, so a game without service UI gets no canvas.
    if (!canvas) {
        canvas = CanvasConstructor::CreateCanvas("ServiceCanvas", CanvasMode::Overlay, ServiceCanvasOrder,
                                                 &gameObject())
                     .Owner();
    }
    return *canvas;
}

Object& ServiceContainer::InstantiateUI(const Template& source, bool add_beginning) {
    Object& copy = source.Instantiate(&CheckCanvas());
    // Index 0 puts the copy before its siblings, and the ones already there move up by one.
    if (add_beginning) copy.SetSiblingIndex(0);
    return copy;
}

}  // namespace ZUB

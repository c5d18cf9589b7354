#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "framework/ui/CanvasConstructor.h"

namespace devtools {

/// A window on an overlay canvas of its own, below the fade and the ads. It lives as long as that canvas.
class DeveloperCanvas : public ZUB::CanvasConstructor {
public:
    template <std::derived_from<DeveloperCanvas> Window, class... Args>
    static Window& Open(Args&&... args) {
        auto made = std::make_unique<Window>(std::forward<Args>(args)...);
        Window& window = *made;
        window.CanvasObject().template Add<Keeper>().window = std::move(made);
        return window;
    }

protected:
    /// For what hangs from the top of its parent.
    static constexpr Anchors TopEdge{{0, 1}, {1, 1}};
    static constexpr engine::Vec2 TopMiddle{0.5F, 1};

    explicit DeveloperCanvas(std::string name)
        : CanvasConstructor("Panel",
                            CreateCanvas(std::move(name), engine::CanvasMode::Overlay, SortingOrder)) {}

    engine::Object& CanvasObject() const { return *baseObject->Parent(); }

private:
    static constexpr int SortingOrder = -500;

    struct Keeper final : engine::Component {
        std::unique_ptr<DeveloperCanvas> window;
    };
};

}  // namespace devtools

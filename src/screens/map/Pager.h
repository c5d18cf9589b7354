#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Controls.h"

namespace screens {

/// Shows its children as a row of pages, each as wide as itself, that is dragged and comes to rest on one.
/// A page carries a `Rect` and a `CanvasGroup`.
class Pager final : public engine::Component, public engine::DragHandler {
public:
    void Describe(engine::Fields& fields) override { fields("dots", dots); }
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag() override;

    int PageCount() const { return static_cast<int>(Owner().Children().size()); }
    int CurrentPage() const { return page; }
    /// Glides there. A page beyond the ends means the nearest one.
    void TurnTo(int index) { page = std::clamp(index, 0, PageCount() - 1); }
    void JumpTo(int index);

private:
    void LateUpdate() override;

    /// One for each page, shown while it is the current one.
    std::vector<engine::Ref<engine::Object>> dots;
    int page = 0;
    /// In pages.
    float scroll = 0;
    /// Where `scroll` stood when the present drag began.
    std::optional<float> dragStart;
};

/// An arrow that turns a pager by one page, and is greyed where there is none.
class DragStopStepButton final : public engine::Component {
public:
    enum class MovingDirection { Left, Right };

    void Describe(engine::Fields& fields) override;
    void Start() override;

    void SimulateScroll() const { _dragableController->TurnTo(TargetPage()); }
    void SetInteractable(bool state);

private:
    void Update() override;
    int TargetPage() const;

    engine::Ref<Pager> _dragableController;
    MovingDirection _simulateDirection = MovingDirection::Left;
    float _uninteractableAlpha = 0;
    std::vector<engine::Ref<engine::Image>> _controllImages;
    engine::Ref<engine::Button> _buttonComponent;
    bool _interactableState = true;
};

}  // namespace screens

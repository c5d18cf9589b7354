/*
 * Keeps a scroll position, counted in pages, apart from the page it should rest on. Dragging moves
 * the position, letting go chooses the page, and `LateUpdate` glides to it and lays out the sheets
 * and dots. The arrow buttons change only the chosen page, so they get the same glide.
 */
#include "screens/map/Pager.h"

#include "engine/core/Time.h"
#include "engine/ui/ScrollView.h"

namespace screens {
namespace {

/// The share of a page that a drag must cover to turn it: a child's swipe is short.
constexpr float TurningDrag = 0.1F;
/// Per second.
constexpr float GlideRate = 12;
/// In pages: less than a pixel.
constexpr float RestingDistance = 0.0003F;

}  // namespace

void Pager::JumpTo(int index) {
    TurnTo(index);
    // With the position already on the page, `LateUpdate` has nothing left to glide.
    scroll = static_cast<float>(page);
}

void Pager::OnDrag(const engine::PointerEvent& event) {
    if (!dragStart) dragStart = scroll;
    // A drag to the left has a negative x and leads to later pages: -100 on a width of 400 adds
    // 0.25.
    scroll -= engine::LocalDelta(Owner(), event).x / Owner().Require<engine::UiRect>().Size().x;
    scroll = std::clamp(scroll, 0.0F, static_cast<float>(PageCount() - 1));
}

void Pager::OnEndDrag() {
    const bool forward = scroll > dragStart.value_or(scroll);
    dragStart.reset();
    // From page 1, 1.25 gives ceil(1.15) = 2 and turns, while 1.05 gives ceil(0.95) = 1 and falls
    // back.
    TurnTo(static_cast<int>(forward ? std::ceil(scroll - TurningDrag) : std::floor(scroll + TurningDrag)));
}

void Pager::LateUpdate() {
    if (!dragStart) {
        const auto target = static_cast<float>(page);
        // The exponential makes the glide independent of the frame rate: a frame of 1/60 s keeps
        // exp(-0.2), about 82% of the distance. It never quite arrives, hence the snap below.
        scroll = engine::Lerp(target, scroll, std::exp(-GlideRate * engine::Time::RealDelta()));
        if (std::abs(scroll - target) < RestingDistance) scroll = target;
    }

    const float width = Owner().Require<engine::UiRect>().Size().x;
    for (int i = 0; i < PageCount(); ++i) {
        const engine::Object& sheet = Owner().Child(i);
        const float offset = static_cast<float>(i) - scroll;
        sheet.Require<engine::UiRect>().SetAnchoredPosition({offset * width, 0});
        // Pages out of sight are not drawn, but stay active: their icons would start over otherwise.
        sheet.Require<engine::CanvasGroup>().SetAlpha(std::abs(offset) < 1 ? 1 : 0);
    }
    for (int i = 0; i < std::ssize(dots); ++i) dots[i]->SetActive(i == page);
}

void DragStopStepButton::Describe(engine::Fields& fields) {
    fields.Required("_dragableController", _dragableController);
    fields("_simulateDirection", _simulateDirection);
    fields("_uninteractableAlpha", _uninteractableAlpha);
    fields("_controllImages", _controllImages);
}

void DragStopStepButton::Start() {
    _buttonComponent = Owner().Require<engine::Button>();
    _buttonComponent->onClick.Add({this, &DragStopStepButton::SimulateScroll});
    // Taken from the button, so that the first `Update` writes only if the real state differs.
    _interactableState = _buttonComponent->interactable;
}

int DragStopStepButton::TargetPage() const {
    return _dragableController->CurrentPage() + (_simulateDirection == MovingDirection::Right ? 1 : -1);
}

void DragStopStepButton::Update() {
    SetInteractable(TargetPage() >= 0 && TargetPage() < _dragableController->PageCount());
}

void DragStopStepButton::SetInteractable(bool state) {
    if (std::exchange(_interactableState, state) == state) return;
    _buttonComponent->interactable = state;
    for (const auto& image : _controllImages) image->SetAlpha(state ? 1 : _uninteractableAlpha);
}

}  // namespace screens

/*
 * Runs the rating dialog's controls, which report presses to `RateMeModule` and leave the counting
 * to it. A star press goes to the module first, then through a shared event that relights the
 * stars and unlocks the rate button. Closing has an event of its own, to which the module
 * subscribes when it is constructed.
 */
#include "navigation/rate/RateMeControls.h"

#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "navigation/rate/RateMeModule.h"

namespace RateMePlugin {

using namespace engine;

namespace {

constexpr float target_alpha = 100.0F / 255;
constexpr float DimStar = 100.0F / 255;

struct StarClicks : Event<bool, float> {};
struct CloseClicks : Event<> {};

}  // namespace

void PanelScript::Awake() { img = Owner().Require<Image>(); }

void PanelScript::OnEnable() {
    // A background more opaque than the target isn't reset, so `Update` fades it down instead of
    // up.
    if (img->GetColor().a <= target_alpha) img->SetAlpha(0);
    animate = true;
    ZUB::OrderedViewsManager::AddView(this, order);
    RateMeModule::PlaySound(true);
}

void PanelScript::Update() {
    if (!animate) return;
    // Alpha moves by one unit per real second, so rising from 0 to 100/255 takes about 0.39
    // seconds.
    const float alpha = MoveTowards(img->GetColor().a, target_alpha, Time::RealDelta());
    img->SetAlpha(alpha);
    animate = alpha != target_alpha;
}

// Scaling to zero hides the panel but keeps it active; deactivating it would run `OnDisable` and
// take it off the ordered views.
void PanelScript::OnVisibilityChanged(bool visible) { Owner().SetLocalScale(Vec2{visible ? 1.0F : 0.0F}); }

Event<bool, float>& StarScript::OnStarClicked() { return Service<StarClicks>(); }

void StarScript::Awake() { img = Owner().Require<Image>(); }

void StarScript::OnEnable() {
    img->SetAlpha(DimStar);
    OnStarClicked().Add({this, &StarScript::CheckIfActive});
}

void StarScript::OnPointerDown(const PointerEvent& /*event*/) {
    RateMeModule::OnStarClicked(positive);
    OnStarClicked().Invoke(positive, Owner().Position().x);
}

void StarScript::CheckIfActive(bool /*good*/, float x) {
    // With stars at x 1 to 5, a press at 3 lights 1 to 3 and dims 4 and 5.
    img->SetAlpha(Owner().Position().x <= x ? 1 : DimStar);
}

void RateButtonScript::Describe(Fields& fields) {
    fields("ignoreStars", ignoreStars);
    fields("animator", animator);
}

void RateButtonScript::Awake() { btn = Owner().Require<Button>(); }

void RateButtonScript::OnEnable() {
    if (ignoreStars) return;
    SetUsable(false);
    StarScript::OnStarClicked().Add({this, &RateButtonScript::OnStar});
}

void RateButtonScript::SetUsable(bool usable) const {
    btn->interactable = usable;
    if (animator) animator->SetEnabled(usable);
}

void RateButtonScript::OnPointerClick(const PointerEvent& /*event*/) {
    // Set before the call below, because `OnRateClicked` reads the flag to choose the counter.
    if (ignoreStars) RateMeModule::SetPositive();
    if (btn->interactable) RateMeModule::OnRateClicked();
}

Event<>& CloseButton::OnClose() { return Service<CloseClicks>(); }

void CloseButton::OnPointerClick(const PointerEvent& /*event*/) {
    using ZUB::SceneManagement::SceneLoaderBase;
    if (!OnClose().Empty()) {
        OnClose().Invoke();
    } else if (!SceneLoaderBase::IsLoadingLevel()) {
        SceneLoaderBase::SwithToFirstScene();
    }
}

void TextScript::OnEnable() { Owner().Require<Text>().text = RateMeModule::GetLocalisedText(); }

}  // namespace RateMePlugin

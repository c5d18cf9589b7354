#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Controls.h"
#include "framework/ui/OrderedViews.h"

namespace RateMePlugin {

/// The dialog's darkened background. It speaks the question, and gives way to views of a higher order.
class PanelScript final : public engine::Component, public ZUB::IOrderedView {
public:
    void Describe(engine::Fields& fields) override { fields("order", order); }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { ZUB::OrderedViewsManager::RemoveView(this); }
    void OnVisibilityChanged(bool visible) override;

private:
    void Update() override;

    int order = 0;
    bool animate = false;
    engine::Ref<engine::Image> img;
};

/// One star. A press lights it and every star to its left.
class StarScript final : public engine::Component, public engine::PointerHandler {
public:
    /// Whether the star means a good rating, and its world x.
    static engine::Event<bool, float>& OnStarClicked();

    void Describe(engine::Fields& fields) override { fields("positive", positive); }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { OnStarClicked().Remove({this, &StarScript::CheckIfActive}); }
    void OnPointerDown(const engine::PointerEvent& event) override;

private:
    void CheckIfActive(bool good, float x);

    bool positive = false;
    engine::Ref<engine::Image> img;
};

/// Sends the rating. It waits for a star, unless it `ignoreStars` and means a good rating by itself.
class RateButtonScript final : public engine::Component, public engine::PointerHandler {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { StarScript::OnStarClicked().Remove({this, &RateButtonScript::OnStar}); }
    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    void OnStar(bool /*positive*/, float /*x*/) { SetUsable(true); }
    void SetUsable(bool usable) const;

    bool ignoreStars = false;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Button> btn;
};

/// Closes the dialog. With nobody listening, as in a dialog scene opened before the module started, it leads
/// to the first scene instead.
class CloseButton final : public engine::Component, public engine::PointerHandler {
public:
    static engine::Event<>& OnClose();

    void OnPointerClick(const engine::PointerEvent& event) override;
};

/// Shows the question in the player's language.
class TextScript final : public engine::Component {
public:
    void OnEnable() override;
};

}  // namespace RateMePlugin

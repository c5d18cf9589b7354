#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/graphics/Renderers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphics.h"
#include "progress/TruckType.h"

namespace screens {

/// The stored key, and its value, that lends a locked truck for one game.
constexpr std::string_view OneGamePass = "Kostl";

/// One truck's card, in the garage or on the map's strip.
class GarageTruck final : public engine::Component, public engine::PointerHandler {
public:
    using List = std::vector<engine::Ref<GarageTruck>>;

    /// The first card of that type, or null.
    static GarageTruck* FindIn(const List& cards, progress::TruckType type);

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void OnPointerClick(const engine::PointerEvent& /*event*/) override { OnTruckSelected.Invoke(); }

    progress::TruckType TruckType() const { return _truckType; }
    /// Clears `Lock` for a gift that has been won.
    void UpdateLock();
    /// Only the look: the padlock and the tint.
    void SetLock(bool lockState, bool useAnim) const;
    void Show() const { Owner().SetActive(true); }
    void Hide() const { Owner().SetActive(false); }
    void FillProperies();

    bool Lock = true;
    engine::Event<> OnTruckSelected;

private:
    progress::TruckType _truckType = progress::TruckType::GreenTraktor;
    engine::Ref<engine::Animator> _lockObject;
    engine::Color _lockedColor;
    std::vector<engine::Ref<engine::Colored>> _lockedViewSpriteRenderers;
    std::vector<engine::Ref<engine::LineRenderer>> _lockedViewLineRenderers;
    /// Shows the number of the level that wins it.
    engine::Ref<engine::Text> giftLevelLabel;
};

}  // namespace screens

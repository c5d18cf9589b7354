#pragma once

#include <string>
#include <vector>

#include "ads/IAdsInternalManager.h"
#include "devtools/window/HiddenWindow.h"

namespace devtools {

/// Reports clicks on its object.
class HiddenInformation::PointerClickHandler final : public engine::Component, public engine::PointerHandler {
public:
    PointerClickHandler& OnClick(engine::Action action) {
        click.Add(std::move(action));
        return *this;
    }
    void OnPointerClick(const engine::PointerEvent& /*event*/) override { click.Invoke(); }

private:
    engine::Event<> click;
};

/// The waterfall of one ad type: a row for each entry, which a click excludes or lets back in.
class HiddenInformation::HiddenWindow::MediationView final : public engine::Tracked {
public:
    MediationView(ZUB::AdType type, const engine::UiRect& parent);

    /// Builds the rows downwards from `position`, and returns where they end.
    float CreateView(float position, ZUB::ADS::AdStatusList statuses);
    void Destroy() { container->DestroyNow(); }

    /// False when no row has that identifier.
    bool UpdateRow(const std::shared_ptr<ZUB::ADS::IAdStatus>& changed);
    /// Whether the waterfall has another order by now. One that has none counts as unchanged.
    bool IsOutdated() const;

    void TogleIgnoreMode(std::size_t index);
    void ToggleAll();

private:
    ZUB::AdType type;
    engine::Ref<engine::UiRect> transform;
    engine::Ref<engine::Object> container;
    std::vector<std::string> identifiers;
    std::vector<engine::Ref<engine::Text>> elements;
    ZUB::ADS::AdStatusList status;
};

}  // namespace devtools

/*
 * Draws one row for each entry of an ad type's waterfall and lets a click toggle whether that
 * entry is ignored. CreateView pairs the statuses with the identifiers of the current order by
 * index, and the same index then selects the text, the status and the click target. UpdateRow
 * replaces a single entry in place, while IsOutdated compares the remembered identifiers with the
 * present order, so that the window can build a new view.
 */
#include "devtools/window/MediationView.h"

#include <algorithm>

#include "ads/AdsManager.h"

namespace devtools {

using namespace engine;
using ZUB::AdType;
using MediationView = HiddenInformation::HiddenWindow::MediationView;

namespace {

constexpr float RowHeight = 50;
// Measured from top to top, which leaves a gap of 6 between rows.
constexpr float RowStep = 56;

Color RowColor(AdType type) {
    if (type == AdType::Small) return {1, 1, 0.9F};
    return type == AdType::Interstitial ? Color{0.9F, 1, 1} : Color{0.9F, 0.9F, 1};
}

std::vector<std::string> CurrentIdentifiers(AdType type) {
    std::vector<std::string> identifiers;
    for (const auto& entry : ZUB::ADS::AdsManager::GetAdOrder(type))
        identifiers.push_back(entry->identifier());
    return identifiers;
}

}  // namespace

MediationView::MediationView(AdType type, const UiRect& parent)
    : type(type),
      transform(AddObject("Ads" + std::string(ToString(type)), parent, TopEdge, {}, TopMiddle)),
      container(transform->Owner()) {}

float MediationView::CreateView(float position, ZUB::ADS::AdStatusList statuses) {
    identifiers = CurrentIdentifiers(type);
    status = std::move(statuses);
    // Statuses without an identifier are dropped, so that `identifiers[i]` below stays in range:
    // five statuses and three identifiers make three rows.
    status.resize(std::min(status.size(), identifiers.size()));
    for (std::size_t i = 0; i < status.size(); ++i) {
        const UiRect& row =
            AddObject("NetworkOne", *transform, TopEdge, {0, -position, 0, RowHeight}, TopMiddle);
        row.Owner().Add<PointerClickHandler>().OnClick({this, [this, i] { TogleIgnoreMode(i); }});
        AddImage(row, RowColor(type));
        elements.emplace_back(AddText(row, {}))->text = GetStatusInfo(status[i].get(), i, identifiers[i]);
        position += RowStep;
    }
    // Three rows from 733 end at 733 + 3 * 56 = 901, which becomes the height of the content.
    return position;
}

bool MediationView::UpdateRow(const std::shared_ptr<ZUB::ADS::IAdStatus>& changed) {
    const auto index = static_cast<std::size_t>(std::ranges::find(identifiers, changed->GetIdentifier()) -
                                                identifiers.begin());
    // An unknown identifier yields identifiers.size(), which is never below status.size(). The
    // same test catches an identifier that is known but has no row.
    if (index >= status.size()) return false;
    status[index] = changed;
    elements[index]->text = GetStatusInfo(changed.get(), index, identifiers[index]);
    return true;
}

bool MediationView::IsOutdated() const {
    const auto current = CurrentIdentifiers(type);
    return !current.empty() && current != identifiers;
}

void MediationView::TogleIgnoreMode(std::size_t index) {
    if (index >= status.size()) return;
    // A copy: the status event that this raises may replace the entry.
    if (const auto entry = status[index]) entry->ToggleIgnoreMode();
}

void MediationView::ToggleAll() {
    // Iterates over a copy, because a toggle can raise a status event that replaces entries or
    // rebuilds the rows in the middle of the loop.
    for (const auto& entry : ZUB::ADS::AdStatusList(status)) {
        if (entry) entry->ToggleIgnoreMode();
    }
}

}  // namespace devtools

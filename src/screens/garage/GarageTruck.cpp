/*
 * Draws one truck card as locked or open, and finds cards by type. Awake settles Lock from the
 * stored gift, then the padlock reference, and then the look, because SetLock needs both. The
 * panels read Lock to thin their lists of locked trucks.
 */
#include "screens/garage/GarageTruck.h"

#include "framework/utilities/BufferManager.h"

namespace screens {

using progress::Gift;
using ZUB::BufferManager;
using ZUB::Vars;

GarageTruck* GarageTruck::FindIn(const List& cards, progress::TruckType type) {
    const auto found =
        std::ranges::find_if(cards, [&](const auto& card) { return card->TruckType() == type; });
    return found == cards.end() ? nullptr : found->Get();
}

void GarageTruck::Describe(engine::Fields& fields) {
    fields("Lock", Lock);
    fields.Required("_truckType", _truckType);
    fields("_lockObject", _lockObject);
    fields("_lockedColor", _lockedColor);
    fields("_lockedViewSpriteRenderers", _lockedViewSpriteRenderers);
    fields("_lockedViewLineRenderers", _lockedViewLineRenderers);
    fields("giftLevelLabel", giftLevelLabel);
    fields.Action("Show", [this] { Show(); });
    fields.Action("Hide", [this] { Hide(); });
}

void GarageTruck::Awake() {
    if (BufferManager::GetVar<int>(Vars::AfterGame) == 1) BufferManager::SetVar(Vars::AfterGame, 0);
    UpdateLock();

    if (!_lockObject) FillProperies();
    SetLock(Lock, false);
    const Gift* gift = Gift::OfTruck(_truckType);
    // The table counts levels from 0 and the label from 1, so the gift of level 6 shows 7.
    if (gift && giftLevelLabel) giftLevelLabel->text = std::to_string(gift->level + 1);
}

void GarageTruck::UpdateLock() {
    const Gift* gift = Gift::OfTruck(_truckType);
    // Lock is cleared here but not set, so a truck without a gift keeps the value from its fields.
    if (gift && gift->IsWon()) Lock = false;
}

void GarageTruck::SetLock(bool lockState, bool useAnim) const {
    // An animated unlock leaves the padlock active so that its clip can play. The tint below
    // changes at once either way.
    if (_lockObject && useAnim && !lockState) {
        _lockObject->Play("lock");
    } else if (_lockObject) {
        _lockObject->Owner().SetActive(lockState);
    }
    const engine::Color tint = lockState ? _lockedColor : engine::Color::White();
    for (const auto& picture : _lockedViewSpriteRenderers) picture->SetColor(tint);
    for (const auto& line : _lockedViewLineRenderers) line->SetColor(tint);
}

void GarageTruck::FillProperies() {
    // If no such object is found the reference stays empty, and SetLock changes just the tint.
    if (const engine::Object* padlock = Owner().Find("Scene_locker"))
        _lockObject = padlock->Get<engine::Animator>();
}

}  // namespace screens

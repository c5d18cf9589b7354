/*
 * Runs the garage carousel as a ring of trucks placed by slot, with slot 0 in the centre. Start
 * hooks up the input, picks a random truck and checks it. A slide moves four trucks by one slot,
 * changes the centre index and calls CheckSelectedTruck, which writes the choice to the buffer,
 * sets the buttons and ends the busy state. The select and video buttons both lead to LeaveGarage,
 * while PodiumLift just follows the positions that the slides produce.
 */
#include "screens/garage/TruckSelectionPanel.h"

#include "ads/AdsManager.h"
#include "audio/AudioController.h"
#include "engine/core/Random.h"
#include "engine/device/Preferences.h"
#include "framework/services/PauseManager.h"
#include "framework/utilities/BufferManager.h"
#include "navigation/SceneLoader.h"

namespace screens {
namespace {

using engine::Preferences;
using engine::Tween;
using navigation::SceneLoader;
using navigation::Scenes;
using ZUB::BufferManager;
using ZUB::Vars;
using ZUB::ADS::AdsManager;

constexpr float MusicVolume = 0.3F;
constexpr float HintDelay = 4;
constexpr float SlideSeconds = 0.5F;
constexpr float ButtonSeconds = 0.25F;
constexpr float PulseScale = 1.1F;
constexpr float PulseSeconds = 0.2F;

void LeaveGarage() {
    SceneLoader::SwitchToScene(Preferences::Has("Tutorial") ? Scenes::Levels : Scenes::Tutorial);
}

// Runs as the callback of a rewarded video. Being a preference, the pass outlives the scene
// change; LevelGarage::StartGame deletes it, and Start here deletes one left unused.
void GrantPass() {
    AdsManager::ResetLastInterstitialTime();
    LeaveGarage();
    Preferences::SetString(OneGamePass, OneGamePass);
}

float SlotX(int slot) { return static_cast<float>(slot) * TruckSelectionPanel::SlotWidth; }

}  // namespace

engine::Ref<TruckSelectionPanel>& TruckSelectionPanel::instance() {
    return engine::Service<engine::Ref<TruckSelectionPanel>>();
}

void TruckSelectionPanel::Describe(engine::Fields& fields) {
    fields.Required("_availableTrucks", _availableTrucks);
    fields("_lockedTrucks", _lockedTrucks);
    fields("_Arrows", _Arrows);
    fields.Required("_truckSelectButton", _truckSelectButton);
    fields.Required("_revardedVideoButton", _revardedVideoButton);
    fields.Action("SwitchTruckToLeft", [this] { SwitchTruckToLeft(); });
    fields.Action("SwitchTruckToRight", [this] { SwitchTruckToRight(); });
}

void TruckSelectionPanel::Start() {
    Preferences::SetInt("AfterGame2", 0);
    BufferManager::SetVar(Vars::AfterGame, 0);
    audio::AudioControllerBase::PlayMusic("VL-minus-Bramwick");
    audio::AudioControllerBase::SetMusicVolume(MusicVolume);
    Tween::After(*this, HintDelay, {this, &TruckSelectionPanel::SetNoTouch});
    instance() = this;
    Preferences::Delete(OneGamePass);
    ZUB::PauseManager::SetPause(false);

    // The check is made when the click comes, not when the handler is added, so a tap during a
    // slide is dropped and not kept for later.
    const auto whenIdle = [this](auto action) {
        return engine::Action{this, [this, action] {
                                  if (!IsBusy()) action();
                              }};
    };
    for (const auto& truck : _availableTrucks) {
        truck->OnTruckSelected.Add(whenIdle([this] { CheckSelectedTruck(); }));
    }
    _revardedVideoButton->onClick.Add(whenIdle([this] { PlayAfterRewardedVideo(); }));
    _truckSelectButton->onClick.Add(whenIdle(LeaveGarage));

    _currentTruckIndex = engine::Random::Range(0, static_cast<int>(_availableTrucks.size()));
    UpdateSelectedTruck();
    CheckSelectedTruck();
}

void TruckSelectionPanel::Update() {
    if (nottouch) ArrowMove();
}

void TruckSelectionPanel::ArrowMove() {
    for (const auto& arrow : _Arrows) {
        Tween::Scale(*arrow, PulseScale, PulseSeconds).SetLoops(Tween::Forever, engine::LoopType::Yoyo);
    }
    // Cleared at once, or Update would start new endless pulses on the same arrows every frame.
    nottouch = false;
}

bool TruckSelectionPanel::IsBusy() const { return isWork || SceneLoader::IsLoadingLevel(); }

int TruckSelectionPanel::IndexAt(int slot) const {
    const int count = static_cast<int>(_availableTrucks.size());
    // Adding count keeps a negative slot in range: with 6 trucks and the centre at 0, slot -1
    // gives (0 - 1 + 6) % 6 = 5. The list must not be empty.
    return (_currentTruckIndex + slot + count) % count;
}

engine::Object& TruckSelectionPanel::TruckAt(int slot) const {
    return _availableTrucks.at(IndexAt(slot))->Owner();
}

void TruckSelectionPanel::Place(int slot) const {
    engine::Object& truck = TruckAt(slot);
    truck.SetLocalPosition(engine::Vec2{SlotX(slot), truck.LocalPosition().y});
    truck.SetActive(true);
}

void TruckSelectionPanel::UpdateSelectedTruck() const {
    for (const int slot : {-1, 0, 1}) Place(slot);
}

void TruckSelectionPanel::SwitchTruckToLeft() {
    if (!IsBusy()) Slide(-1);
}

void TruckSelectionPanel::SwitchTruckToRight() {
    if (IsBusy()) return;
    // Must come before Slide, or it would end the new moves too. The busy check above means that
    // no running slide is cut off.
    Tween::KillAll();
    Slide(1);
}

void TruckSelectionPanel::Slide(int side) {
    nottouch = false;
    isWork = true;
    // The newcomer waits two slots out: for side 1 it starts at x = 22 and slides to 11.
    Place(2 * side);
    ShowButtons(false, false);

    Tween lastMove;
    // For side 1, slots -1, 0, 1 and 2 move to -2, -1, 0 and 1. This needs four trucks or more,
    // since among three the slots -1 and 2 would be the same truck.
    for (const int slot : {-side, 0, side, 2 * side}) {
        lastMove = Tween::MoveX(TruckAt(slot), SlotX(slot - side), SlideSeconds);
    }
    // The four moves last equally long, so the end of the last one stands for them all. The
    // leaving truck is hidden before the index changes, because TruckAt counts from the current
    // centre: with the centre at 2 and side 1, truck 1 is hidden and 3 becomes the centre.
    lastMove.OnComplete({this, [this, side] {
                             TruckAt(-side).SetActive(false);
                             _currentTruckIndex = IndexAt(side);
                             CheckSelectedTruck();
                         }});
}

void TruckSelectionPanel::OpenSomeTrack() {
    std::erase_if(_lockedTrucks, [](const auto& truck) { return !truck->Lock; });
}

void TruckSelectionPanel::CheckSelectedTruck() {
    OpenSomeTrack();
    _selectedTruckType = _availableTrucks.at(_currentTruckIndex)->TruckType();
    BufferManager::SetVar(Vars::SelectedTruck, _selectedTruckType);
    // The list decides here and not the card's own Lock, so a truck that is absent from
    // _lockedTrucks can be selected.
    const bool locked = GarageTruck::FindIn(_lockedTrucks, _selectedTruckType) != nullptr;
    ShowButtons(!locked, locked);
    // A slide sets this flag and relies on this call to open the input again.
    isWork = false;
}

void TruckSelectionPanel::ShowButtons(bool select, bool video) const {
    Tween::Scale(_truckSelectButton->Owner(), select ? 1.0F : 0.0F, ButtonSeconds);
    Tween::Scale(_revardedVideoButton->Owner(), video ? 1.0F : 0.0F, ButtonSeconds);
}

void TruckSelectionPanel::PlayAfterRewardedVideo() {
    // GrantPass leaves the garage once the video has been watched, so going on to LeaveGarage here
    // would change the scene without waiting for it.
    if (AdsManager::IsRewardedReady() && AdsManager::TryShowRewardedVideoAd({this, GrantPass}, {})) {
        return;
    }
    AdsManager::SetInterDelayDone();
    LeaveGarage();
}

void PodiumLift::Describe(engine::Fields& fields) {
    fields("sideScale", sideScale);
    fields("centerScale", centerScale);
    fields("height", height);
}

void PodiumLift::LateUpdate() {
    // Falls from 1 at the centre to 0 one slot away. At x = 8.25 it is 0.25, which gives a quarter
    // of the change in scale and half of the height.
    const float nearness =
        engine::Clamp01(1 - std::abs(Owner().Position().x) / TruckSelectionPanel::SlotWidth);
    Owner().SetLocalScale(engine::Vec2{engine::Lerp(sideScale, centerScale, nearness)});
    // It is at full height by half-way, where its wheels reach the podium's rim.
    Owner().SetLocalPosition(engine::Vec2{0, height * engine::Clamp01(2 * nearness)});
}

}  // namespace screens

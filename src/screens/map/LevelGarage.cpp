/*
 * Runs the map's truck strip, from choosing a card to starting the level. SelectCar writes the
 * chosen type to the panel and the shared buffer, then calls CheckSelectedTruck, which marks a
 * card and either enables the start button or shows the video offer. GetCurrLvl stores the level's
 * name and slides the controls in, and StartGame loads that level and uses up the one-game pass.
 * Shake and Nudge move the strip as a hint until it is tapped, while FreeTruckHint keeps a finger
 * on an open card.
 */
#include "screens/map/LevelGarage.h"

#include "ads/AdsManager.h"
#include "engine/core/Log.h"
#include "engine/device/Preferences.h"
#include "framework/services/CoroutineHandler.h"
#include "framework/services/PauseManager.h"
#include "framework/utilities/BufferManager.h"
#include "navigation/SceneLoader.h"
#include "progress/LevelConfiguration.h"

namespace screens {
namespace {

using engine::LoopType;
using engine::Preferences;
using engine::Tween;
using progress::TruckType;
using ZUB::BufferManager;
using ZUB::Vars;
using ZUB::ADS::AdsManager;

constexpr float MoveSeconds = 0.25F;
// Its frame's bottom edge clears the screen's by a few units.
constexpr float StripShownY = -230;
constexpr float ButtonsShownX = 275;

constexpr float PulseScale = 1.1F;
constexpr float PulseSeconds = 0.2F;
constexpr int PulseLoops = 6;

constexpr float HintDelay = 1;
constexpr float NudgeDistance = 0.1F;
constexpr float NudgeSeconds = 0.3F;

/// The card that is marked in place of a locked one right after a game.
constexpr std::size_t StandInCard = 4;

bool IsAfterGame() { return BufferManager::GetVar<int>(Vars::AfterGame) == 1; }
TruckType SelectedTruck() { return BufferManager::GetVar(Vars::SelectedTruck, TruckType::GreenTraktor); }

// The strip has three resting places: cards 0 to 3 give 0, cards 4 to 6 give 0.6, and those from 7
// on give 1.
float ScrollPositionOf(std::size_t card) {
    constexpr std::size_t FirstMiddleCard = 4;
    constexpr std::size_t FirstEndCard = 7;
    constexpr float Middle = 0.6F;
    if (card < FirstMiddleCard) return 0;
    return card < FirstEndCard ? Middle : 1;
}

}  // namespace

engine::Ref<LevelGarage>& LevelGarage::instance() { return engine::Service<engine::Ref<LevelGarage>>(); }

void LevelGarage::Describe(engine::Fields& fields) {
    fields.Required("_availableTrucks", _availableTrucks);
    fields("_lockedTrucks", _lockedTrucks);
    fields("_truckIcons", _truckIcons);
    fields.Required("_truckSelectButton", _truckSelectButton);
    fields.Required("_lockedTruckOffer", _lockedTruckOffer);
    fields.Required("_Buttons", _Buttons);
    fields.Required("Carlist", Carlist);
    fields.Required("_scrollRectComponent", _scrollRectComponent);
    fields.Action("PlayAfterRewardedVideo", [this] { PlayAfterRewardedVideo(); });
    fields.Action("OnTapDown", [this] { OnTapDown(); });
}

void LevelGarage::Start() {
    engine::Log::Info("Before" + std::to_string(BufferManager::GetVar<int>(Vars::AfterGame)));
    instance() = this;
    AdsManager::HideSmallBanner();
    ZUB::PauseManager::SetPause(false);
    for (const auto& truck : _availableTrucks)
        truck->OnTruckSelected.Add({this, &LevelGarage::CheckSelectedTruck});
    // The garage's choice arrives through the buffer. It has to be in place before
    // CheckSelectedTruck, which looks up the card by this type.
    _selectedTruckType = SelectedTruck();
    CheckSelectedTruck();
    _truckSelectButton->onClick.Add({this, &LevelGarage::StartGame});
}

void LevelGarage::OpenSomeTrack() {
    // Lock is refreshed before the list is thinned, so a gift won after a card's Awake still
    // leaves the list.
    for (const auto& truck : _lockedTrucks) truck->UpdateLock();
    std::erase_if(_lockedTrucks, [](const auto& truck) { return !truck->Lock; });
}

void LevelGarage::CheckSelectedTruck() {
    OpenSomeTrack();
    PulseButtons();
    for (const auto& icon : _truckIcons) icon->SetActive(false);

    const bool locked = GarageTruck::FindIn(_lockedTrucks, _selectedTruckType) != nullptr;
    // Relies on the selected type having a card in _availableTrucks.
    track = engine::Ref<GarageTruck>(GarageTruck::FindIn(_availableTrucks, _selectedTruckType))->Owner();
    // Just the marked card changes here. The selected type and `locked` stay as they were, so the
    // start button is still disabled below.
    if (locked && IsAfterGame()) {
        track = _availableTrucks.at(StandInCard)->Owner();
        _scrollRectComponent->SetPosition(0);
        Shake();
    }
    for (const auto& card : _availableTrucks) {
        engine::Object& marker = card->Owner().Child(0);
        // A marker may still be scaling from the last choice, and two tweens would pull it to
        // different sizes. Child 0 of a card has to be its marker.
        Tween::KillAllOf(marker);
        Tween::Scale(marker, &card->Owner() == track.Get() ? 1.0F : 0.0F, MoveSeconds);
    }

    // The pass lends the locked truck, so the start button is not disabled and no video is
    // offered.
    if (locked && Preferences::Has(OneGamePass)) return;
    Tween::Scale(_truckSelectButton->Owner(), 1.0F, MoveSeconds);
    _truckSelectButton->interactable = !locked;
    _lockedTruckOffer->Owner().SetActive(locked);
    if (locked) _lockedTruckOffer->FadeTo(1, MoveSeconds);
}

Tween LevelGarage::PulseButtons() {
    // From rest: a pulse that began in the middle of another would end swollen.
    pulse.Kill();
    _Buttons->SetLocalScale(engine::Vec2{1});
    // Six Yoyo loops are three trips out and back, ending at scale 1; an odd number would stop at
    // 1.1. The tween is also returned, so that Shake can keep it for OnTapDown to kill.
    pulse = Tween::Scale(*_Buttons, PulseScale, PulseSeconds).SetLoops(PulseLoops, LoopType::Yoyo);
    return pulse;
}

void LevelGarage::GetCurrLvl(const std::string& lvl) {
    templvl = lvl;
    // With a pass the truck is already settled, so just the buttons slide in. The centring below
    // uses the card that CheckSelectedTruck put in `track`.
    SlideIn(!Preferences::Has(OneGamePass));
    CenterToItem(*track);
}

// Both targets are fixed positions, so a repeated call leaves controls that have arrived where
// they are.
void LevelGarage::SlideIn(bool withStrip) const {
    if (withStrip) Tween::LocalMoveY(*Carlist, StripShownY, MoveSeconds);
    Tween::LocalMoveX(*_Buttons, ButtonsShownX, MoveSeconds);
}

void LevelGarage::StartGame() {
    // If GetCurrLvl has given no name, the level played last is started again.
    if (templvl.empty()) templvl = progress::CurrentLevel::Get().lastPlayedName;
    progress::LevelConfiguration::LoadByName(templvl);
    if (IsAfterGame()) {
        engine::Log::Info("AFRTER");
        SlideIn(true);
        CenterToItem(*track);
    }
    // Any start spends the pass, whether or not the chosen truck was locked.
    Preferences::Delete(OneGamePass);
}

void LevelGarage::PlayAfterRewardedVideo() {
    if (navigation::SceneLoader::IsLoadingLevel()) return;
    const engine::Action watched{this, [this] {
                                     AdsManager::ResetLastInterstitialTime();
                                     StartGame();
                                 }};
    // The level starts from the callback. If no video is shown the player stays on the map, unlike
    // in the garage, where he goes on without one.
    if (AdsManager::IsRewardedReady() && AdsManager::TryShowRewardedVideoAd(watched, {})) return;
    AdsManager::SetInterDelayDone();
}

void LevelGarage::CenterToItem(const engine::Object& card) {
    _scrollRectComponent->SetPosition(ScrollPositionOf(card.SiblingIndex()));
    // The exchange reads the old flag and sets it in one step, so later calls scroll without
    // starting the hint again.
    if (!std::exchange(isShaked, true)) Shake();
}

void LevelGarage::Shake() {
    if (isTap) return;
    // Built from the last step to the first, because each takes the next as its callback. After
    // one second the strip nudges by 0.1 and returns, does the same by -0.1, and then the buttons
    // pulse.
    const engine::Action pulseButtons{this, [this] { shake = PulseButtons(); }};
    const engine::Action nudgeBack{this, [this, pulseButtons] { Nudge(-NudgeDistance, pulseButtons); }};
    ZUB::DelayedCallHandler::DelayedCall({this, [this, nudgeBack] { Nudge(NudgeDistance, nudgeBack); }},
                                         HintDelay);
}

void LevelGarage::Nudge(float distance, const engine::Action& then) {
    // Asked again at each nudge, since a tap during the delay finds no tween to kill.
    if (isTap) return;
    engine::ScrollView& strip = *_scrollRectComponent;
    // Two Yoyo loops bring the strip back to where it was: from 0.6 to 0.7 and back takes 0.6
    // seconds.
    shake = Tween::To(
                strip, [&strip] { return strip.Position(); }, [&strip](float to) { strip.SetPosition(to); },
                strip.Position() + distance, NudgeSeconds)
                .SetLoops(2, LoopType::Yoyo)
                .OnComplete(then);
}

void LevelGarage::OnTapDown() {
    // The flag stops the nudges that have not begun, and the kill ends the tween that is running.
    isTap = true;
    shake.Kill();
}

void SelectCar::Describe(engine::Fields& fields) {
    fields.Required("truckType", truckType);
    fields.Required("truckIcon", truckIcon);
}

void SelectCar::Start() {
    constexpr float IconDelay = 1;
    if (truckType == SelectedTruck()) {
        // The choice is compared again after the delay, because another truck may have been tapped
        // in that second and two icons would then be lit.
        Tween::After(*this, IconDelay,
                     {this, [this] { truckIcon->SetActive(truckType == SelectedTruck()); }});
    }
    but = Owner().Require<engine::Button>();
    but->onClick.Add({this, &SelectCar::SelectCarType});
}

void SelectCar::SelectCarType() const {
    // A second finger must not swap a locked truck into the level that is being started.
    if (navigation::SceneLoader::IsLoadingLevel()) return;
    // Set before CheckSelectedTruck reads it. The icon is lit after that call, which switches off
    // the panel's icons.
    LevelGarage::instance()->_selectedTruckType = truckType;
    BufferManager::SetVar(Vars::SelectedTruck, truckType);
    LevelGarage::instance()->CheckSelectedTruck();
    truckIcon->SetActive(true);
}

void FreeTruckHint::Describe(engine::Fields& fields) {
    fields.Required("strip", strip);
    fields.Required("finger", finger);
    fields.Required("video", video);
}

void FreeTruckHint::LateUpdate() {
    video->SetColor(AdsManager::IsRewardedReady() ? engine::Color::White() : engine::Selectable::Dimmed);

    const auto distanceFromMiddle = [this](const engine::Object* card) {
        // A locked card counts as farthest away, so the finger goes to the nearest open one. If
        // all are locked they tie, and the first card is taken.
        if (card->Require<GarageTruck>().Lock) return std::numeric_limits<float>::max();
        return std::abs(card->Position().x - strip->Owner().Position().x);
    };
    // Found anew each frame because scrolling changes which card is nearest. The strip must hold
    // at least one card, as an empty range has no minimum.
    finger->SetPosition(
        std::ranges::min(strip->content->Owner().Children(), {}, distanceFromMiddle)->Position());
}

}  // namespace screens

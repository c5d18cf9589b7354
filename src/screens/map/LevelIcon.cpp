/*
 * Drives one level's icon on the map: it shows the stored profile, pulses on the last unlocked
 * level and turns a tap into a picked level. A tap on an open level scales the icon and then goes
 * to the `LevelLayout` above it, which moves the focus and calls back `LoadLevel`; that hands the
 * level to the truck strip or switches the scene. After a game the pulse ends in the same layout
 * call, unless an icon has been tapped. The icons share the layout's `touched` flag, and the
 * animator's events start the gift truck's fades once the halo has stopped.
 */
#include "screens/map/LevelIcon.h"

#include "audio/ButtonClickSound.h"
#include "engine/core/Log.h"
#include "engine/device/Preferences.h"
#include "framework/services/CoroutineHandler.h"
#include "framework/utilities/BufferManager.h"
#include "navigation/SceneLoader.h"
#include "progress/LevelConfiguration.h"
#include "progress/LevelProfile.h"
#include "progress/TruckType.h"
#include "screens/map/LevelGarage.h"
#include "screens/map/LevelLayout.h"

namespace screens {
namespace {

using engine::Tween;
using progress::LevelProfile;

constexpr float TappedScale = 0.65F;
constexpr float PulseScale = 0.63F;
constexpr float ScaleSeconds = 0.25F;
constexpr float PulseSeconds = 0.3F;
constexpr float PulseDelay = 2.3F;
constexpr int PulseLoops = 6;

constexpr float FadeStep = 0.1F;
constexpr float FadeStepSeconds = 0.05F;

LevelLayout& LayoutOf(const LevelIcon& icon) {
    return *engine::Ref<LevelLayout>(icon.Owner().GetInParents<LevelLayout>());
}

}  // namespace

void LevelIconAnimator::LoseFocus() {
    // Focusing moves only the halo; the icon itself was enlarged by its tap or pulse, and this is
    // where that is undone.
    Tween::Scale(Owner(), RestingScale, ScaleSeconds);
    Animate(0, onFocusLost);
}

void LevelIconAnimator::Animate(float haloScale, const engine::Event<>& ended) {
    move.Kill();
    // `ended` is held by reference until the tween completes, so it must outlive the tween; both
    // callers pass an event that is a member of this animator.
    move = Tween::Scale(*halo, haloScale, ScaleSeconds).OnComplete({this, [&ended] { ended.Invoke(); }});
}

void LevelIcon::Describe(engine::Fields& fields) {
    fields("hasLevelConfiguration", hasLevelConfiguration);
    fields("levelIndex", levelIndex);
    fields("levelSceneName", levelSceneName);
    fields.Required("number", number);
    fields.Required("shownWhenLocked", shownWhenLocked);
    fields.Required("shownWhenOpen", shownWhenOpen);
    fields.Required("stars", stars);
    fields("medals", medals);
}

std::string LevelIcon::LevelName() const { return progress::LevelConfiguration::NameOf(levelIndex); }

void LevelIcon::OnEnable() {
    ShowProfile();
    if (levelIndex == LevelProfile::LastUnlockedIndex()) {
        ZUB::DelayedCallHandler::DelayedCall({this, &LevelIcon::Pulse}, PulseDelay);
    }
}

void LevelIcon::ShowProfile() const {
    const std::string level = LevelName();
    const bool locked = LevelProfile::IsLocked(level);
    number->text = std::to_string(levelIndex + 1);
    shownWhenLocked->SetActive(locked);
    shownWhenOpen->SetActive(!locked);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        stars[i]->SetActive(LevelProfile::GetBool(level, LevelProfile::Awards[i].star));
    }
    // Names are unique keys, so at most one medal shows; a value that matches no name hides them
    // all.
    const std::string won = LevelProfile::GetString(level, LevelProfile::MedalProperty);
    for (const auto& [name, medal] : medals) medal->SetActive(name == won);
}

void LevelIcon::Pulse() {
    if (LayoutOf(*this).touched) return;
    scaleTween = Tween::Scale(Owner(), PulseScale, PulseSeconds)
                     .SetLoops(PulseLoops, engine::LoopType::Yoyo)
                     .OnComplete({this, &LevelIcon::Settle});
}

void LevelIcon::Settle() {
    scaleTween = Tween::Scale(Owner(), LevelIconAnimator::RestingScale, ScaleSeconds)
                     .OnComplete({this, &LevelIcon::PickAfterGame});
}

// A tap kills only the tapped icon's own tween, so this icon's pulse runs on to here after a tap
// on another one. That is why `touched` is tested again.
void LevelIcon::PickAfterGame() {
    // A level that the player has picked meanwhile stays picked.
    if (engine::Preferences::GetInt("AfterGame2") != 1 || LayoutOf(*this).touched) return;
    LayoutOf(*this).Activate(*this);
    scaleTween = Tween::Scale(Owner(), PulseScale, PulseSeconds);
    ZUB::BufferManager::SetVar(ZUB::Vars::AfterGame, 0);
}

void LevelIcon::Activate() {
    if (LevelProfile::IsLocked(LevelName())) return;
    audio::ButtonClickSound::Play();
    // Set at the tap rather than when the scaling ends, so that a `Pulse` or `PickAfterGame` that
    // falls due within that quarter second already gives way.
    LayoutOf(*this).touched = true;
    // A pulse left running would scale the same object against the new tween and go on to
    // `Settle`.
    scaleTween.Kill();
    scaleTween =
        Tween::Scale(Owner(), TappedScale, ScaleSeconds).OnComplete({this, [this] {
                                                                         LayoutOf(*this).Activate(*this);
                                                                     }});
}

void LevelIcon::SetFocused(bool value) {
    // Tapping the focused icon again does not replay its halo, though the layout still calls
    // `LoadLevel`.
    if (std::exchange(focused, value) == value) return;
    auto& animator = Owner().Require<LevelIconAnimator>();
    value ? animator.Focus() : animator.LoseFocus();
}

void LevelIcon::LoadLevel() const {
    if (hasLevelConfiguration) return LevelGarage::instance()->GetCurrLvl(LevelName());
    if (levelSceneName.empty())
        return engine::Log::Error("Level scene name not set. I don't know what to load!");

    LevelProfile::SetRecentlySelected(LevelName());
    progress::CurrentLevel::Get().name = LevelName();
    progress::CurrentLevel::Get().arguments.clear();
    navigation::SceneLoader::SwitchToScene(levelSceneName);
}

void GiftCar::Describe(engine::Fields& fields) {
    fields.Required("CarIcon", CarIcon);
    fields.Required("activeSprite", activeSprite);
    fields.Required("levelIcon", levelIcon);
    fields.Required("animator", animator);
    fields.Required("pictures", pictures);
}

void GiftCar::Awake() {
    SetGiftIcon();
    animator->onFocused.Add({this, [this] { Restart(FocusSprite()); }});
    animator->onFocusLost.Add({this, [this] { Restart(UnfocusSprite()); }});
}

void GiftCar::SetGiftIcon() const {
    const auto* gift = progress::Gift::OfLevel(levelIcon->levelIndex);
    CarIcon->SetActive(gift && !gift->IsWon());
    // The picture is set even when the gift has been won; only the marker goes. `at` throws for an
    // unknown key, so each gift's truck needs an entry under its enum name.
    if (gift) activeSprite->sprite = pictures.at(std::string(engine::EnumName(gift->truck)));
}

void GiftCar::Restart(const engine::Routine& fade) {
    // Both fades write the same alpha. Running together, one would add 0.1 while the other took it
    // away, and neither might finish.
    StopAllRoutines();
    StartRoutine(fade);
}

engine::Routine GiftCar::FocusSprite() const {
    // Starts from the present alpha, so a fade-out that was cut short at 0.4 turns round there
    // without a jump. The limit keeps a step from passing 1, and the line after the loop removes
    // what rounding leaves over.
    while (activeSprite->GetColor().a <= 1 - FadeStep) {
        activeSprite->SetAlpha(activeSprite->GetColor().a + FadeStep);
        co_yield engine::Wait::Seconds(FadeStepSeconds);
    }
    activeSprite->SetColor(engine::Color::White());
}

engine::Routine GiftCar::UnfocusSprite() const {
    while (activeSprite->GetColor().a >= FadeStep) {
        activeSprite->SetAlpha(activeSprite->GetColor().a - FadeStep);
        co_yield engine::Wait::Seconds(FadeStepSeconds);
    }
    activeSprite->SetColor(engine::Color::White().WithAlpha(0));
}

}  // namespace screens

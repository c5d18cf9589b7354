/*
 * Runs three separate pieces of the display: the countdown at the start, the figure that appears
 * at the finish, and the picture of the truck a level gives. The countdown walks through the
 * Signals table, each step starting the next when its animation ends. The finish is timed by
 * delayed calls instead.
 */
#include "gameplay/hud/Interface.h"

#include "audio/AudioController.h"
#include "engine/animation/Skeleton.h"
#include "engine/ui/UiRect.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/services/CoroutineHandler.h"
#include "gameplay/level/PlaygroundController.h"
#include "progress/TruckType.h"

namespace gameplay {

using namespace engine;

namespace {

struct Signal {
    std::string_view text;
    Color color;
    std::string_view sound;
};

/// The last text is a key of the text table.
constexpr std::array<Signal, 4> Signals{{
    {"3", Color::Bytes(255, 0, 0), "pip2"},
    {"2", Color::Bytes(255, 132, 0), "7vq-100"},
    {"1", Color::Bytes(255, 248, 0), "7vq-101"},
    {"GO", Color::Bytes(187, 6, 6), "7vq-102"},
}};

}  // namespace

Ref<Interface>& Interface::Instance() { return Service<Ref<Interface>>(); }
Ref<Spedometr>& Spedometr::Inctance() { return Service<Ref<Spedometr>>(); }

void Interface::Describe(Fields& fields) {
    fields.Required("textStartGO", textStartGO);
    fields.Required("textStart", textStart);
    fields.Required("textPoints", textPoints);
    fields("silent", silent);
}

void Interface::ShowSignal(std::size_t step, const Action& onEnd) {
    // One past the last signal ends the countdown; a larger step would make `at` throw. `onEnd`
    // runs at once, while the text is still fading. Started from step 0, that is after four
    // signals of one second each.
    if (step == Signals.size()) {
        textStart->FadeTo(0, 0.5F).SetEase(Ease::OutCubic);
        return onEnd();
    }
    const Signal& signal = Signals.at(step);
    textStart->text = signal.text;
    if (step + 1 == Signals.size()) {
        constexpr float RoomForTheWord = 300;
        auto& rect = textStart->Owner().Require<UiRect>();
        // Only the right edge moves, to give the word more room than a digit needs.
        rect.SetOffsetMax({RoomForTheWord, rect.OffsetMax().y});
        textStart->text = ZUB::LocalizationManager::GetString(signal.text);
    }
    textStart->SetColor(signal.color);
    if (!silent) audio::AudioController::PlaySound(signal.sound);
    textStartGO->SetLocalScale(Vec2{0});
    // The lambda holds a copy of `onEnd`, since the caller's reference may be gone when the second
    // is over.
    Tween::Scale(*textStartGO, 1, 1).SetEase(Ease::InOutQuint).OnComplete({this, [=, this] {
                                                                               ShowSignal(step + 1, onEnd);
                                                                           }});
}

void Finish::goToPosition() const {
    constexpr Vec3 Perch{-8.14F, 0.5F, 10};
    objTavvik->SetActive(true);
    Skeleton* tavvik = objTavvik->GetInChildren<Skeleton>();
    const auto after = [=](float seconds, auto act) {
        ZUB::DelayedCallHandler::Invoke({tavvik, act}, seconds);
    };

    // The skeleton is frozen while the object slides for 0.1 seconds, and runs again at 0.2, after
    // the slide.
    tavvik->SetTimeScale(0);
    after(0.2F, [=] { tavvik->SetTimeScale(1); });
    Tween::LocalMove(*objTavvik, Perch, 0.1F).OnComplete([this] {
        objTavvik->Parent()->Child(0).Require<Colored>().FadeTo(0.5F, 0.2F);
    });
    // The delays all count from the start of this method, not from each other, so "tav_hill" has
    // 5.6 - 2.4 = 3.2 seconds before the looping animation replaces it.
    after(2.4F, [=] {
        tavvik->SetAnimation(0, "tav_hill", false);
        audio::AudioController::PlaySound("tav_tav");
    });
    after(5.6F, [=] { tavvik->SetAnimation(0, "idel_after_tav", true); });
}

void GiftTruckPicture::OnEnable() {
    const progress::Gift* gift = progress::Gift::OfLevel(PlaygroundController::Instance()->Level());
    // Pictures are keyed by the enum's name for the truck, and `at` throws if one is missing. On a
    // level without a gift the image keeps its sprite.
    if (gift) Owner().Require<Image>().sprite = pictures.at(std::string(EnumName(gift->truck)));
}

}  // namespace gameplay

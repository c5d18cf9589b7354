/*
 * Interrupts a scene change with the rating dialog and resumes it when the dialog closes. `OnShow`
 * subscribes `OnCloseDialog` and marks the dialog as shown; the module's closing event then leads
 * on to the suspended scene. `RateMeOffer` puts a flag that is used up in front of the common
 * conditions.
 */
#include "navigation/rate/RateMeOffer.h"

#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/utilities/Utils.h"
#include "navigation/rate/RateMeModule.h"

namespace RateMePlugin {

using engine::Preferences;
using ZUB::SceneManagement::SceneLoaderBase;

bool RataMeBaseOffer::IsEmpty() const {
    const bool hasStore =
        ZUB::Utils::isEditor() || engine::Device::GetPlatform() == engine::Platform::Android;
    return !hasStore || SceneOfferBase::IsEmpty();
}

bool RataMeBaseOffer::CanBeShown(const std::string& current_scene) {
    // Neither the network nor the waiting interval is asked about here, and `OnShow` forces the
    // dialog past `CanShow`. The counters still apply.
    return SceneOfferBase::CanBeShown(current_scene) &&
           ExtraConditions(current_scene, SceneLoaderBase::GetTargetSceneName()) &&
           IsCanBeShown(current_scene) && RateMeModule::IsValidEvaluation();
}

ZUB::SceneManagement::OfferReply RataMeBaseOffer::OnShow(const std::string& current_scene) {
    // A second entry would switch scenes twice on one closing.
    if (!RateMeModule::OnCloseDialogue().Contains(&OnCloseDialog))
        RateMeModule::OnCloseDialogue().Add(&OnCloseDialog);
    RateMeModule::ShowDialogue(true, true, true);
    OnShowDialog(current_scene, SceneLoaderBase::GetTargetSceneName());
    return SceneOfferBase::OnShow(current_scene);
}

void RataMeBaseOffer::OnCloseDialog(bool /*positive*/) {
    // Taken off before the switch, so a later dialog that didn't come from an offer causes no
    // scene change.
    RateMeModule::OnCloseDialogue().Remove(&OnCloseDialog);
    SceneLoaderBase::SwitchToScene(SceneLoaderBase::GetSuspendedSceneName());
}

bool RateMeOffer::CanBeShown(const std::string& current_scene) {
    // The levels set these flags. Asking uses one up, whatever the answer.
    for (const char* flag : {"ShowOne", "ShowTwo"}) {
        if (Preferences::GetInt(flag) != 1) continue;
        // With both flags set, `ShowOne` is spent now and `ShowTwo` is kept for the next call.
        Preferences::SetInt(flag, 0);
        Preferences::Save();
        return RataMeBaseOffer::CanBeShown(current_scene);
    }
    return false;
}

}  // namespace RateMePlugin

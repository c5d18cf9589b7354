/*
 * Ties each component class of this layer to the name by which scene data asks for it.
 */
#include "framework/Components.h"

#include "framework/localization/LanguageControls.h"
#include "framework/scenes/ServiceFade.h"
#include "framework/store/CheckVersionModule.h"
#include "framework/ui/DoSmoothInstruction.h"
#include "framework/ui/KeyListener.h"
#include "framework/ui/PausePanel.h"
#include "framework/ui/QualitySettingsMenu.h"
#include "framework/ui/Reachability.h"
#include "framework/ui/ScreenLayout.h"
#include "framework/ui/ServiceMessage.h"
#include "framework/utilities/DestroyWithDelay.h"

namespace framework {

// The string is what scene data holds, and the class is known only to the code, so a class can be
// renamed or moved to another namespace as long as its string stays. Changing a string cuts off
// the scene data that uses it. A new component of this layer needs its own line here before scene
// data can name it.
void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Add<ZUB::ServiceFade>("ServiceFade");
    registry.Add<ZUB::ServiceMessage>("ServiceMessage");
    registry.Add<ZUB::WarningPanel>("WarningPanel");
    registry.Add<ZUB::QuitMenu>("QuitMenu");
    registry.Add<ZUB::UpdateAppButton>("UpdateAppButton");
    registry.Add<ZUB::DialoguePanel>("DialoguePanel");
    registry.Add<ZUB::SettingsPanel>("SettingsPanel");
    registry.Add<ZUB::PausePanel>("PausePanel");
    registry.Add<ZUB::PauseButton>("PauseButton");
    registry.Add<ZUB::PauseToggleButton>("PauseToggleButton");
    registry.Add<ZUB::CanvasBlocker>("CanvasBlocker");
    registry.Add<ZUB::PointerClickHandler>("PointerClickHandler");
    registry.Add<ZUB::OpenURL>("OpenURL");
    registry.Add<ZUB::OrderedSceneObject>("OrderedSceneObject");
    registry.Add<ZUB::ExternalLinkComponent>("ExternalLinkComponent");
    // Nested namespaces are left out of the names, here and for the `Localization` classes below,
    // so a class name has to be unique across all of them.
    registry.Add<ZUB::Utility::NoInternetPlug>("NoInternetPlug");
    registry.Add<ZUB::EndlessRotation>("EndlessRotation");
    registry.Add<ZUB::DestroyWithDelay>("DestroyWithDelay");
    registry.Add<ZUB::Alignment>("Alignment");
    registry.Add<ZUB::SmartAspectRatio>("SmartAspectRatio");
    registry.Add<ZUB::QualitySettingsMenu>("QualitySettingsMenu");
    registry.Add<ZUB::Localization::LangButton>("LangButton");
    registry.Add<ZUB::Localization::LangToggle>("LangToggle");
    registry.Add<ZUB::Localization::SlidingPanel>("SlidingPanel");
    registry.Add<ZUB::Localization::LanguageTextKey>("LanguageTextKey");
    registry.Add<ZUB::Localization::LanguageText>("LanguageText");

    // Unlike the others, this class isn't in `ZUB`, so it is named without that prefix.
    registry.Add<LocalizationImages>("LocalizationImages");
}

}  // namespace framework

#include "devtools/window/AccessWindow.h"

#include "ads/AdsManager.h"
#include "ads/banner/BannerLifecycle.h"

namespace devtools {

using namespace engine;

HiddenInformation::AccessWindow::AccessWindow(std::string password, Success OnSuccses, std::string succsesArg,
                                              bool destroyWindowOnSuccses)
    : DeveloperCanvas("AccessWindow"),
      OnSuccses(std::move(OnSuccses)),
      targetValue(std::move(password)),
      destroyWindowOnSuccses(destroyWindowOnSuccses),
      succsesArg(std::move(succsesArg)) {
    baseTran->SetAnchors({0.2F, 0.2F}, {0.8F, 0.8F});
    auto& column = baseObject->Add<LayoutGroup>();
    column.vertical = true;
    column.spacing = 10;

    passwordInput = AddInputField(*baseTran);
    passwordInput->isPin = true;
    passwordInput->onEndEdit.Add({this, [this](const std::string& text) { CheckValidPassword(text); }});
    EventSystem::Select(&passwordInput->Owner());
    AddButton(*baseTran, "Enter", {this, [this] { CheckValidPassword(); }});
    AddButton(*baseTran, "Cancel", {this, &AccessWindow::LoadFirstScene});
}

void HiddenInformation::AccessWindow::CheckValidPassword(const std::string& content) {
    if (!OnSuccses || content != targetValue) return;
    if (destroyWindowOnSuccses) DestroyWindow();
    OnSuccses(succsesArg);
}

void HiddenInformation::AccessWindow::LoadFirstScene() {
    // The banner was held back for this window only; the scene's own rule comes back as after "Close".
    ZUB::ADS::AdsManager::smallBannerLifecycle().OverrideSettings(std::nullopt, ZUB::AdPosition::Undefined,
                                                                  {});
    ReturnToScene(succsesArg);
}

}  // namespace devtools

#pragma once

#include <string>

#include "devtools/HiddenInformation.h"
#include "devtools/window/DeveloperCanvas.h"

namespace devtools {

/// Asks for the access code. A wrong one gets no answer at all.
class HiddenInformation::AccessWindow final : public DeveloperCanvas {
public:
    using Success = engine::Delegate<const std::string&>;

    /// `succsesArg` names the scene that was left.
    AccessWindow(std::string password, Success OnSuccses, std::string succsesArg,
                 bool destroyWindowOnSuccses = true);

    void CheckValidPassword() { CheckValidPassword(passwordInput->Value()); }
    void CheckValidPassword(const std::string& content);
    void DestroyWindow() { CanvasObject().DestroyNow(); }
    void LoadFirstScene();

private:
    Success OnSuccses;
    engine::Ref<engine::InputField> passwordInput;
    std::string targetValue;
    bool destroyWindowOnSuccses;
    std::string succsesArg;
};

}  // namespace devtools

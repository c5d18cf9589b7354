#include "navigation/Components.h"

#include "navigation/SceneControls.h"

namespace navigation {

void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Add<GoToSceneButton>("GoToSceneButton");
    registry.Add<SwitchBackToScene>("SwitchBackToScene");
    registry.Add<LoadingIndicator>("LoadingIndicator");
    registry.Add<LoadingPercent>("LoadingPercent");
    registry.Add<LoadingProgressRect>("LoadingProgressRect");
}

}  // namespace navigation

/*
 * Registers the scene and rating components under the text names by which the registry knows them.
 */
#include "navigation/Components.h"

#include "navigation/SceneControls.h"
#include "navigation/rate/RateMeControls.h"

namespace navigation {

void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Add<GoToSceneButton>("GoToSceneButton");
    registry.Add<SwitchBackToScene>("SwitchBackToScene");
    // Their common base, LoadingDisplay, is abstract and so isn't registered itself.
    registry.Add<LoadingIndicator>("LoadingIndicator");
    registry.Add<LoadingPercent>("LoadingPercent");
    registry.Add<LoadingProgressRect>("LoadingProgressRect");

    // These names leave out the RateMePlugin namespace.
    registry.Add<RateMePlugin::PanelScript>("PanelScript");
    registry.Add<RateMePlugin::StarScript>("StarScript");
    registry.Add<RateMePlugin::RateButtonScript>("RateButtonScript");
    registry.Add<RateMePlugin::CloseButton>("CloseButton");
    registry.Add<RateMePlugin::TextScript>("TextScript");
}

}  // namespace navigation

/*
 * Carries out small debugging actions: reporting and switching off an outdated object, logging a
 * press, and wiping the preferences.
 */
#include "devtools/DebugAids.h"

#include "engine/core/Log.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Scene.h"
#include "navigation/SceneLoader.h"

void ZUB::Utility::ObsoletedTemplateComponent::Start() {
    engine::Log::Error("Game object " + Owner().name + " on scene " + engine::SceneDirector::Active().Name() +
                       " are obsoleted: " + comment);
    Owner().SetActive(false);
}

namespace devtools {

void db::DBLG() { engine::Log::Info("press"); }

void resetProfile::Reset() {
    // Wiped before the switch, so that the level scene opens on empty preferences.
    engine::Preferences::DeleteAll();
    navigation::SceneLoader::SwitchToScene(navigation::Scenes::Levels);
}

}  // namespace devtools

/*
 * Registers the screens' component classes under strings equal to their class names, and then
 * passes the same registry to RegisterGarageAndMap, so one call covers both groups. The strings
 * are separate from the classes, so renaming a class leaves its registered name as it was.
 */
#include "screens/Components.h"

#include "screens/ButtonController.h"
#include "screens/map/Components.h"
#include "screens/menu/MenuController.h"
#include "screens/menu/StartAnimations.h"
#include "screens/story/CutScene.h"
#include "screens/story/Tutorial.h"

namespace screens {

void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Add<ButtonController>("ButtonController");
    registry.Add<MenuController>("MenuController");
    registry.Add<MainMenuController>("MainMenuController");
    registry.Add<MenuAnimations>("MenuAnimations");
    registry.Add<StartAnimations>("StartAnimations");
    registry.Add<GoToNextScene>("GoToNextScene");
    registry.Add<VersionLabel>("VersionLabel");
    registry.Add<CutScene>("CutScene");
    registry.Add<Tutorial>("Tutorial");
    RegisterGarageAndMap(registry);
}

}  // namespace screens

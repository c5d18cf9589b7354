/*
 * Enters the prop components in the registry, pairing a text name with the class it stands for.
 */
#include "gameplay/props/Components.h"

#include "gameplay/props/CrashCar.h"
#include "gameplay/props/CrashForest.h"
#include "gameplay/props/MoveCharackter.h"
#include "gameplay/props/Obstacles.h"
#include "gameplay/props/SmallProps.h"
#include "gameplay/props/WoodDestroy.h"

namespace gameplay {

void RegisterProps(engine::ComponentRegistry& registry) {
    // The headers of Barrel and BoxCrush come in through Obstacles.h.
    registry.Add<Barrel>("Barrel");
    // The text is separate from the class name: renaming a class leaves the registered name as it
    // was, while editing the text changes it.
    registry.Add<BoxCrush>("BoxCrush");
    registry.Add<CrashCar>("CrashCar");
    registry.Add<CrashForest>("CrashForest");
    registry.Add<WoodDestroy>("WoodDestroy");
    registry.Add<Obstacles>("Obstacles");
    registry.Add<StaticObstacles>("StaticObstacles");
    registry.Add<MoveCharackter>("MoveCharackter");
    registry.Add<Bonus>("Bonus");
    registry.Add<ballSound>("ballSound");
    registry.Add<fireCollide>("fireCollide");
    registry.Add<AutoDestroy>("AutoDestroy");
    // This class and the three after it, bar none, have no behaviour, yet a template can name them
    // only if they are registered.
    registry.Add<AddFuel>("AddFuel");
    registry.Add<Explosion>("Explosion");
    registry.Add<ParticleEnabledListener>("ParticleEnabledListener");
    registry.Add<SplashController>("SplashController");
}

}  // namespace gameplay

/*
 * Adds the weather component classes to the engine's registry, each under a text name equal to its
 * class name.
 */
#include "weather/Components.h"

#include "weather/scenery/Backdrop.h"
#include "weather/scenery/CloudsControler.h"
#include "weather/scenery/FalloutsController.h"
#include "weather/scenery/Lights.h"
#include "weather/scenery/SkyLights.h"
#include "weather/scenery/ThunderController.h"
#include "weather/sources/WeatherController.h"

namespace weather {

// The strings are written by hand and not derived from the types. Renaming a class leaves its
// string as it was, and whatever looks a component up by name depends on the string.
void RegisterComponents(engine::ComponentRegistry& registry) {
    using namespace WeatherPlugin;
    registry.Add<LocationManager>("LocationManager");
    registry.Add<WeatherController>("WeatherController");
    registry.Add<SkyMount>("SkyMount");
    registry.Add<SkyController>("SkyController");
    registry.Add<SkyAccent>("SkyAccent");
    registry.Add<SunController>("SunController");
    registry.Add<MoonController>("MoonController");
    registry.Add<StarsController>("StarsController");
    // The spelling with one l is the class's own, and the string repeats it letter for letter.
    registry.Add<CloudsControler>("CloudsControler");
    registry.Add<FalloutsController>("FalloutsController");
    registry.Add<ThunderController>("ThunderController");
    registry.Add<SunLightController>("SunLightController");
    registry.Add<ForegroundLightController>("ForegroundLightController");
    registry.Add<TrafficLightsController>("TrafficLightsController");
}

}  // namespace weather

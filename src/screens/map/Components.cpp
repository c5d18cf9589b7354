/*
 * Binds the garage and map component classes to the names they are registered by.
 * RegisterComponents calls this as its last step with its own registry, so these names stand
 * beside those of the other screens and have to differ from them to be told apart.
 */
#include "screens/map/Components.h"

#include "screens/garage/TruckSelectionPanel.h"
#include "screens/map/LevelGarage.h"
#include "screens/map/LevelLayout.h"
#include "screens/map/OlderControls.h"

namespace screens {

void RegisterGarageAndMap(engine::ComponentRegistry& registry) {
    registry.Add<GarageTruck>("GarageTruck");
    registry.Add<TruckSelectionPanel>("TruckSelectionPanel");
    registry.Add<PodiumLift>("PodiumLift");
    registry.Add<Pager>("Pager");
    registry.Add<DragStopStepButton>("DragStopStepButton");
    registry.Add<LevelLayout>("LevelLayout");
    registry.Add<LevelIcon>("LevelIcon");
    registry.Add<LevelIconAnimator>("LevelIconAnimator");
    registry.Add<GiftCar>("GiftCar");
    registry.Add<LevelGarage>("LevelGarage");
    registry.Add<SelectCar>("SelectCar");
    registry.Add<FreeTruckHint>("FreeTruckHint");
    registry.Add<ButtonLevel>("ButtonLevel");
    registry.Add<SelectVehicle>("SelectVehicle");
    registry.Add<SelectVehicleController>("SelectVehicleController");
}

}  // namespace screens

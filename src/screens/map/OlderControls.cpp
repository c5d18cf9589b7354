#include "screens/map/OlderControls.h"

#include "audio/AudioController.h"
#include "framework/utilities/BufferManager.h"

namespace screens {

void SelectVehicle::Describe(engine::Fields& fields) {
    fields("numVehicle", numVehicle);
    fields.Action("Select", [this] { Select(); });
}

void SelectVehicle::Select() const { ZUB::BufferManager::SetVar(ZUB::BufferVars::Vehicle, numVehicle); }

void SelectVehicleController::Start() { audio::AudioControllerBase::PlayMusic("SelectVehicle"); }

}  // namespace screens

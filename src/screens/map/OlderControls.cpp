/*
 * Sets a world button's stars, tint and collider from one number, puts a chosen vehicle's number
 * in the buffer, and starts the vehicle screen's music.
 */
#include "screens/map/OlderControls.h"

#include "audio/AudioController.h"
#include "engine/graphics/Renderers.h"
#include "engine/physics/Collider.h"
#include "framework/utilities/BufferManager.h"
#include "screens/ButtonController.h"

namespace screens {

void ButtonLevel::Describe(engine::Fields& fields) {
    fields("Number", Number);
    fields.Required("stars", stars);
    fields.Required("text", text);
}

void ButtonLevel::InitBtn(int value) const {
    constexpr auto Greyed = engine::Color::Bytes(100, 100, 100);
    // The first level has `Number` 0, so with -1 it keeps its white tint and its collider, and
    // merely shows no stars.
    const bool locked = value == -1 && Number != 0;
    // Of three stars, 2 shows the first two; 4 is out of range and shows none; -1 passes through
    // and also shows none, as no index lies below it.
    const int shown = value <= std::ssize(stars) ? value : 0;
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < shown);

    if (auto* button = Owner().Get<ButtonController>()) button->SetEnabled(false);
    Owner().Require<engine::Collider>().SetEnabled(!locked);
    const engine::Color paint = locked ? Greyed : engine::Color::White();
    Owner().Require<engine::SpriteRenderer>().SetColor(paint);
    text->SetColor(paint);
}

void SelectVehicle::Describe(engine::Fields& fields) {
    fields("numVehicle", numVehicle);
    fields.Action("Select", [this] { Select(); });
}

void SelectVehicle::Select() const { ZUB::BufferManager::SetVar(ZUB::BufferVars::Vehicle, numVehicle); }

void SelectVehicleController::Start() { audio::AudioControllerBase::PlayMusic("SelectVehicle"); }

}  // namespace screens

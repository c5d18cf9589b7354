/*
 * Moves a parked car through its states of damage when the truck hits it. The present state and
 * the contact speed decide whether Suffer runs, which shows the new view, scores, sounds and
 * raises crashCar.
 */
#include "gameplay/props/CrashCar.h"

#include "engine/core/Service.h"
#include "engine/physics/Physics.h"
#include "gameplay/level/PlaygroundController.h"
#include "gameplay/props/PropTools.h"

namespace gameplay {
namespace {

// Contact speeds that must be exceeded.
constexpr float DentSpeed = 4;
constexpr float WreckSpeed = 2;

constexpr float CleanUpSeconds = 4;

}  // namespace

engine::Event<engine::Object&>& CrashCar::crashCar() {
    struct Listeners : engine::Event<engine::Object&> {};
    return engine::Service<Listeners>();
}

void CrashCar::Describe(engine::Fields& fields) {
    fields.Required("arrayCar", arrayCar);
    fields.Required("explosion", explosion);
    fields("countPoints", countPoints);
}

void CrashCar::Start() {
    PreparePropSound("appleSound");
    // Denting and wrecking each score countPoints, so the default of 1 adds 2 to the level's
    // maximum.
    PlaygroundController::Instance()->AddToPileAllPoints(2 * countPoints);
}

void CrashCar::OnCollisionEnter(const engine::Collision& collision) {
    const engine::Object& other = collision.other.Owner();
    if (other.name != "Car" && !IsTruckWheel(other)) return;

    // One contact moves the car one state at most: a hit at speed 10 only dents an intact car, and
    // a later one above 2 wrecks it.
    if (crash == Dented && collision.relativeSpeed > WreckSpeed) {
        Suffer(Wrecked);
    } else if (crash == Intact && collision.relativeSpeed > DentSpeed) {
        Suffer(Dented);
    }
    AfterRealSeconds(*this, CleanUpSeconds, [this] {
        // Contacts that wreck nothing start this timer too, so there may be no copy to destroy.
        if (ob) ob->Destroy();
    });
}

void CrashCar::Show(Damage state) {
    crash = state;
    // The states double as indexes: Dented is 1, so only the second view stays active.
    for (std::size_t view = 0; view < arrayCar.size(); ++view) arrayCar.at(view)->SetActive(view == state);
}

void CrashCar::Suffer(Damage state) {
    Show(state);
    AddPoints(countPoints);
    PlayPropSound("appleSound");
    if (state == Wrecked) ob = explosion.Instantiate(Owner().Position());
    crashCar().Invoke(Owner());
}

}  // namespace gameplay

/*
 * Starts a level, drives the truck through it and can turn it over. Driving is done inside the
 * condition handed to `Session::WaitUntil`, which is checked before each frame, so the controls
 * are set first and the frame then acts on them. The careful driver reads the truck and the
 * physics world, decides afresh on every call, and remembers only its progress and when the spring
 * is rested. It touches the game through the fingers alone, while starting a level and flipping
 * reach into the game directly.
 */
#include "playtest/Driver.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "framework/utilities/BufferManager.h"
#include "gameplay/Layers.h"
#include "gameplay/level/PlaygroundController.h"
#include "gameplay/truck/Vehicle2D.h"
#include "navigation/SceneLoader.h"
#include "playtest/State.h"
#include "progress/LevelConfiguration.h"

namespace playtest {
namespace {

using namespace engine;
using gameplay::Outcome;
using gameplay::PlaygroundController;

constexpr double LoadLimitSeconds = 90;
constexpr double DriveLimitSeconds = 240;
constexpr LayerMask Ground = LayerMask::Of(gameplay::layers::Ground);

// Looked up at every use instead of being kept, so a level that has gone away ends in a `Failure`.
PlaygroundController& Level() {
    if (!PlaygroundController::Instance()) throw Failure("no level is running");
    return *PlaygroundController::Instance();
}

}  // namespace

// Needs a running level, and keeps references into its truck, so it must not outlive that level.
CarefulDriver::CarefulDriver(Fingers& fingers)
    : fingers(fingers),
      truck(Level().SelectedVehicle()),
      head(*truck.Owner().Find("Head")),
      lastProgress(Time::Now()) {}

void CarefulDriver::Steer() {
    const Vec2 position = truck.Owner().Position();
    // Only a gain of more than one unit counts, so rocking on the spot does not pass for progress.
    // The countdown keeps resetting the time, or the truck would start out as stuck.
    if (position.x > farthest + 1 || Level().GetOutcome() == Outcome::Starting) {
        farthest = position.x;
        lastProgress = Time::Now();
    }

    // When stuck: first the spring, then a run-up, and so on in turn.
    const double stuck = std::fmod(Time::Now() - lastProgress, RetrySeconds);
    bool backing = stuck > BackFromSeconds && stuck < BackUntilSeconds;
    bool springing = stuck > SpringAfterSeconds && stuck < BackFromSeconds;
    if (const auto ahead = DistanceToPrize()) {
        // The floor of 1 keeps the division below from meeting zero or a negative speed.
        const float speed = std::max(truck.Speed(), 1.0F);
        // The faster the truck, the earlier the spring: at speed 10 it goes off within 0.8 + 1.6 =
        // 2.4 units of the prize.
        springing |= *ahead < SpringLead + speed * SpringLeadSeconds;
        // Brakes when the truck would arrive before the spring is rested. At speed 10 and 5 units
        // away it arrives in 0.5 seconds; with 1 second of rest left, 0.5 is less than 1.16. Below
        // speed 2 it stops braking for this.
        backing |= speed > 2 && Time::Now() + *ahead / speed < springReady + SpringLeadSeconds;
    }
    springing &= Time::Now() > springReady;
    // Also ends the press: on the next frame the spring is not ready, so the control is let go.
    if (springing) springReady = Time::Now() + SpringRestSeconds;

    const float lean = LeanAgainstLanding();
    Choose({"Gas", "Brake"}, backing ? "Brake" : "Gas");
    Choose({"TiltForward", "TiltBack"}, lean > ToleratedLean    ? "TiltForward"
                                        : lean < -ToleratedLean ? "TiltBack"
                                                                : "");
    fingers.Set("Spring", springing);
}

// An empty `wanted` lets go of both. Repeating a choice every frame costs little, as
// `Fingers::Set` ignores a control already in that state.
void CarefulDriver::Choose(std::initializer_list<const char*> pair, std::string_view wanted) {
    for (const char* control : pair) {
        if (control != wanted) fingers.Set(control, false);
    }
    if (!wanted.empty()) fingers.Set(wanted, true);
}

std::optional<float> CarefulDriver::DistanceToPrize() const {
    constexpr float Sight = 9;
    constexpr float LowestHang = 3.8F;
    constexpr float HighestHang = 8;
    // Boxes that stand still, sorted out before the exact shapes are compared.
    const auto isStillBox = [](const Collider& prop) {
        const bool moving = prop.Body() && !prop.Body()->IsKinematic() && Length(prop.Body()->Velocity()) > 0;
        return !moving && dynamic_cast<const BoxCollider*>(&prop);
    };
    // The circle's centre lies one radius ahead, so it reaches from the eyes to 18 units in front
    // and takes in nothing behind.
    const Vec2 eyes = head.Position();
    std::optional<float> nearest;
    // The nearest is the same in any order.
    for (const Collider* prop : Physics::OverlapCircleInAnyOrder(
             eyes + Vec2{Sight, 0}, Sight, LayerMask::Of(gameplay::layers::Props), isStillBox)) {
        const auto* box = static_cast<const BoxCollider*>(prop);
        // Starts just under the box, so that the ray down does not begin inside it.
        const Vec2 underside{box->Bounds().Center().x, box->Bounds().y - 0.1F};
        const float ahead = underside.x - eyes.x;
        // The ray costs the most, and only matters for a prop that would be the nearest ahead so far.
        const bool nearer = ahead > 0 && (!nearest || ahead < *nearest);
        if (!nearer) continue;
        const auto below = Physics::Raycast(underside, {0, -1}, HighestHang,
                                            {~LayerMask::Of(gameplay::layers::TruckBody).bits});
        // A prop hanging 3 units over what is below is too low to need the spring, and one with
        // nothing within 8 units gives no hit; both are passed over.
        if (below && below->distance > LowestHang) nearest = ahead;
    }
    return nearest;
}

float CarefulDriver::LeanAgainstLanding() const {
    constexpr float Reach = 40;
    constexpr float LookAheadSeconds = 0.25F;
    const RigidBody& body = truck.Rigidbody();
    // The ray slants with the speed: at 10 across it goes half a unit forward for each unit down.
    const auto landing =
        Physics::Raycast(truck.Owner().Position(), {body.Velocity().x / 20, -1}, Reach, Ground);
    // Flat ground has the normal (0, 1) and gives 0; a climb of 45 degrees gives 45. With no
    // ground in reach the aim is level.
    const float slope = landing ? Degrees(std::atan2(-landing->normal.x, landing->normal.y)) : 0;
    // Compares the rotation expected in a quarter of a second with half the slope, and wraps it to
    // between -180 and 180. A rotation of 350 without spin over flat ground is thus a lean of -10,
    // which is tolerated.
    return std::remainder(
        truck.Owner().Rotation() + Degrees(body.AngularVelocity()) * LookAheadSeconds - slope / 2, 360.0F);
}

void StartLevel(Session& session, int number, const std::string& truck) {
    const auto type = ParseEnum<progress::TruckType>(truck);
    if (!type) throw Failure("there is no truck \"" + truck + "\"");
    if (number < 0 || number >= progress::LevelConfiguration::LevelCount)
        throw Failure("there is no such level");

    using navigation::SceneLoader;
    const auto isReady = [] {
        return IsUncovered() && SceneLoader::GetCurrentSceneName() != SceneLoader::zero_scene;
    };
    session.WaitUntil(isReady, LoadLimitSeconds, "the scene before the level");
    // Set ahead of the load, so the choice is in place whenever the level reads it.
    ZUB::BufferManager::SetVar(ZUB::Vars::SelectedTruck, *type);
    progress::LevelConfiguration::At(number).Load();
    session.WaitUntil(IsUncovered, LoadLimitSeconds, "the level");
}

void Drive(Session& session, Fingers& fingers, Driving style) {
    CarefulDriver driver(fingers);
    // Steers as a side effect of being asked, once before each frame. The run's outcome only lifts
    // the fingers; the wait goes on until the level has settled.
    const auto step = [&] {
        const Outcome outcome = Level().GetOutcome();
        if (outcome == Outcome::Finished || outcome == Outcome::Lost) {
            fingers.ReleaseAll();
        } else if (style == Driving::Careful) {
            driver.Steer();
        } else {
            fingers.Set("Gas", true);
        }
        return Level().IsSettled();
    };
    session.WaitUntil(step, DriveLimitSeconds, "the end of the run");
}

void Flip(Session& session) {
    constexpr float Clearance = 3;
    session.WaitUntil([] { return Level().GetOutcome() != Outcome::Starting; }, LoadLimitSeconds,
                      "the countdown");
    Object& truck = Level().SelectedVehicle().Owner();
    // Raised before it is turned, to make room for the roof above the road.
    truck.SetPosition(truck.Position() + Vec3{0, Clearance, 0});
    truck.SetRotation(180);
    session.Frame();
}

}  // namespace playtest

/*
 * Carries the player's commands to the truck's bodies. The input controller stores gas and tilt,
 * passes the gas on each frame and the tilt each physics step, and locks or frees the wheels when
 * the brake state may have changed. The truck's physics step then applies tilt and wheel torque,
 * caps the speed and records it for others to read. TruckBalance adds its own torque only while no
 * tilt is asked for.
 */
#include "gameplay/truck/Vehicle2D.h"

#include "engine/input/Input.h"
#include "gameplay/truck/TuningOverlay.h"

namespace gameplay {

using namespace engine;

void Vehicle2D::Describe(Fields& fields) {
    fields("_truckType", _truckType);
    fields.Required("COM", COM);
    fields("_serviceTransfrom", _serviceTransfrom);
    fields("_backTiltPower", _backTiltPower);
    fields("_forwardTiltPower", _forwardTiltPower);
    fields("torque", torque);
    fields("_maxSpeed", _maxSpeed);
    fields("_coefMaxSpeedInFlight", _coefMaxSpeedInFlight);
    fields("_maxWheelsRotationSpeed", _maxWheelsRotationSpeed);
    fields("_maxAngularVelocity", _maxAngularVelocity);
    fields("tiltPower", tiltPower);
    fields("isCarEditor", isCarEditor);
}

void Vehicle2D::Awake() {
    _rigidbody = Owner().Require<RigidBody>();
    _parts = Owner().Require<Vehicle2DParts>();
    _carService = Owner().Require<CarService>();
    _inputController = Owner().Require<V2DInputController>();
}

void Vehicle2D::Start() {
    if (isCarEditor) Owner().Add<TuningOverlay>();
}

void Vehicle2D::Init() {
    _carService->Init();
    for (RigidBody* body : Owner().GetAllInChildren<RigidBody>()) {
        // Bodies that are kinematic at this moment stay out of the list, so the main body's own
        // velocity is not capped. A second call would add the others again.
        if (!body->IsKinematic()) rigidbodys.emplace_back(body);
    }
    ApplayLimitations();
}

// Copies the values into the bodies, so a later change to the centre of mass or a spin limit
// reaches them only through another call.
void Vehicle2D::ApplayLimitations() const {
    _rigidbody->SetCenterOfMass(COM->LocalPosition());
    _rigidbody->maxAngularVelocity = _maxAngularVelocity;
    for (const auto& wheel : _parts->wheels) wheel->Rigidbody().maxAngularVelocity = _maxWheelsRotationSpeed;
}

void Vehicle2D::StepOnBrake() const {
    for (const auto& wheel : _parts->wheels) wheel->Lock();
}

void Vehicle2D::ReleaseWheels() const {
    for (const auto& wheel : _parts->wheels) wheel->Release();
}

void Vehicle2D::FixedUpdate() {
    // At or above the turning limit no tilt is added, in either direction. Below it the sign picks
    // the strength: a coefficient of -0.5 with a _backTiltPower of 200 adds -100.
    if (std::abs(_rigidbody->AngularVelocity()) < _maxAngularVelocity) {
        _rigidbody->AddTorque((_rotationCoeficient > 0 ? _forwardTiltPower : _backTiltPower) *
                              _rotationCoeficient);
    }
    for (const auto& wheel : _parts->wheels) wheel->SetTorgue(_currentTorgue);
    CalmSpeed();
    _speed = _rigidbody->Velocity().x;
}

void Vehicle2D::CalmSpeed() const {
    // In contact the full speed is allowed; in the air, with the default values, 13 * 0.8 = 10.4.
    const float cap = IsFlight() ? _maxSpeed : _maxSpeed * _coefMaxSpeedInFlight;
    for (const auto& body : rigidbodys) {
        // Moving from zero toward the velocity by at most the cap shortens it and keeps its
        // direction: (15, 20) with a cap of 13 becomes (7.8, 10.4). The checks cover bodies that
        // have gone or turned kinematic since Init.
        if (body && !body->IsKinematic()) body->SetVelocity(MoveTowards(Vec2{0}, body->Velocity(), cap));
    }
}

void V2DInputController::Describe(Fields& fields) {
    fields.Required("wheelF", wheelF);
    fields.Required("wheelB", wheelB);
    fields.Action("Spring", [this] { Spring(); });
}

void V2DInputController::Update() {
    Vehicle().SetTorque(gas);
    // Both edges of the key lead to the same check of the current state, so letting go of space
    // doesn't free a truck that StopCar holds.
    if (Input::WentDown(KeyCode::Space) || Input::WentUp(KeyCode::Space)) ApplyBrakes();
}

void V2DInputController::StopCar(int value) {
    stopped = value == 1;
    ApplyBrakes();
}

void V2DInputController::ApplyBrakes() const {
    if (stopped || Input::IsHeld(KeyCode::Space)) {
        Vehicle().StepOnBrake();
    } else {
        Vehicle().ReleaseWheels();
    }
}

void V2DInputController::Spring() {
    // A wheel's object is scaled to the truck's wheel size.
    constexpr float UsualRadius = 0.62F;
    constexpr float SwollenRadius = 0.9F;
    const auto resize = [this](float radius) {
        wheelF->SetRadius(radius);
        wheelB->SetRadius(radius);
    };
    resize(SwollenRadius);
    // Real time brings the wheels back even if game time is slowed or paused. The lambda is
    // captured by value because this method has returned by then.
    Tween::After(*this, 0.1F, [resize] { resize(UsualRadius); }).RealTime();
}

void TruckBalance::Describe(Fields& fields) {
    fields("righting", righting);
    fields("steadying", steadying);
}

void TruckBalance::FixedUpdate() {
    constexpr float BeyondHelp = 110;  // degrees: a truck that has been turned over stays so
    const auto& truck = Owner().Require<Vehicle2D>();
    // Brings the angle into -180 to 180, so 350 counts as a lean of -10 and is righted the short
    // way.
    const float lean = std::remainder(Owner().Rotation(), 360.0F);
    if (truck.IsTilting() || std::abs(lean) > BeyondHelp) return;
    // With righting 100 and steadying 10, a lean of 30 degrees while turning at 0.5 gives about
    // -52.4 - 5 = -57.4. The second term damps the swing, so the truck doesn't keep rocking past
    // level.
    truck.Rigidbody().AddTorque(-righting * Radians(lean) - steadying * truck.Rigidbody().AngularVelocity());
}

}  // namespace gameplay

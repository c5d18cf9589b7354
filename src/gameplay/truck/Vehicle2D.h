#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "gameplay/truck/CarService.h"
#include "gameplay/truck/Wheel2D.h"
#include "progress/TruckType.h"

namespace gameplay {

class V2DInputController;

/// A truck's main body: it tilts, drives and brakes the wheels, and caps their speed.
class Vehicle2D final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;

    /// Once, while the main body is kinematic.
    void Init();
    void ApplayLimitations() const;

    void SetTorque(float power) { _currentTorgue = torque * power; }
    /// Positive lifts the nose.
    void SetTilt(float power) { _rotationCoeficient = power; }
    bool IsTilting() const { return _rotationCoeficient != 0; }
    void StepOnBrake() const;
    void ReleaseWheels() const;

    /// Despite its name, true while the truck touches something, by the last contact event.
    bool IsFlight() const { return GetCarService().GetCollisionAll(); }
    void SetCollisionWheel(bool value) const { GetCarService().SetCollision(value); }

    V2DInputController& InputController() const { return *_inputController; }
    engine::RigidBody& Rigidbody() const { return *_rigidbody; }
    CarService& GetCarService() const { return *_carService; }
    progress::TruckType TruckType() const { return _truckType; }
    float MaxSpeed() const { return _maxSpeed; }
    float MaxWheelsRotationSpeed() const { return _maxWheelsRotationSpeed; }
    engine::Object* ServiceTransfrom() const { return _serviceTransfrom.Get(); }
    /// Along x, as of the last physics step.
    float Speed() const { return _speed; }

private:
    friend class TuningOverlay;

    void Awake() override;
    void FixedUpdate() override;
    void CalmSpeed() const;

    progress::TruckType _truckType{};
    engine::Ref<engine::Object> COM;
    engine::Ref<engine::Object> _serviceTransfrom;
    float _backTiltPower = 0;
    float _forwardTiltPower = 0;
    float torque = 0;
    float _maxSpeed = 13;
    float _coefMaxSpeedInFlight = 0.8F;
    float _maxWheelsRotationSpeed = 40;
    float _maxAngularVelocity = 2;
    /// Only the tuning overlay shows it.
    float tiltPower = 0;
    bool isCarEditor = false;

    float _rotationCoeficient = 0;
    float _currentTorgue = 0;
    float _speed = 0;
    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Ref<Vehicle2DParts> _parts;
    engine::Ref<CarService> _carService;
    engine::Ref<V2DInputController> _inputController;
    /// Those whose speed is capped.
    std::vector<engine::Ref<engine::RigidBody>> rigidbodys;
};

/// Turns the level's gas and tilt, and the space key, into the truck's commands.
class V2DInputController final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    int Order() const override { return -5; }

    void Gas(float value) { gas = value; }
    float Gasss() const { return gas; }
    void RotationCar(float value) { rotation = value; }
    /// 1 brakes; anything else releases.
    void StopCar(int value);
    /// A hop, by swelling the wheels for a moment.
    void Spring();

private:
    void FixedUpdate() override { Vehicle().SetTilt(-rotation); }
    void Update() override;
    Vehicle2D& Vehicle() const { return Owner().Require<Vehicle2D>(); }
    void ApplyBrakes() const;

    engine::Ref<engine::CircleCollider> wheelF;
    engine::Ref<engine::CircleCollider> wheelB;
    float gas = 0;
    float rotation = 0;
    bool stopped = false;
};

/// Keeps a truck that is left alone on an even keel, so that it lands on its wheels.
class TruckBalance final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void FixedUpdate() override;

    /// Torque per radian of lean, and per radian a second of turning.
    float righting = 0;
    float steadying = 0;
};

}  // namespace gameplay

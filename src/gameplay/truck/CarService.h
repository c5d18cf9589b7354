#pragma once

#include <vector>

#include "audio/AudioController.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Renderers.h"
#include "engine/physics/Collider.h"

namespace gameplay {

class AngarCamera;
class Vehicle2D;

/// Throws dirt from a spinning wheel, and tells the truck and the camera what the wheel touches.
class WheelEfects final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    void Init();

private:
    void FixedUpdate() override;
    void Direction();
    void SetOnGround(bool value);

    engine::Ref<engine::ParticleSystem> part;
    engine::Ref<Vehicle2D> carV;
    engine::Ref<engine::RigidBody> caRig;
    engine::Ref<AngarCamera> carCamera;
    /// The spin that is expected for each unit of the truck's speed.
    float _koefSpeed = 0;
    bool colision = false;
};

/// A truck's engine sound, contact flag and suspension lines.
class CarService final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& /*collision*/) override { isCollisionAll = false; }
    void OnDestroy() override { StopMotor(); }

    void Init();
    void StopMotor() const { _engineSound.Stop(); }

    /// It follows the last contact event of the body or a wheel.
    bool GetCollisionAll() const { return isCollisionAll; }
    void SetCollision(bool value) { isCollisionAll = value; }
    engine::Object* GetCenterPoint() const { return centerPoint.Get(); }

private:
    using Lines = std::vector<engine::Ref<engine::LineRenderer>>;

    void FixedUpdate() override;
    void Update() override;

    engine::Ref<engine::RigidBody> W_b;
    engine::Ref<engine::RigidBody> W_f;
    Lines _forwardDumpersRenderers;
    Lines _backDumpersRenderers;
    engine::Ref<WheelEfects> wheelFXBack;
    engine::Ref<WheelEfects> wheelFXForward;
    engine::Ref<engine::Object> centerPoint;
    std::string engineSoundName;
    /// Its engine's pitch never changes.
    bool trailer = false;
    /// Wheel spin for each unit of pitch.
    float k = 100;

    bool isCollisionAll = false;
    audio::PlayingSound _engineSound;
};

}  // namespace gameplay

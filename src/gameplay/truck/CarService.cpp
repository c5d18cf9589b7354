/*
 * Turns the truck's contacts and the spin of its wheels into dirt, engine sound and drawn
 * suspension lines. CarService::Init has to run after the truck's speed limits are set, because it
 * makes both wheel effects work out their spin ratio from them before it starts the sound. Wheel
 * contacts go through the truck to the same flag that the body's own contacts set, so the latest
 * event decides it. From then on physics steps set the dirt and the pitch, and frames move the
 * lines.
 */
#include "gameplay/truck/CarService.h"

#include "gameplay/Layers.h"
#include "gameplay/camera/AngarCamera.h"
#include "gameplay/truck/Vehicle2D.h"

namespace gameplay {

using namespace engine;

void WheelEfects::Describe(Fields& fields) {
    fields.Required("part", part);
    fields.Required("carV", carV);
    fields.Required("caRig", caRig);
    fields("carCamera", carCamera);
}

void WheelEfects::Init() {
    colision = false;
    // With limits of 40 for the spin and 13 for the speed this is about 3.08, so at speed 6.5 a
    // wheel is expected to spin at 20.
    _koefSpeed = carV->MaxWheelsRotationSpeed() / carV->MaxSpeed();
}

void WheelEfects::OnCollisionEnter(const Collision& collision) {
    const int layer = collision.other.Owner().Layer();
    if (layer != layers::Props) carV->SetCollisionWheel(true);
    if (layer == layers::Ground) SetOnGround(true);
}

void WheelEfects::OnCollisionExit(const Collision& collision) {
    carV->SetCollisionWheel(false);
    if (collision.other.Owner().Layer() == layers::Ground) SetOnGround(false);
}

void WheelEfects::SetOnGround(bool value) {
    colision = value;
    // The camera is optional, so a truck without one still throws dirt.
    if (carCamera) carCamera->CarIsGround(value);
}

void WheelEfects::Direction() {
    constexpr float Forwards = 31.6F;
    constexpr float Backwards = 146.4F;
    // Below this spin the emitter keeps its last direction, so a nearly still wheel doesn't flip
    // it back and forth.
    if (std::abs(caRig->AngularVelocity()) > 1)
        part->Owner().SetLocalRotation(caRig->AngularVelocity() > 0 ? Forwards : Backwards);
}

void WheelEfects::FixedUpdate() {
    constexpr float LeastSlip = 0.25F;
    constexpr float RatePerSlip = 50;
    constexpr float MostRate = 330;
    Direction();
    // The floor keeps the division below finite while the truck stands still.
    const float expected = std::max(std::abs(carV->Speed() * _koefSpeed), 1e-3F);
    const float slip = std::abs(caRig->AngularVelocity()) / expected;
    const bool throwing = colision && carV->InputController().Gasss() != 0 && slip > LeastSlip;
    // A wheel at twice its expected spin has a slip of 2 and throws 100; the cap is reached at a
    // slip of 6.6.
    part->rate = throwing ? std::min(RatePerSlip * slip, MostRate) : 0;
}

void CarService::Describe(Fields& fields) {
    fields.Required("W_b", W_b);
    fields.Required("W_f", W_f);
    fields.Required("wheelFXBack", wheelFXBack);
    fields.Required("wheelFXForward", wheelFXForward);
    fields("_forwardDumpersRenderers", _forwardDumpersRenderers);
    fields("_backDumpersRenderers", _backDumpersRenderers);
    fields("centerPoint", centerPoint);
    fields("engineSoundName", engineSoundName);
    fields("trailer", trailer);
    fields("k", k);
}

void CarService::Init() {
    wheelFXBack->Init();
    wheelFXForward->Init();
    _engineSound = audio::AudioController::PlaySound(engineSoundName, audio::StreamGroup::FX, 0.25F, true);
}

void CarService::OnCollisionEnter(const Collision& collision) {
    if (collision.other.Owner().Layer() != layers::Props) isCollisionAll = true;
}

void CarService::FixedUpdate() {
    constexpr float PitchFall = 0.05F;
    if (trailer || !_engineSound.IsPlaying()) return;
    if (Owner().Require<V2DInputController>().Gasss() != 0) {
        // The faster wheel sets the pitch: a spin of 40 with k at 100 gives 1.4.
        _engineSound.Pitch(1 +
                           std::max(std::abs(W_b->AngularVelocity()), std::abs(W_f->AngularVelocity())) / k);
    } else if (_engineSound.Pitch() >= 1) {
        // The pitch sinks a little each step without gas and comes to rest just under 1, no lower
        // than 0.95.
        _engineSound.Pitch(_engineSound.Pitch() - PitchFall);
    }
}

void CarService::Update() {
    for (const auto& line : _forwardDumpersRenderers)
        line->points = {line->Owner().Position(), W_f->Owner().Position()};
    for (const auto& line : _backDumpersRenderers)
        line->points = {line->Owner().Position(), W_b->Owner().Position()};
}

}  // namespace gameplay

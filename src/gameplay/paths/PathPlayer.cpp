/*
 * Replays a recorded path on a truck. SetPath stores the path and holds the body kinematic at the
 * first step; Play frees it, and each physics step then copies one recorded step to currentOfp and
 * shows it. Running out of steps ends the replay and brakes the truck.
 */
#include "gameplay/paths/PathPlayer.h"

#include "engine/physics/RigidBody.h"
#include "gameplay/truck/Vehicle2D.h"

namespace PathRecord {

void PathPlayer::SetPath(RecordedPathParams params) {
    recordedPathParams = std::move(params);
    currentIndex = 0;
    Owner().Require<engine::RigidBody>().SetKinematic(true);
    const auto first = recordedPathParams.GetOneFrameParam(0, [this] { SetPlayingNow(false); });
    if (!first) return;
    Apply(*first);
    ShowCurrentStep();
}

void PathPlayer::Play() {
    Owner().Require<engine::RigidBody>().SetKinematic(false);
    // With an empty path this goes straight to braking.
    SetPlayingNow(!recordedPathParams.list_OneFrameParams.params_.empty());
}

void PathPlayer::SetPlayingNow(bool value) {
    isPlaying = value;
    if (!isPlaying) Owner().Require<gameplay::Vehicle2D>().StepOnBrake();
}

void PathPlayer::FixedUpdate() {
    if (!isPlaying) return;
    if (const auto next = recordedPathParams.GetNextFrameParam(currentIndex)) {
        ++currentIndex;
        Apply(*next);
    } else {
        SetPlayingNow(false);
    }
    // On the step that finds the path finished, currentOfp is unchanged, so the last pose is shown
    // again.
    ShowCurrentStep();
}

void PathPlayer::ShowCurrentStep() {
    Owner().SetPosition(engine::Vec3{currentOfp.pos(), 0});
    Owner().SetLocalRotation(currentOfp.rot());
    Owner().Require<engine::RigidBody>().SetVelocity(currentOfp.vel());
}

}  // namespace PathRecord

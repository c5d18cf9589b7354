#pragma once

#include "engine/physics/Collider.h"
#include "gameplay/Layers.h"
#include "gameplay/level/PlaygroundController.h"

namespace gameplay {

/// Where the track starts and finishes.
class ManagerTracks_ final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("Start", StartMarker);
        fields.Required("Finish", FinishMarker);
    }

    engine::Ref<engine::Object> StartMarker;
    engine::Ref<engine::Object> FinishMarker;
};

/// The driver's head: the run is lost when it meets anything but a prop.
class HeadGrobbin final : public engine::Component {
public:
    void OnCollisionEnter(const engine::Collision& collision) override {
        const int layer = collision.other.Owner().Layer();
        if (layer == layers::Props || layer == layers::TruckBody || layer == layers::HeavyProps) return;
        PlaygroundController::Instance()->GameOver();
    }
};

/// For a button that leads on to the next level.
class NextLevel final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Action("Next_Level", &Next_Level); }

    static void Next_Level() { PlaygroundController::Instance()->NextLevel(); }
};

}  // namespace gameplay

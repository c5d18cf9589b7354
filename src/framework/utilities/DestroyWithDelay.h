#pragma once

#include "engine/scene/Component.h"

namespace ZUB {

/// Destroys its object some time after an event that is bound to `OnStart`.
class DestroyWithDelay final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields("seconds", seconds);
        fields.Action("OnStart", [this] { OnStart(); });
    }

    void OnStart() const { Owner().Destroy(seconds); }

private:
    float seconds = 3;
};

}  // namespace ZUB

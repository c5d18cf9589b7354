#pragma once

#include "gameplay/props/Barrel.h"
#include "gameplay/props/BoxCrush.h"

namespace gameplay {

enum class ObstaclesNum { barrel, box };

/// A slot that holds one barrel or one crate.
class Obstacles final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void InitObstacles();
    /// Shows or hides what it holds.
    void Enabled(bool value);
    bool Initian() const { return initian; }

private:
    ObstaclesNum type = ObstaclesNum::barrel;
    engine::Ref<Barrel> barrelObject;
    engine::Ref<BoxCrush> BoxObject;
    bool initian = false;
};

/// An obstacle that settles on the ground for a second at most, and then never moves again.
class StaticObstacles final : public engine::Component {
public:
    void Start() override;

private:
    engine::Routine Settle();
    void Freeze();

    /// Frozen.
    bool stat = false;
};

}  // namespace gameplay

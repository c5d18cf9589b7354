#pragma once

#include "screens/story/Actor.h"

namespace screens {

/// The spoken lesson: a toy car shows what each control does while a finger points at it. It runs through
/// its five stages without waiting for the player, and ends on the level map.
class Tutorial final : public engine::Component {
public:
    /// Stored once the lesson has begun.
    static constexpr std::string_view SeenKey = "Tutorial";

    /// Null outside its scene.
    static Tutorial* instance();

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Start() override;

    /// Stages count from 1; any other number does nothing.
    void PlayTutorial(int st);
    void NextStage() { PlayTutorial(++stage); }
    void TOuchUser();
    /// 1 leads to the map a second later.
    void FinalAction(int done);
    void StopSoundAndMoveAnim() const;

private:
    void WalkIn();
    void ShowGas();
    void ShowBrake();
    void ShowTilt();
    void ShowSpring();

    /// Pibbet says a line; at its end he rests, and the control clicks.
    void Explain(std::string_view line);
    void Say(std::string_view line, std::function<void()> atEnd);
    engine::Tween DriveTo(float x, float seconds);
    void PointAt(const engine::Object& control, engine::Vec2 offset) const;
    void After(float seconds, std::function<void()> call, bool realTime = false);

    engine::Ref<engine::Colored> SkipButton;
    engine::Ref<engine::Object> Gas, Brake, Up, Control;
    Actor Finger, objPibbet, _objToyCar;
    int stage = 1;
};

}  // namespace screens

#pragma once

#include <array>

#include "engine/timeline/TimelinePlayer.h"
#include "screens/story/Actor.h"

namespace screens {

/// The main menu: it brings the four friends running in, keeps them busy with one timeline after another,
/// and sees the play button off.
class MenuController final : public engine::Component {
public:
    /// Null outside its scene.
    static MenuController* Instance();

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Start() override;

    void OnButtonPlay();
    /// The button stops taking presses, and after `delay` flies towards the player and is gone.
    static void DeactiveButon(engine::Object& button, float delay);
    /// The way back, which ends with a "poof".
    static void AnimationDown(engine::Object& button, float delay);
    /// Whether the play button takes presses.
    void onCollider(bool value) const;
    /// The question is asked by `QuitMenu`.
    void ShowExitDialogue() {}

    void AppearanceCharacters() const;
    /// Never the same twice in a row.
    int RandomTimeLines();
    engine::Routine TimeLinesController();

    // Left from the older save format: `SaveAndLoadProgress` does this work now.
    static void EarnStar(int numLevel, std::string_view name);
    static void EarnMedal(int numLevel, std::string_view name);
    static void MarkLevelCompleted(int numLevel);
    static void LoadProgress(int /*numLevel*/, int /*stars*/) {}

    /// The play button has been pressed.
    bool Play = false;

private:
    Actor MenuAnimation;
    engine::Ref<engine::Object> buttonPlay;
    std::array<engine::Ref<engine::TimelinePlayer>, 3> MMenuTimeLine;
    Actor objPibbet, objLunetta, objDrusko, objWendle;
    /// Where Drusko, Wendle, Pibbet and Lunetta run to.
    std::array<engine::Ref<engine::Object>, 4> pCharacters;
    /// The timeline played last.
    int _randomSave = 1;
};

/// Leaves the menu: for the story on the first run, and for the garage after that.
class GoToNextScene final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Action("CheckWhatNextScene", &CheckWhatNextScene);
    }
    static void CheckWhatNextScene();
};

/// A plainer menu, which only starts its music.
class MainMenuController final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("BackMusic", BackMusic); }
    void Start() override;

private:
    std::string BackMusic = "GameBackground";
};

/// Writes the game's version into its text.
class VersionLabel final : public engine::Component {
public:
    void Start() override;
};

/// Marks the object that runs the menu's animations.
class MenuAnimations final : public engine::Component {};

}  // namespace screens

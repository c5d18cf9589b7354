#pragma once

#include "engine/ui/Graphics.h"

namespace gameplay {

/// The points label and the countdown.
class Interface final : public engine::Component {
public:
    static engine::Ref<Interface>& Instance();

    void Describe(engine::Fields& fields) override;
    void Awake() override { Instance() = this; }

    void Init() const { TextPoints("0"); }
    const std::string& TextPoints() const { return textPoints->text; }
    void TextPoints(std::string text) const { textPoints->text = std::move(text); }

    /// 3, 2, 1, GO: a second each.
    void StartGameSignal(const engine::Action& onStartSignalEnd) { ShowSignal(0, onStartSignalEnd); }

private:
    void ShowSignal(std::size_t step, const engine::Action& onEnd);

    engine::Ref<engine::Object> textStartGO;
    engine::Ref<engine::Text> textStart;
    engine::Ref<engine::Text> textPoints;
    /// For a scene that has a voice of its own.
    bool silent = false;
};

/// Holds the speedometer's needle.
class Spedometr final : public engine::Component {
public:
    static engine::Ref<Spedometr>& Inctance();

    void Describe(engine::Fields& fields) override { fields.Required("Speed", Speed); }
    void Awake() override { Inctance() = this; }

    engine::Ref<engine::Object> Speed;
};

/// Tavvik, who comes in to cheer at the finish.
class Finish final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("objTavvik", objTavvik); }

    void goToPosition() const;

private:
    engine::Ref<engine::Object> objTavvik;
};

/// Shows the picture of the truck that the current level wins.
class GiftTruckPicture final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("pictures", pictures); }
    void OnEnable() override;

private:
    /// By the truck type's name.
    std::map<std::string, engine::Sprite> pictures;
};

}  // namespace gameplay

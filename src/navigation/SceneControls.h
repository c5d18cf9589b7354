#pragma once

#include "engine/input/Input.h"
#include "framework/ui/Clicks.h"
#include "navigation/Scenes.h"

namespace navigation {

class GoToSceneButton final : public ZUB::PointerClickBase {
public:
    void Describe(engine::Fields& fields) override;

private:
    void Click(const engine::PointerEvent& eventData) override;

    /// A scene's name; it wins over `target`.
    std::string safeTarget;
    bool resetGameMode = false;
    Scenes target = Scenes::None;
};

/// Leads to a scene on Escape, the device's back key.
class SwitchBackToScene final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void Action() const;

private:
    void ProcessKey(engine::KeyCode key) const;

    /// It wins over `target_scene`.
    std::string sceneName;
    Scenes target_scene = Scenes::None;
};

/// Base of what shows the load progress while it is enabled.
class LoadingDisplay : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    virtual void Reset() { OnLoadProgressChange(0); }
    virtual void OnLoadProgressChange(float progress) = 0;
};

class LoadingIndicator final : public LoadingDisplay {
    void OnLoadProgressChange(float progress) override {
        Owner().Require<engine::Image>().SetFillAmount(progress);
    }
};

class LoadingPercent final : public LoadingDisplay {
    void Reset() override { Owner().Require<engine::Text>().text.clear(); }
    void OnLoadProgressChange(float progress) override;
};

class LoadingProgressRect final : public LoadingDisplay {
    void OnLoadProgressChange(float progress) override;
};

}  // namespace navigation

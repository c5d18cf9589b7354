#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameDefinition.h"
#include "engine/device/TemporaryFolder.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

/// Runs the real game without a window, on a virtual clock, in a fresh data folder. Change `game` and
/// `options`, then launch. The test fails if an error is logged that it did not take.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;
    void TearDown() override;

    /// The game as it ships: start-up hooks, "InitScene", and on to the menu as frames pass.
    void Launch();
    /// Every component and scene, but no start-up hooks, in an empty first scene.
    void LaunchBare();
    /// The same, with the given JSON list of objects in the first scene, and one frame run.
    void LaunchBare(std::string_view objects);
    /// The files stay for the next launch.
    void Quit();

    void Frames(int count = 1);
    void Seconds(double seconds);
    /// Runs frames until the condition holds; false when it still does not after that much real time.
    [[nodiscard]] bool Until(const std::function<bool()>& condition, double seconds = 30);

    /// A whole tap through the real touch path, at a pixel or on the middle of an active object.
    void TapAt(engine::Vec2 pixel);
    void Tap(std::string_view name);
    void Press(engine::KeyCode key);

    /// A resource that stands before the shipped one of that path.
    void WriteResource(std::string_view path, std::string_view content) const;
    /// Adds a scene to the build, or replaces it, with a JSON list of objects.
    void AddScene(const std::string& name, std::string_view objects = "[]");
    /// Leaves only what `WriteResource` writes.
    void HideShippedResources();

    /// The active object of that name. Throws when there is none.
    static engine::Object& Find(std::string_view name);

    /// How many lines of any level contain the text.
    int Logged(std::string_view text) const;
    /// How many errors contain the text; those no longer fail the test.
    int TakeErrors(std::string_view text);

    std::shared_ptr<engine::GameDefinition> game;
    engine::LaunchOptions options;
    double frameSeconds = 1.0 / 60;

private:
    engine::TemporaryFolder folder;
    mutable std::mutex logMutex;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    std::unique_ptr<engine::Application> application;
};

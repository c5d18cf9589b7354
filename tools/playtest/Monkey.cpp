/*
 * Plays at random: it draws a deed, carries it out through the input system, rests, and then
 * checks that the game is not stuck. All choices come from one generator owned by the caller, so
 * adding, removing or reordering a draw changes everything that follows for the same seed. Every
 * deed passes its time through `Pass`, which runs the frames and brings back a game that has quit.
 */
#include "playtest/Monkey.h"

#include <array>

#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "framework/hubs/AdsInterop.h"
#include "framework/services/PauseManager.h"
#include "playtest/Fingers.h"
#include "playtest/State.h"

namespace playtest {
namespace {

using engine::Input;
using engine::KeyCode;
using engine::Vec2;

/// Longer than any scene change, with its downloads, may take.
constexpr double StuckSeconds = 60;
/// Clear of the numbers that a script's own fingers count through.
constexpr int FirstFinger = 1'000'000;

class Monkey {
public:
    Monkey(Session& session, std::mt19937_64& random)
        : session(session), random(random), lastFree(session.Elapsed()) {}

    void Act() {
        struct Deed {
            double share;
            void (Monkey::*carryOut)();
        };
        constexpr std::array Deeds{
            Deed{0.45, &Monkey::TapControl},         Deed{0.20, &Monkey::TapAnywhere},
            Deed{0.12, &Monkey::ToggleSecondFinger}, Deed{0.10, &Monkey::Drag},
            Deed{0.10, &Monkey::PressKey},           Deed{0.03, &Monkey::VisitBackground},
        };
        // The shares are taken off one by one until the draw falls below zero. A draw of 0.70 goes
        // to 0.25, 0.05 and then -0.07, so the third deed, the second finger, is chosen.
        double draw = Chance();
        for (const auto& [share, carryOut] : Deeds) {
            draw -= share;
            if (draw >= 0) continue;
            (this->*carryOut)();
            break;
        }
        // Also gives the game the frame in which it sees a lift or release that ended the deed.
        Pass(Chance() * LongestRest);
        CheckProgress();
    }

private:
    static constexpr double LongestRest = 0.5;
    static constexpr double LongestKeyPress = 1.5;

    double Chance() { return std::generate_canonical<double, 32>(random); }
    // Braces fix the order, so the first draw is the width and the second the height.
    Vec2 Anywhere() { return Vec2{Chance(), Chance()} * engine::Screen::Size(); }

    Vec2 OnAControl() {
        const std::vector<Vec2> controls = LocateAll();
        // With nothing to press it falls back to any point, which also avoids a remainder by zero.
        return controls.empty() ? Anywhere() : controls[random() % controls.size()];
    }

    /// A frame at least. A game that quits meanwhile is launched again.
    void Pass(double seconds = 0) {
        // Elapsed time runs on across launches, so a relaunch does not upset the end. A quit with
        // a status other than zero does not get that far, as `Frame` throws.
        const double end = session.Elapsed() + seconds;
        while (true) {
            session.Frame();
            if (session.HasQuit()) session.Launch();
            if (session.Elapsed() >= end) return;
        }
    }

    // Holds the finger down for `frames` frames and reaches `to` after the last. The lift follows
    // without a frame of its own.
    void Touch(Vec2 from, Vec2 to, int frames) {
        Input::PressFinger(FirstFinger, from);
        for (int frame = 1; frame <= frames; ++frame) {
            Pass();
            Input::MoveFinger(FirstFinger,
                              engine::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        }
        Input::LiftFinger(FirstFinger);
    }

    void Tap(Vec2 pixel) { Touch(pixel, pixel, 1); }
    void TapControl() { Tap(OnAControl()); }
    void TapAnywhere() { Tap(Anywhere()); }

    void Drag() {
        constexpr int Frames = 10;
        // Drawn in a statement of its own, because C++ leaves the order of a call's arguments open
        // and the two points could swap.
        const Vec2 from = Anywhere();
        Touch(from, Anywhere(), Frames);
    }

    // The finger stays down over the deeds that follow, so they run as touches with two fingers
    // until the next toggle.
    void ToggleSecondFinger() {
        secondIsDown = !secondIsDown;
        if (secondIsDown) {
            Input::PressFinger(FirstFinger + 1, OnAControl());
        } else {
            Input::LiftFinger(FirstFinger + 1);
        }
    }

    void PressKey() {
        using enum KeyCode;
        constexpr std::array Keys{Escape, Enter, Space, Up, Down, Left, Right, Right, Backspace};
        const KeyCode key = Keys.at(random() % Keys.size());
        Input::PressKey(key);
        Pass(Chance() * LongestKeyPress);
        Input::ReleaseKey(key);
    }

    void VisitBackground() {
        engine::Application::Current().SetInBackground(true);
        // Frames go on in the background, for up to a second.
        Pass(Chance());
        engine::Application::Current().SetInBackground(false);
    }

    /// Whatever holds the game up must go away by itself or offer something to press.
    void CheckProgress() {
        // A full-screen ad covers the game too, but does not count as stuck.
        const bool isCovered = !IsUncovered() && !ZUB::AdsInterop::IsFullScreenShown();
        const bool isHeld = ZUB::PauseManager::IsPaused() && LocateAll().empty();
        // Both kinds of trouble share this time, so going from a fade straight into a dead pause
        // does not start it over. If the game was last free at 100 seconds, the first check from
        // 160 on fails.
        if (!isCovered && !isHeld) lastFree = session.Elapsed();
        if (session.Elapsed() - lastFree < StuckSeconds) return;
        throw Failure(isCovered ? "the game is stuck behind a fade" : "the game is stuck in a pause");
    }

    Session& session;
    std::mt19937_64& random;
    double lastFree;
    bool secondIsDown = false;
};

}  // namespace

void RunMonkey(Session& session, std::mt19937_64& random, double seconds) {
    Monkey monkey(session, random);
    // The time is looked at between deeds, so the last one may run over.
    for (const double end = session.Elapsed() + seconds; session.Elapsed() < end;) monkey.Act();
    // Lifts the second finger if the last toggle left it down.
    Input::CancelAll();
}

}  // namespace playtest

/*
 * Reads a playtest script a line at a time and turns every command line into a call on the
 * session, the fingers, the driver or the monkey. A table pairs the command words with member
 * functions, so looking up, checking for an argument and calling are the same for all of them. One
 * interpreter lives for the whole script, which lets a control held on one line be released on a
 * later one. Problems travel up as exceptions, and the loop over the lines adds the place where
 * they arose.
 */
#include "playtest/Commands.h"

#include <array>
#include <cstdio>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Window.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "playtest/Driver.h"
#include "playtest/Fingers.h"
#include "playtest/Monkey.h"
#include "playtest/State.h"

namespace playtest {
namespace {

using engine::Input;
using Text = const std::string&;

// Counted in the session's own seconds, which grow with the frames that are run, not by a clock on
// the wall.
constexpr double WaitLimitSeconds = 90;

/// The first word, and the rest.
std::pair<std::string, std::string> CutWord(std::string_view text) {
    // With no blank in the text the search gives `npos`, which the minimum turns into the size, so
    // the rest comes out empty instead of `substr` throwing. "drag 0.2 0 Play" gives "drag" and
    // "0.2 0 Play".
    const std::size_t end = std::min(text.find_first_of(" \t"), text.size());
    return {std::string(text.substr(0, end)), std::string(engine::Trim(text.substr(end)))};
}

template <class Number>
Number ToNumber(Text text) {
    const auto number = engine::ParseNumber<Number>(text);
    // Infinity and NaN are refused here because later checks would miss them: NaN is not below
    // zero, and a wait for infinity would not end.
    if (!number || !std::isfinite(static_cast<double>(*number)))
        throw Failure("\"" + text + "\" is not a number");
    return *number;
}

double ToSeconds(Text text) {
    const auto seconds = ToNumber<double>(text);
    if (seconds < 0) throw Failure("a time cannot be negative");
    return seconds;
}

/// The lines that a script may hold.
class Interpreter {
public:
    explicit Interpreter(Session& session)
        : session(session), fingers(session), random(engine::Application::Current().Options().seed) {}

    void Run(std::string_view line) {
        struct Command {
            std::string_view word;
            /// Empty for a command that takes nothing.
            std::string_view argument;
            // All commands share this signature, so those that take nothing still receive an empty
            // text.
            void (Interpreter::*run)(Text);
        };
        static constexpr std::array Commands{
            Command{"wait", "SECONDS", &Interpreter::Wait},
            Command{"wait-scene", "NAME", &Interpreter::WaitScene},
            Command{"wait-until", "CONDITION", &Interpreter::WaitUntil},
            Command{"expect", "CONDITION", &Interpreter::Expect},
            Command{"tap", "NAME", &Interpreter::Tap},
            Command{"hold", "NAME", &Interpreter::Hold},
            Command{"release", "NAME", &Interpreter::Release},
            Command{"drag", "DX DY NAME", &Interpreter::Drag},
            Command{"key", "NAME", &Interpreter::Key},
            Command{"type", "TEXT", &Interpreter::Type},
            Command{"level", "N TRUCK", &Interpreter::Level},
            Command{"drive", "gas or careful", &Interpreter::DriveOn},
            Command{"flip", "", &Interpreter::FlipTruck},
            Command{"network", "on or off", &Interpreter::Network},
            Command{"log-error", "TEXT", &Interpreter::LogError},
            Command{"monkey", "SECONDS", &Interpreter::Monkey},
            Command{"background", "", &Interpreter::Background},
            Command{"foreground", "", &Interpreter::Foreground},
            Command{"relaunch", "", &Interpreter::Relaunch},
            Command{"skip-hours", "HOURS", &Interpreter::SkipHours},
            Command{"shot", "FILE", &Interpreter::Shot},
            Command{"window-shot", "FILE", &Interpreter::WindowShot},
            Command{"state", "", &Interpreter::State},
        };
        const auto [word, rest] = CutWord(line);
        const auto* command = std::ranges::find(Commands, word, &Command::word);
        if (command == Commands.end()) throw Failure("unknown command");
        // The two must agree: both empty or both filled. A bare "tap" fails with "takes NAME", and
        // "flip now" fails with "takes nothing".
        if (rest.empty() != command->argument.empty()) {
            throw Failure(fmt::format("\"{}\" takes {}", word, rest.empty() ? command->argument : "nothing"));
        }
        (this->*command->run)(rest);
    }

private:
    void Wait(Text seconds) { session.Wait(ToSeconds(seconds)); }

    void WaitScene(Text name) {
        // The name alone is not enough, since a scene can be active while it is still covered.
        const auto isShown = [&] { return engine::SceneDirector::Active().Name() == name && IsUncovered(); };
        session.WaitUntil(isShown, WaitLimitSeconds, "the scene");
    }

    void WaitUntil(Text condition) {
        // The state is gathered anew at every check, because a frame has run since the last one.
        session.WaitUntil([&] { return Holds(StateFor(session, condition), condition); }, WaitLimitSeconds,
                          "the condition");
    }

    // Judges the present moment and runs no frame, unlike `WaitUntil`. The failure carries the
    // whole state, so that the log shows what held instead.
    void Expect(Text condition) {
        if (!Holds(StateFor(session, condition), condition)) {
            throw Failure("the state is " + DescribeState(session).dump());
        }
    }

    void Tap(Text name) { fingers.Tap(name); }
    void Hold(Text name) { fingers.Hold(name); }
    void Release(Text name) { fingers.Release(name); }

    // Cuts twice and leaves the remainder whole, so a name may contain blanks: "0.3 0 Play Now"
    // moves "Play Now" by 0.3 of the screen's width. A name that is present implies both numbers
    // are too.
    void Drag(Text arguments) {
        const auto [x, afterX] = CutWord(arguments);
        const auto [y, name] = CutWord(afterX);
        if (name.empty()) throw Failure("\"drag\" takes DX DY NAME");
        fingers.Drag(name, {ToNumber<float>(x), ToNumber<float>(y)});
    }

    void Key(Text name) {
        const auto key = engine::ParseKey(name);
        if (!key) throw Failure("unknown key");
        Input::PressKey(*key);
        session.Frame();
        Input::ReleaseKey(*key);
        // The key itself may have made the game quit, and another frame would then throw a
        // `Failure`.
        if (!session.HasQuit()) session.Frame();
    }

    void Type(Text text) {
        Input::Type(text);
        session.Frame();
    }

    void Level(Text arguments) {
        const auto [number, truck] = CutWord(arguments);
        // Controls held in the scene that is being left would otherwise stay in the map, and
        // holding them again in the level would be refused.
        fingers.ReleaseAll();
        StartLevel(session, ToNumber<int>(number), truck);
    }

    void DriveOn(Text style) {
        if (style != "gas" && style != "careful") throw Failure("\"drive\" takes gas or careful");
        Drive(session, fingers, style == "gas" ? Driving::Gas : Driving::Careful);
    }

    void FlipTruck(Text /*nothing*/) { Flip(session); }

    void LogError(Text text) {
        engine::Log::Error(text);
        session.Frame();
    }

    void Network(Text setting) {
        if (setting != "on" && setting != "off") throw Failure("\"network\" takes on or off");
        session.SetNetwork(setting == "on");
    }

    void Monkey(Text seconds) {
        // `RunMonkey` ends by cancelling all input, which the map of held controls would not hear
        // about, so it is emptied beforehand.
        fingers.ReleaseAll();
        RunMonkey(session, random, ToSeconds(seconds));
    }

    void Background(Text /*nothing*/) {
        engine::Application::Current().SetInBackground(true);
        // Held controls are forgotten for good; a script has to hold them again after
        // "foreground".
        fingers.ReleaseAll();
        session.Frame();
    }

    void Foreground(Text /*nothing*/) {
        engine::Application::Current().SetInBackground(false);
        session.Frame();
    }

    void Relaunch(Text /*nothing*/) {
        // Comes before the launch, so that the lifts go to the game that saw the presses.
        fingers.ReleaseAll();
        session.Launch();
    }

    // Takes effect at the next "relaunch", and adds up until then: 5 and then 3 put the calendar 8
    // hours ahead.
    void SkipHours(Text hours) { session.SkipTime(std::chrono::hours(ToNumber<int>(hours))); }

    // The table of commands needs it to be a member.
    // NOLINTNEXTLINE(readability-convert-member-functions-to-static)
    void Shot(Text file) {
        if (!engine::Screen::CaptureTo(file)) throw Failure("cannot write the screenshot");
    }

    // NOLINTNEXTLINE(readability-convert-member-functions-to-static)
    void WindowShot(Text file) {
        // `Session::Launch` asks for the window only when the run is not headless.
        auto* window = engine::FindService<engine::Window>();
        if (!window) throw Failure("there is no window to read back: run with --window");
        window->Capture().Save(file);
    }

    void State(Text /*nothing*/) {
        fmt::print("{}\n", DescribeState(session).dump());
        // Output to a pipe is buffered, so without the flush a reader would get the state late.
        std::fflush(stdout);
    }

    Session& session;
    Fingers fingers;
    // Seeded once and passed on by reference, so a second "monkey" continues the sequence instead
    // of repeating the first.
    std::mt19937_64 random;
};

}  // namespace

void RunScript(Session& session, std::istream& script) {
    Interpreter interpreter(session);
    int number = 0;
    for (std::string text; std::getline(script, text);) {
        // Counted before blank lines and comments are skipped, so the number matches what an
        // editor shows.
        ++number;
        const std::string_view line = engine::Trim(text);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            interpreter.Run(line);
        } catch (const std::exception& failure) {
            // Catches any standard exception, not only a `Failure`, so errors from the engine or a
            // library get their line number too. The first one ends the script.
            throw Failure(fmt::format("line {}: {}: {}", number, line, failure.what()));
        }
    }
}

}  // namespace playtest

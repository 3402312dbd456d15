#pragma once
#include "app/Script.h"
#include "app/StateCheck.h"

#include <glm/vec2.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Engine;
class Joystick;
class Transform;
}  // namespace eng
class Autoplay;
class FrameLoop;
class StateSections;

// Runs an automation script on the live game: input goes in as a finger or a key would give it
// (eng::Input, then frames), time passes by running frames, and checks read the state sections
// and the widgets. Every line is checked (command, arguments) before the first runs; then the
// lines run in order until one fails or the script quits.
class ScriptRunner {
public:
    // Seconds of unscaled time a wait may see scaled time stand still before it gives up.
    static constexpr double kStalledWaitSeconds = 30.0;

    ScriptRunner(eng::Engine& engine, FrameLoop& loop, const StateSections& state, Autoplay& autoplay);

    // 0 when every line succeeded, 1 at the first that failed: "line N: <line>: <reason>" is
    // logged as an error and kept in failure().
    int Run(const Script& script);
    const std::string& failure() const { return failure_; }
    // Whether the script ended with quit (the quit notification was sent).
    bool quit() const { return quit_; }

private:
    struct Args;
    using Handler = std::string (ScriptRunner::*)(const Args&);
    struct Command {
        std::string_view name;
        std::string_view usage;  // the arguments
        std::size_t words;       // how many arguments
        Handler run;
    };
    static const std::vector<Command>& Commands();
    static const Command* FindCommand(std::string_view name);
    std::string Execute(const Script::Line& line);

    // Time and frames.
    std::string Frames(const Args& a);
    std::string Wait(const Args& a);
    std::string WaitReal(const Args& a);
    std::string Until(const Args& a);
    // Input.
    std::string Tap(const Args& a);
    std::string Press(const Args& a);
    std::string Hold(const Args& a);
    std::string Drag(const Args& a);
    std::string JoystickSet(const Args& a);
    std::string JoystickRelease(const Args& a);
    std::string Key(const Args& a);
    // The world around the game.
    std::string Ads(const Args& a);
    std::string Clock(const Args& a);
    std::string Focus(const Args& a);
    std::string Quit(const Args& a);
    std::string AutoplaySwitch(const Args& a);
    std::string AddTime(const Args& a);
    std::string Exp(const Args& a);
    // Opens a registered panel by its type name, as a screen's button would.
    std::string Open(const Args& a);
    // State.
    std::string Dump(const Args& a);
    std::string Expect(const Args& a);
    std::string ExpectText(const Args& a);
    std::string ExpectActive(const Args& a);
    std::string Screenshot(const Args& a);

    // Runs one frame; an error once no more frames can run (the window closed, the game quit).
    std::string Frame();
    std::string RunFrames(long long count);
    // Runs frames until seconds of unscaled time have passed (at least one when seconds > 0).
    std::string RunRealSeconds(double seconds);
    // PATH OP VALUE as a check reads them: the path, the state section it starts with, the
    // operator and the expected value.
    struct Check {
        std::string path;
        std::string section;
        StateCheck::Op op = StateCheck::Op::Equal;
        StateCheck::Json expected;
    };
    // The check from the words at first, first + 1 and first + 2.
    std::string ReadCheck(const Args& a, std::size_t first, Check& out) const;
    // Whether the check holds now; when not, *why says what was found instead.
    bool Holds(const Check& check, std::string* why) const;
    // The widget to press: found, reachable by a finger, and where.
    std::string TapTarget(std::string_view panelPath, glm::vec2& at) const;
    // The scene's visible joystick; null with the reason.
    eng::Joystick* FindJoystick(std::string* reason) const;
    glm::vec2 ScreenPoint(double x, double y) const;
    double Now() const;

    eng::Engine& engine_;
    FrameLoop& loop_;
    const StateSections& state_;
    Autoplay& autoplay_;
    bool checking_ = false;
    bool quit_ = false;
    std::string failure_;
};

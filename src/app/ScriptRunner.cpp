/*
 * Runs a parsed script against the live game, one command after another, and stops at the first
 * failure. Run goes through the lines twice by way of Execute: first with checking_ set, when
 * handlers test what they can of their arguments and return before touching the game, then for
 * real. A handler answers with an empty string for success or with the reason for failure.
 * Commands that need time to pass drive the shared FrameLoop, so a closed window or a game that
 * quits surfaces as an ordinary failure of the line being run.
 */
#include "app/ScriptRunner.h"

#include "app/Autoplay.h"
#include "app/FrameLoop.h"
#include "app/StateSections.h"
#include "app/WidgetProbe.h"
#include "core/WallClock.h"
#include "engine/AdSystem.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Joystick.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "game/BaseGameControl.h"
#include "game/BasePlayer.h"
#include "platform/Image.h"
#include "ui/UIRoot.h"
#include "ui/screens/GamePanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <initializer_list>

namespace {

// A step of time that counts as none: frames are far longer.
constexpr double kTimeEpsilon = 1e-6;

// Reads the whole text as a number or fails. std::from_chars knows no leading plus, so it is
// removed here: "+30" gives 30, while "+-30" is refused instead of passing as -30. Text left over,
// as in "12x", and values too large for T fail as well.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false;
    }
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

// The words after the command, with readers that say what is wrong with a word.
struct ScriptRunner::Args {
    // A reference to the line's words, command included, so an Args must not outlive the line it
    // was made from.
    const std::vector<Script::Word>& words;

    // Skips the command's own word: index 0 is the first argument. There is no range check here;
    // Execute has compared the word count with the table first.
    const std::string& operator[](std::size_t i) const { return words[i + 1].text; }
    const Script::Word& word(std::size_t i) const { return words[i + 1]; }

    std::string Number(std::size_t i, double& out, double min, double max, std::string_view what) const {
        const std::string& text = (*this)[i];
        // std::from_chars accepts "inf" and "nan" for a double. They are refused because a wait
        // for them would have no end, and a nan would slip through the range test below.
        if (!ParseWhole(text, out) || !std::isfinite(out)) return fmt::format("'{}' is not a number ({})", text, what);
        if (out < min || out > max) return fmt::format("{} must be from {} to {}, got {}", what, min, max, text);
        return {};
    }
    std::string Whole(std::size_t i, long long& out, long long min, long long max, std::string_view what) const {
        const std::string& text = (*this)[i];
        // "2.5" fails here, since the reading stops at the point and text is left over.
        if (!ParseWhole(text, out)) return fmt::format("'{}' is not a whole number ({})", text, what);
        if (out < min || out > max) return fmt::format("{} must be from {} to {}, got {}", what, min, max, text);
        return {};
    }
    // The index of the word among choices.
    std::string OneOf(std::size_t i, std::initializer_list<std::string_view> choices, std::size_t& out) const {
        const std::string& text = (*this)[i];
        const auto it = std::find(choices.begin(), choices.end(), text);
        // out is written on a match alone, so callers must look at the returned reason before
        // using it.
        if (it != choices.end()) {
            out = static_cast<std::size_t>(it - choices.begin());
            return {};
        }
        return fmt::format("'{}' is not one of {}", text, fmt::join(choices.begin(), choices.end(), "|"));
    }
};

const std::vector<ScriptRunner::Command>& ScriptRunner::Commands() {
    // The number is the count of arguments without the command, and it must cover each index the
    // handler reads: until reads a[3], so it says 4. The usage text is just for messages and has
    // to be kept in step by hand.
    static const std::vector<Command> commands = {
        {"frames", "N", 1, &ScriptRunner::Frames},
        {"wait", "S", 1, &ScriptRunner::Wait},
        {"waitreal", "S", 1, &ScriptRunner::WaitReal},
        {"until", "PATH OP VALUE S", 4, &ScriptRunner::Until},
        {"tap", "Panel/Path", 1, &ScriptRunner::Tap},
        {"press", "X Y", 2, &ScriptRunner::Press},
        {"hold", "Panel/Path S", 2, &ScriptRunner::Hold},
        {"joystick", "X Y", 2, &ScriptRunner::JoystickSet},
        {"release", "", 0, &ScriptRunner::JoystickRelease},
        {"drag", "X0 Y0 X1 Y1 S", 5, &ScriptRunner::Drag},
        {"key", "NAME down|up", 2, &ScriptRunner::Key},
        {"ads", "ready|empty|skip", 1, &ScriptRunner::Ads},
        {"clock", "+S|-S", 1, &ScriptRunner::Clock},
        {"focus", "lost|gained", 1, &ScriptRunner::Focus},
        {"quit", "", 0, &ScriptRunner::Quit},
        {"autoplay", "on|off", 1, &ScriptRunner::AutoplaySwitch},
        {"addtime", "S", 1, &ScriptRunner::AddTime},
        {"exp", "N", 1, &ScriptRunner::Exp},
        {"open", "PanelTypeName", 1, &ScriptRunner::Open},
        {"dump", "FILE", 1, &ScriptRunner::Dump},
        {"expect", "PATH OP VALUE", 3, &ScriptRunner::Expect},
        {"expect-text", "Panel/Path OP VALUE", 3, &ScriptRunner::ExpectText},
        {"expect-active", "Panel/Path true|false", 2, &ScriptRunner::ExpectActive},
        {"screenshot", "FILE", 1, &ScriptRunner::Screenshot},
    };
    return commands;
}

const ScriptRunner::Command* ScriptRunner::FindCommand(std::string_view name) {
    for (const Command& c : Commands()) {
        // Names match exactly, including case. The pointer stays good, since the table is static
        // and constant.
        if (c.name == name) return &c;
    }
    return nullptr;
}

ScriptRunner::ScriptRunner(eng::Engine& engine, FrameLoop& loop, const StateSections& state, Autoplay& autoplay)
    : engine_(engine), loop_(loop), state_(state), autoplay_(autoplay) {}

// Returns 0 when the script ran to its end or to a quit, and 1 on a failure, whose text is then in
// failure_.
int ScriptRunner::Run(const Script& script) {
    auto fail = [this](const Script::Line& line, const std::string& reason) {
        failure_ = fmt::format("line {}: {}: {}", line.number, line.text, reason);
        eng::Log::Error("{}", failure_);
        return 1;
    };
    // Cleared first, so that a second Run does not see the quit or failure of an earlier one.
    quit_ = false;
    failure_.clear();
    // A mistake on the last line is found before the first runs.
    checking_ = true;
    // This pass covers splitting errors, unknown commands, word counts and argument values.
    // Whatever depends on the running game, such as whether a widget exists, is found in the
    // second pass.
    for (const Script::Line& line : script.lines) {
        if (std::string reason = Execute(line); !reason.empty()) return fail(line, reason);
    }
    checking_ = false;
    // A player sees the first frame before touching anything: the GUI is laid out in it.
    if (engine_.time().frameCount == 0) {
        // This frame belongs to no line, so its failure is reported without a line number.
        if (std::string reason = Frame(); !reason.empty()) {
            failure_ = reason;
            eng::Log::Error("script: {}", reason);
            return 1;
        }
    }
    for (std::size_t i = 0; i < script.lines.size(); ++i) {
        const Script::Line& line = script.lines[i];
        eng::Log::Info("script line {}: {}", line.number, line.text);
        if (std::string reason = Execute(line); !reason.empty()) return fail(line, reason);
        // A quit counts as success: the loop ends and Run returns 0, even with lines left over.
        if (quit_) {
            if (i + 1 < script.lines.size()) eng::Log::Info("script: quit at line {}; the lines after it do not run", line.number);
            break;
        }
    }
    return 0;
}

std::string ScriptRunner::Execute(const Script::Line& line) {
    if (!line.error.empty()) return line.error;
    // There is a first word for certain: Script::Parse drops lines that have neither words nor an
    // error, and lines with an error have returned above.
    const std::string& name = line.words.front().text;
    const Command* command = FindCommand(name);
    if (!command) {
        std::vector<std::string_view> names;
        for (const Command& c : Commands()) names.push_back(c.name);
        return fmt::format("unknown command '{}' (the commands: {})", name, fmt::join(names, ", "));
    }
    if (line.words.size() != command->words + 1) {
        // The hint about quotes appears for too many words alone: tap Panel/My Button arrives as
        // two arguments where one is wanted.
        return fmt::format("usage: {} {}{}", command->name, command->usage,
                           line.words.size() > command->words + 1 && command->words > 0 ? " (quote a value that holds spaces)" : "");
    }
    return (this->*command->run)(Args{line.words});
}

// --- Time and frames

double ScriptRunner::Now() const { return engine_.time().unscaledTime; }

std::string ScriptRunner::Frame() {
    // The loop's reason for stopping becomes the command's failure, so callers must pass on a
    // non-empty result and stop stepping.
    if (!loop_.Step()) return loop_.StopReason();
    return {};
}

std::string ScriptRunner::RunFrames(long long count) {
    for (long long i = 0; i < count; ++i) {
        if (std::string e = Frame(); !e.empty()) return e;
    }
    return {};
}

std::string ScriptRunner::RunRealSeconds(double seconds) {
    // Taking off the epsilon absorbs rounding in the summed frame times. Five frames of 0.02 s may
    // add up to a hair under 0.1 s, and without it a sixth would run.
    const double end = Now() + seconds - kTimeEpsilon;
    // Measured in unscaled engine time, so it also ends while the game is paused.
    while (Now() < end) {
        if (std::string e = Frame(); !e.empty()) return e;
    }
    return {};
}

std::string ScriptRunner::Frames(const Args& a) {
    long long n = 0;
    // The pattern of most handlers: a bad argument returns its reason, and while checking a good
    // one returns the same, still empty, string. Code after this line runs in the second pass
    // alone.
    if (std::string e = a.Whole(0, n, 0, 100'000'000, "frames"); !e.empty() || checking_) return e;
    return RunFrames(n);
}

std::string ScriptRunner::Wait(const Args& a) {
    double seconds = 0;
    if (std::string e = a.Number(0, seconds, 0, 1e6, "seconds"); !e.empty() || checking_) return e;
    // t refers to the engine's own clock, so the loop sees it move with each frame; a copy would
    // stand still.
    const auto& t = engine_.time();
    const double start = t.time, end = t.time + seconds - kTimeEpsilon;
    double lastMoved = Now();
    while (t.time < end) {
        const double before = t.time;
        if (std::string e = Frame(); !e.empty()) return e;
        // Any advance of scaled time restarts the stall clock, so slow motion is waited out. A
        // failure needs kStalledWaitSeconds of unscaled time with no progress at all, which keeps
        // a script from hanging on a paused game.
        if (t.time > before) {
            lastMoved = Now();
        } else if (Now() - lastMoved >= kStalledWaitSeconds) {
            return fmt::format(
                "the time scale is {}, so scaled time stood still for {:.0f} s of unscaled time ({:.3f} of {} s passed); "
                "use waitreal S to wait through a pause, or until PATH OP VALUE S",
                t.timeScale, kStalledWaitSeconds, t.time - start, a[0]);
        }
    }
    return {};
}

std::string ScriptRunner::WaitReal(const Args& a) {
    double seconds = 0;
    if (std::string e = a.Number(0, seconds, 0, 1e6, "seconds"); !e.empty() || checking_) return e;
    return RunRealSeconds(seconds);
}

std::string ScriptRunner::Until(const Args& a) {
    Check check;
    double seconds = 0;
    // Returns on a mistake alone, so that the check pass goes on to test the seconds too.
    if (std::string e = ReadCheck(a, 0, check); !e.empty()) return e;
    if (std::string e = a.Number(3, seconds, 0, 1e6, "seconds"); !e.empty() || checking_) return e;
    const double end = Now() + seconds - kTimeEpsilon;
    std::string why;
    // The condition is tested before the deadline. One that holds already costs no frame, a limit
    // of 0 still gives one test, and the state after the last frame is looked at before giving up.
    while (!Holds(check, &why)) {
        if (Now() >= end) return fmt::format("still {} after {} s", why, a[3]);
        if (std::string e = Frame(); !e.empty()) return e;
    }
    return {};
}

// --- Input

glm::vec2 ScriptRunner::ScreenPoint(double x, double y) const {
    // Scripts give the top-left origin of a screen; input uses the bottom-left one.
    return {static_cast<float>(x * engine_.screenWidth()), static_cast<float>((1.0 - y) * engine_.screenHeight())};
}

// Finds the widget's tap point at the moment of use, since panels come and go and layout can move
// them. at is written on success alone.
std::string ScriptRunner::TapTarget(std::string_view panelPath, glm::vec2& at) const {
    std::string reason;
    const eng::Transform* widget = WidgetProbe::Find(panelPath, &reason);
    if (!widget) return reason;
    const std::optional<glm::vec2> point = WidgetProbe::TapPoint(*widget, &reason);
    if (!point) return reason;
    at = *point;
    return {};
}

std::string ScriptRunner::Tap(const Args& a) {
    // The path is not looked at in the check pass, because the panel may be opened by an earlier
    // line of the script.
    if (checking_) return {};
    glm::vec2 at{0.0f};
    if (std::string e = TapTarget(a[0], at); !e.empty()) return e;
    // Press and release get a frame each, so the game can react to one before the other arrives.
    // The release goes to the same point, even if the widget moved in between.
    engine_.input().PointerDown(at);
    if (std::string e = Frame(); !e.empty()) return e;
    engine_.input().PointerUp(at);
    return Frame();
}

std::string ScriptRunner::Hold(const Args& a) {
    double seconds = 0;
    if (std::string e = a.Number(1, seconds, 0, 1e6, "seconds"); !e.empty() || checking_) return e;
    glm::vec2 at{0.0f};
    if (std::string e = TapTarget(a[0], at); !e.empty()) return e;
    engine_.input().PointerDown(at);
    // The frame that delivers the press comes before the timed part, so the pointer is down for S
    // seconds plus this frame. The time is unscaled, so a hold also works during a pause.
    if (std::string e = Frame(); !e.empty()) return e;
    if (std::string e = RunRealSeconds(seconds); !e.empty()) return e;
    engine_.input().PointerUp(at);
    return Frame();
}

std::string ScriptRunner::Press(const Args& a) {
    double x = 0, y = 0;
    if (std::string e = a.Number(0, x, 0, 1, "X"); !e.empty()) return e;
    if (std::string e = a.Number(1, y, 0, 1, "Y"); !e.empty() || checking_) return e;
    // Fractions of the screen become pixels with y turned over: on a screen 1000 high, Y 0.1 is
    // 900 from the bottom.
    const glm::vec2 at = ScreenPoint(x, y);
    engine_.input().PointerDown(at);
    if (std::string e = Frame(); !e.empty()) return e;
    engine_.input().PointerUp(at);
    return Frame();
}

std::string ScriptRunner::Drag(const Args& a) {
    double v[4] = {};
    const char* names[4] = {"X0", "Y0", "X1", "Y1"};
    // All four coordinates are read into v before anything is pressed, each with its own name for
    // the message.
    for (std::size_t i = 0; i < 4; ++i) {
        if (std::string e = a.Number(i, v[i], 0, 1, names[i]); !e.empty()) return e;
    }
    double seconds = 0;
    if (std::string e = a.Number(4, seconds, 0, 1e6, "seconds"); !e.empty() || checking_) return e;
    const glm::vec2 from = ScreenPoint(v[0], v[1]), to = ScreenPoint(v[2], v[3]);
    engine_.input().PointerDown(from);
    if (std::string e = Frame(); !e.empty()) return e;
    // Each frame the finger is where it will be when that frame ends, arriving on the last.
    const double start = Now();
    for (double f = 0; f < 1.0;) {
        // The last frame's length stands in for that of the coming one. With frames of 0.02 s, a
        // drag of 0.1 s moves to 0.2, 0.4, 0.6, 0.8 and 1 of the way.
        const double ahead = Now() - start + engine_.time().unscaledDeltaTime;
        // Capped at 1, so the last move is exactly at the end point and the loop stops. Zero
        // seconds jump there in a single move, without a division by zero.
        f = seconds > 0 ? std::min(1.0, ahead / seconds) : 1.0;
        engine_.input().PointerMove(from + (to - from) * static_cast<float>(f));
        if (std::string e = Frame(); !e.empty()) return e;
    }
    engine_.input().PointerUp(to);
    return Frame();
}

eng::Joystick* ScriptRunner::FindJoystick(std::string* reason) const {
    bool hidden = false;
    // The active scene is searched before the persistent one, and the first visible stick wins. A
    // hidden stick is just remembered, so that the reason can tell it from a missing one.
    for (const eng::Scene* scene : {&engine_.activeScene(), &engine_.persistentScene()}) {
        for (const eng::GameObject* root : scene->roots()) {
            for (eng::Joystick* stick : root->GetComponentsInChildren<eng::Joystick>(true)) {
                if (stick->visible()) return stick;
                hidden = true;
            }
        }
    }
    *reason = hidden ? "the joystick is hidden" : "the scene has no joystick";
    return nullptr;
}

std::string ScriptRunner::JoystickSet(const Args& a) {
    double x = 0, y = 0;
    if (std::string e = a.Number(0, x, -1, 1, "X"); !e.empty()) return e;
    if (std::string e = a.Number(1, y, -1, 1, "Y"); !e.empty() || checking_) return e;
    std::string reason;
    eng::Joystick* stick = FindJoystick(&reason);
    if (!stick) return reason;
    // No frame runs here, so the stick can be set together with other input. What it does to the
    // game shows in the frames of later lines.
    stick->SetValue({static_cast<float>(x), static_cast<float>(y)});
    return {};
}

std::string ScriptRunner::JoystickRelease(const Args&) {
    if (checking_) return {};
    std::string reason;
    eng::Joystick* stick = FindJoystick(&reason);
    if (!stick) return reason;
    // Needs a visible stick just as setting it does, so releasing fails once the stick is hidden
    // or gone.
    stick->Release();
    return {};
}

std::string ScriptRunner::Key(const Args& a) {
    std::size_t edge = 0;
    if (std::string e = a.OneOf(1, {"down", "up"}, edge); !e.empty() || checking_) return e;
    std::string name = a[0];
    // Names are lowered, so "Right" and "right" mean the same key. The cast to unsigned char
    // matters, as std::tolower is undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (edge == 0) {
        engine_.input().KeyDown(name);
    } else {
        engine_.input().KeyUp(name);
    }
    // One edge and one frame per command: a full key stroke takes a down line and an up line, and
    // lines between them run with the key held.
    return Frame();
}

// --- The world around the game

std::string ScriptRunner::Ads(const Args& a) {
    // Parsing has no side effect, so it runs in both passes, and just the switch itself waits for
    // the second.
    const std::optional<eng::AdMode> mode = plat::ParseAdMode(a[0]);
    if (!mode) return fmt::format("'{}' is not one of ready|empty|skip", a[0]);
    if (!checking_) eng::AdSystem::Get().SetMode(*mode);
    return {};
}

std::string ScriptRunner::Clock(const Args& a) {
    long long seconds = 0;
    // About 3.16 billion seconds, more than 32 bits hold, hence the LL. It bounds the move both
    // ways.
    constexpr long long kCentury = 100LL * 366 * 86400;
    if (std::string e = a.Whole(0, seconds, -kCentury, kCentury, "seconds"); !e.empty() || checking_) return e;
    WallClock::Move(seconds);
    return {};
}

std::string ScriptRunner::Focus(const Args& a) {
    std::size_t which = 0;
    if (std::string e = a.OneOf(0, {"lost", "gained"}, which); !e.empty() || checking_) return e;
    // which is the position in the list above, so reordering the words would turn the meaning
    // round.
    engine_.NotifyFocus(which == 1);
    return {};
}

std::string ScriptRunner::Quit(const Args&) {
    if (checking_) return {};
    loop_.Quit();
    // Tells Run to end after this line. The notification is sent first, so its work is done before
    // the script returns.
    quit_ = true;
    return {};
}

std::string ScriptRunner::AutoplaySwitch(const Args& a) {
    std::size_t which = 0;
    if (std::string e = a.OneOf(0, {"on", "off"}, which); !e.empty() || checking_) return e;
    autoplay_.Set(which == 0);
    return {};
}

std::string ScriptRunner::AddTime(const Args& a) {
    double seconds = 0;
    if (std::string e = a.Number(0, seconds, 0, 1e6, "seconds"); !e.empty() || checking_) return e;
    // A missing panel root and a missing game panel both end in the same refusal below.
    GamePanel* hud = UIRoot::Inst ? UIRoot::Inst->Get<GamePanel>() : nullptr;
    // Before the clock starts (a first game waits for its first tap) and after the time ran out
    // (the prompt or the boss stage has taken over) the seconds would be lost.
    if (!hud || !hud->TimedPhaseRuns()) return "no game clock is running";
    hud->SetTime(static_cast<float>(seconds));
    return {};
}

std::string ScriptRunner::Exp(const Args& a) {
    double exp = 0;
    if (std::string e = a.Number(0, exp, 0, 1e9, "experience"); !e.empty() || checking_) return e;
    const BaseGameControl* control = BaseGameControl::Inst;
    // The order matters: control and its Player are tested before anything is read through them. A
    // player can exist before the start and after the end, so both flags are tested as well.
    if (!control || !control->Player) return "no game is running";
    if (!control->IsStartGame) return "the game has not started";
    if (control->IsEndGame) return "the game is over";
    // As a bite gives it: the slime's own bonuses apply, and counted among the frame's bites the
    // HUD's size progress follows at the end of the frame.
    control->Player->AddEXP(static_cast<float>(exp));
    ++control->Player->EatNum;
    return {};
}

std::string ScriptRunner::Open(const Args& a) {
    const std::string& name = a[0];
    if (checking_) return {};
    if (!UIRoot::Inst) return "no panel root";
    // Asked before adding, so that a mistyped name gets its own message, apart from a known panel
    // that fails to open.
    if (!eng::Resources::Get().HasTemplate(UIRoot::PanelPath(name))) {
        return fmt::format("no panel '{}' is registered", name);
    }
    if (!UIRoot::Inst->Add(name)) return fmt::format("panel '{}' could not open (see the log)", name);
    // Gives the new panel a frame before the next line looks for its widgets.
    return Frame();
}

// --- State

std::string ScriptRunner::ReadCheck(const Args& a, std::size_t first, Check& out) const {
    // first is the index of PATH; the operator and the value follow it. Apart from the section's
    // name the path is not resolved, because deeper parts may not exist until the game runs.
    out.path = a[first];
    // The section is the part before the first dot: "a.b.c" gives "a". A path without a dot is a
    // section as a whole.
    out.section = out.path.substr(0, out.path.find('.'));
    if (!state_.Has(out.section)) {
        return fmt::format("no state section '{}' (the sections: {})", out.section, fmt::join(state_.Names(), ", "));
    }
    const std::optional<StateCheck::Op> op = StateCheck::ParseOp(a[first + 1]);
    if (!op) return fmt::format("'{}' is not one of {}", a[first + 1], StateCheck::kOps);
    out.op = *op;
    // The whole word is passed on, not just its text, so whether the value was quoted is still
    // known.
    out.expected = StateCheck::ParseValue(a.word(first + 2));
    return {};
}

bool ScriptRunner::Holds(const Check& check, std::string* why) const {
    // Only the section the path reads is built.
    const StateCheck::Json section = state_.Build(check.section).value_or(StateCheck::Json());
    // The + 1 steps over the dot: section "a" of "a.b.c" leaves "b.c". A path that is just the
    // section leaves an empty rest, and the size test keeps substr from starting past the end.
    const std::string_view rest = check.path.size() > check.section.size()
                                      ? std::string_view(check.path).substr(check.section.size() + 1)
                                      : std::string_view();
    const StateCheck::Json* actual = StateCheck::Find(section, rest, check.section, why);
    if (!actual) return false;
    // until passes the same string in on each try. An old reason left in it would hide the current
    // value, which is filled in below just when the string is empty.
    why->clear();
    if (StateCheck::Holds(*actual, check.op, check.expected, why)) return true;
    if (why->empty()) *why = "is " + StateCheck::Show(*actual);
    return false;
}

std::string ScriptRunner::Dump(const Args& a) {
    if (checking_) return {};
    std::ofstream out(a[0], std::ios::binary | std::ios::trunc);
    // The replace handler writes a substitute for bytes that are not valid UTF-8, where the
    // default would throw. The test below covers a failed opening and a failed write alike.
    if (out) out << state_.Build().dump(2, ' ', false, StateCheck::Json::error_handler_t::replace) << '\n';
    if (!out) return fmt::format("cannot write '{}': {}", a[0], std::strerror(errno));
    return {};
}

std::string ScriptRunner::Expect(const Args& a) {
    Check check;
    if (std::string e = ReadCheck(a, 0, check); !e.empty() || checking_) return e;
    std::string why;
    // Tests once, on the state as it is now, without running a frame; until is the one that waits.
    return Holds(check, &why) ? std::string() : why;
}

std::string ScriptRunner::ExpectText(const Args& a) {
    const std::optional<StateCheck::Op> op = StateCheck::ParseOp(a[1]);
    // Just the operators that make sense for text are let through. This comes before the checking_
    // return, so a wrong one is found before the script starts.
    if (!op || (*op != StateCheck::Op::Equal && *op != StateCheck::Op::NotEqual && *op != StateCheck::Op::Contains))
        return fmt::format("'{}' is not one of == != contains", a[1]);
    if (checking_) return {};
    std::string reason;
    const eng::Transform* widget = WidgetProbe::Find(a[0], &reason);
    if (!widget) return reason;
    const eng::Text* text = WidgetProbe::TextOf(*widget);
    if (!text) return "has no Text";
    const StateCheck::Json shown = text->text();
    // The value is text as written: "1.50" stays "1.50".
    if (StateCheck::Holds(shown, *op, StateCheck::Json(a[2]), &reason)) return {};
    return "shows " + StateCheck::Show(shown);
}

std::string ScriptRunner::ExpectActive(const Args& a) {
    std::size_t which = 0;
    if (std::string e = a.OneOf(1, {"true", "false"}, which); !e.empty() || checking_) return e;
    std::string reason;
    const eng::Transform* widget = WidgetProbe::Find(a[0], &reason);
    // A widget that cannot be found is a failure even when false is expected, so a mistyped path
    // does not pass as inactive.
    if (!widget) return reason;
    // Counts the parents too: a widget that is itself switched on is inactive inside a closed
    // panel.
    const bool active = widget->gameObject()->activeInHierarchy();
    // which is 0 for "true", so the comparison on the right is the expected state.
    if (active == (which == 0)) return {};
    return active ? "is active" : "is not active";
}

std::string ScriptRunner::Screenshot(const Args& a) {
    if (checking_) return {};
    // Known at run time alone, so a headless run gets as far as this line before it fails.
    if (!loop_.windowed()) return "screenshots need the window; this run is headless";
    plat::Image shot;
    // The picture is of a new frame, not the last one shown, so taking it moves the game on by one
    // frame.
    if (!loop_.Step(&shot)) return loop_.StopReason();
    std::string error;
    if (!shot.WritePng(a[0], &error)) return fmt::format("cannot write '{}': {}", a[0], error);
    return {};
}

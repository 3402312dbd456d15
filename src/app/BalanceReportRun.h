#pragma once

namespace eng {
class Engine;
}
class FrameLoop;

// The runner's part of the balance report: the bot plays every track (runner level 1 to the
// number of tracks) from the runner's start level and the report prints, per track, the size
// level reached at the end trigger against the boss's target, runs lost on the track, boss wins
// and the seconds to the end.
class BalanceReportRun {
public:
    static constexpr double kRunCapSeconds = 300.0;  // a run that lasts longer is cut off

    BalanceReportRun(eng::Engine& engine, FrameLoop& loop, int games) : engine_(engine), loop_(loop), games_(games) {}

    // Plays and prints table (d); returns the number of runs played.
    int Run();

private:
    struct RunGame {
        int size = 0;            // the size level at the end trigger (or when the run ended)
        int best = 0;            // the highest size level on the track
        bool reachedEnd = false;
        bool bossWin = false;
        int eaten = 0;
        double endSeconds = -1;  // game seconds to the end trigger
    };
    RunGame Play(int levelIndex);

    eng::Engine& engine_;
    FrameLoop& loop_;
    int games_;
};

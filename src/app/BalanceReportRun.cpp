/*
 * Plays each runner track a set number of times and prints one row of statistics per track. Run
 * walks the tracks and calls Play for each run; Play writes the level into the shared runner
 * model, loads the play scene and steps the frame loop, reading the live game after each frame
 * until it ends. Run then reduces the results to medians and counts.
 */
#include "app/BalanceReportRun.h"

#include "app/FrameLoop.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "model/DataContral.h"
#include "model/RunGameModel.h"
#include "run/RunGameControl.h"
#include "run/RunPlayer.h"
#include "ui/UIRoot.h"
#include "ui/screens/RunBossPanel.h"
#include "ui/screens/RunCompletePanel.h"
#include "ui/screens/RunGamePanel.h"
#include "ui/screens/RunMainPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace {

// Panels a finished run leaves open; the next run opens its own.
void CloseRunScreens() {
    UIRoot* ui = UIRoot::Inst;
    if (!ui) return;
    ui->Close<RunCompletePanel>(true);
    ui->Close<RunBossPanel>(true);
    ui->Close<RunGamePanel>(true);
    ui->Close<RunMainPanel>(true);
}

// Sorts its own copy, so the caller's list keeps its order. {4, 7, 5, 6} becomes 4, 5, 6, 7 and
// gives (5 + 6) / 2 = 5.5; an empty list gives -1, which Run prints as a dash for the end time.
double RunMedian(std::vector<double> values) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

}  // namespace

BalanceReportRun::RunGame BalanceReportRun::Play(int levelIndex) {
    RunGame g;
    CloseRunScreens();
    // Has to be set before the load, which names only the scene and not the track.
    DataContral::RunGame()->BaseInfo->Level = levelIndex;
    if (!engine_.LoadSceneNow("RunPlay")) return g;
    const double start = engine_.time().time;
    while (loop_.Step()) {
        const RunGameControl* game = RunGameControl::Inst;
        const RunPlayer* slime = game ? game->Player.get() : nullptr;
        if (!slime) break;
        const double t = engine_.time().time - start;
        // Up to the boss stage size is overwritten on each frame and best keeps the peak, so sizes
        // 3, 6, 4 leave size 4 and best 6.
        if (!game->BossStage()) {
            g.size = slime->SizeLV;
            g.best = std::max(g.best, slime->SizeLV);
            g.eaten = slime->EatUnitNum();
        } else if (!g.reachedEnd) {
            g.reachedEnd = true;
            g.endSeconds = t;
        }
        if (game->IsEndGame) {
            g.bossWin = game->Result();
            break;
        }
        if (t > kRunCapSeconds) break;
    }
    return g;
}

int BalanceReportRun::Run() {
    RunGameModel* run = DataContral::RunGame();
    const int tracks = static_cast<int>(DataContral::Config.LVPrefabNameList.size());
    if (!run || tracks == 0) return 0;
    fmt::print("\n(d) runner, every track from the runner's start level\n");
    fmt::print("{:>5} {:>8} {:>6} {:>6} {:>9} {:>9} {:>8} {:>10} {:>9} {:>10}\n", "level", "track", "target", "runs",
               "med size", "med best", "reached", "lost early", "boss wins", "med end s");
    int played = 0;
    // Play overwrites the model's level, so the index is kept here and written back after the last
    // track.
    const int saved = run->LevelIndex();
    for (int level = 0; level < tracks; ++level) {
        std::vector<double> sizes, best, ends;
        int reached = 0, lost = 0, wins = 0;
        for (int i = 0; i < games_; ++i) {
            const RunGame g = Play(level);
            ++played;
            sizes.push_back(g.size);
            best.push_back(g.best);
            reached += g.reachedEnd && g.size >= run->TargetLV();
            lost += !g.reachedEnd;
            wins += g.bossWin;
            // Runs that never got to the boss stage have endSeconds -1 and stay out of the median.
            if (g.endSeconds >= 0) ends.push_back(g.endSeconds);
        }
        const double endSeconds = RunMedian(ends);
        fmt::print("{:>5} {:>8} {:>6g} {:>6} {:>9g} {:>9g} {:>8} {:>10} {:>9} {:>10}\n", level + 1,
                   DataContral::Config.LVPrefabNameList[static_cast<std::size_t>(level)], run->TargetLV(), games_,
                   RunMedian(sizes), RunMedian(best), fmt::format("{}/{}", reached, games_), fmt::format("{}/{}", lost, games_),
                   fmt::format("{}/{}", wins, games_), endSeconds < 0 ? std::string("-") : fmt::format("{:.1f}", endSeconds));
        std::fflush(stdout);
    }
    run->BaseInfo->Level = saved;
    CloseRunScreens();
    return played;
}

/*
 * Plays many games with the bot at the controls and prints tables of how far it gets: on a fresh
 * profile per level, in whole campaigns, and on each map without a time limit, followed by the
 * runner's own report. Run settles the level range and switches the bot on before the first game,
 * then calls the modes in turn. Each mode prepares the current world, calls Play for a single
 * game, and collects the measurements Play samples after every frame. The modes share that one
 * world and change its level, coins and upgrades, so each resets it before it starts. Levels are
 * counted from 0 inside and from 1 in arguments and output.
 */
#include "app/BalanceReport.h"

#include "app/Autoplay.h"
#include "app/AutoplaySteer.h"
#include "app/BalanceReportRun.h"
#include "app/FrameLoop.h"
#include "core/GameSupport.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "game/BaseGameControl.h"
#include "game/BaseMap.h"
#include "game/BasePlayer.h"
#include "game/BaseUnit.h"
#include "game/GameScenes.h"
#include "model/DataContral.h"
#include "model/EvolveModel.h"
#include "model/GameReward.h"
#include "model/LevelModel.h"
#include "model/PlayerInfo.h"
#include "model/WorldModel.h"
#include "ui/UIRoot.h"
#include "ui/screens/BossPanel.h"
#include "ui/screens/ClockPanel.h"
#include "ui/screens/DeathPanel.h"
#include "ui/screens/GamePanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

// Takes a copy, so the caller's order survives the sort. No values give -1, which the tables print
// as a dash; an even count averages the middle two, so 2, 4, 9, 10 gives 6.5.
double Median(std::vector<double> values) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

std::string Seconds(double s) { return s < 0 ? "-" : fmt::format("{:.1f}", s); }

// Every game of one level in one mode, and (campaigns) the attempts each campaign took to pass it.
struct LevelRow {
    std::vector<BalanceReport::Game> games;
    // One entry per campaign that got as far as this level, including one that gave up here.
    std::vector<double> attempts;
    bool capped = false;  // some campaign never passed it
};

// rows[0] must belong to level index first; the level's name and target are looked up from that
// offset.
void PrintRows(const char* title, const std::vector<LevelRow>& rows, int first, bool campaign) {
    fmt::print("\n{}\n", title);
    fmt::print("{:>5} {:>4} {:>6} {:>6} {:>8} {:>9} {:>14} {:>9}{}\n", "level", "map", "target", "games", "reached",
               "med size", "med target s", "boss wins", campaign ? "  med attempts" : "");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const LevelRow& row = rows[i];
        const int index = first + static_cast<int>(i);
        const LevelModel& level = *DataContral::CurrentWorld()->Levels[static_cast<std::size_t>(index)];
        std::vector<double> sizes, times;
        int reached = 0, wins = 0;
        for (const BalanceReport::Game& g : row.games) {
            sizes.push_back(g.size);
            reached += g.reached();
            wins += g.bossWin;
            // Games that missed the target are left out, so this median describes the successful
            // ones only; the reached column tells how many those are.
            if (g.targetSeconds >= 0) times.push_back(g.targetSeconds);
        }
        const int n = static_cast<int>(row.games.size());
        const std::string share = n ? fmt::format("{:.0f}%", 100.0 * reached / n) : "-";
        const double size = Median(sizes);
        std::string attempts;
        if (campaign) {
            // A campaign that gave up counts with the attempts it made, though it would have
            // needed more. The median is then a lower bound: attempts of 2, 3 and a capped 20
            // print as >=3.
            const double a = Median(row.attempts);
            attempts = fmt::format("  {:>13}", a < 0 ? "-" : fmt::format("{}{:g}", row.capped ? ">=" : "", a));
        }
        fmt::print("{:>5} {:>4} {:>6g} {:>6} {:>8} {:>9} {:>14} {:>9}{}\n", index + 1, level.MapIndex(), level.TargetLV(), n,
                   share, size < 0 ? "-" : fmt::format("{:g}", size), Seconds(Median(times)), fmt::format("{}/{}", wins, n),
                   attempts);
    }
}

// Panels a finished game leaves open; the next game opens its own.
void CloseGameScreens() {
    UIRoot* ui = UIRoot::Inst;
    if (!ui) return;
    ui->Close<DeathPanel>(true);
    ui->Close<ClockPanel>(true);
    ui->Close<BossPanel>(true);
    ui->Close<GamePanel>(true);
}

// The map's food not eaten yet, by name, size level and where it is.
std::vector<std::string> FoodLeft() {
    std::vector<std::string> left;
    const BaseGameControl* game = BaseGameControl::Inst;
    if (!game || !game->Map) return left;
    for (const BaseUnit* u : game->Map->gameObject()->GetComponentsInChildren<BaseUnit>()) {
        if (u->UnitType != BaseUnitType::Food || AutoplaySteer::Eaten(*u)) continue;
        const glm::vec3 p = u->Pos();
        left.push_back(fmt::format("{} L{} ({:.2f}, {:.2f}, {:.2f})", u->Name, u->SizeLV, p.x, p.y, p.z));
    }
    return left;
}

}  // namespace

// Levels come in counted from 1. A 0 turns into -1 here, which Run reads as no limit on that side.
BalanceReport::BalanceReport(eng::Engine& engine, FrameLoop& loop, Autoplay& autoplay, double frameSeconds, int games,
                             int firstLevel, int lastLevel)
    : engine_(engine),
      loop_(loop),
      autoplay_(autoplay),
      frameSeconds_(frameSeconds),
      games_(games),
      first_(firstLevel - 1),
      last_(lastLevel - 1) {}

void BalanceReport::StartFresh(WorldModel& world, int levelIndex) {
    world.AddLevel(levelIndex);  // the level's upgrades back to none
    // SetCurrency is given a change, not a new balance: 350 coins plus -350 leaves none.
    world.SetCurrency(CurrencyType::Coin, -world.GetCurrency(CurrencyType::Coin));
}

void BalanceReport::BuyUpgrades(WorldModel& world) {
    // Buys the cheapest upgrade available, one step at a time, and looks at all items again after
    // each purchase, because the coins left and the prices may have changed. On equal prices the
    // earlier item wins.
    for (;;) {
        BaseItemModel* pick = nullptr;
        for (BaseItemModel* item : world.EvolveSystem->ItemModels) {
            if (!item->IsMax() && item->CanUp() && (!pick || item->Consume() < pick->Consume())) pick = item;
        }
        if (!pick) return;
        // Paid before AddLV, while Consume still gives the price of the step being bought.
        world.SetCurrency(pick->ConsumeType(), -pick->Consume());
        pick->AddLV();
    }
}

BalanceReport::Game BalanceReport::Play(bool unlimited) {
    CloseGameScreens();
    // Must be in place before the load, since the scene's start is what calls it.
    GameSupport::SceneStartCB = [] { StartMainGame(); };
    Game g;
    // A scene that fails to load returns an empty game and is not counted in played_.
    if (!engine_.LoadSceneNow("Play")) return g;
    ++played_;
    const double start = engine_.time().time;
    const double cap = unlimited ? kUnlimitedCapSeconds : kGameCapSeconds;
    while (loop_.Step()) {
        const BaseGameControl* game = BaseGameControl::Inst;
        const BasePlayer* slime = game ? game->Player.get() : nullptr;
        if (!slime) break;
        const double t = engine_.time().time - start;
        g.seconds = t;
        g.eaten = slime->EatUnitNum();
        g.units = game->Map ? game->Map->AllUnitNum : 0;
        GamePanel* hud = UIRoot::Inst ? UIRoot::Inst->Get<GamePanel>() : nullptr;
        // The boss stage spits the slime small again: what counts is what it reached before.
        if (!game->BossStage()) {
            g.size = std::max(g.size, slime->SizeLV);
            // Entry i holds the time size i + 1 was first reached. A jump from size 2 to 4 at 30 s
            // fills both new entries with 30; earlier ones keep their times.
            if (static_cast<int>(g.levelAt.size()) < g.size) g.levelAt.resize(static_cast<std::size_t>(g.size), t);
            if (hud) g.progress = hud->ExpProgress;
            if (g.targetSeconds < 0 && g.reached()) g.targetSeconds = t;
        }
        if (unlimited) {
            if (g.emptied() || game->BossStage()) break;
            // Refilling the clock before it runs out keeps the game going until the map is emptied
            // or the boss stage begins.
            if (hud && hud->GameTime < 10.0f) hud->SetTime(60.0f);
        }
        if (game->IsEndGame) {
            g.bossWin = game->Result();
            break;
        }
        // Ends a game that would not finish by itself; the figures sampled so far still count.
        if (t > cap) break;
    }
    // Read now, while this game's map is still loaded.
    if (unlimited && !g.emptied()) g.left = FoodLeft();
    return g;
}

void BalanceReport::FreshProfiles() {
    WorldModel& world = *DataContral::CurrentWorld();
    std::vector<LevelRow> rows(static_cast<std::size_t>(last_ - first_ + 1));
    for (int level = first_; level <= last_; ++level) {
        for (int i = 0; i < games_; ++i) {
            StartFresh(world, level);
            rows[static_cast<std::size_t>(level - first_)].games.push_back(Play(false));
        }
    }
    PrintRows("(a) fresh profile at the level, default upgrades", rows, first_, false);
}

void BalanceReport::Campaigns() {
    WorldModel& world = *DataContral::CurrentWorld();
    // Campaigns start at the first level whatever range was asked for, so rows begin at index 0
    // and the levels below first_ are cut off before printing.
    std::vector<LevelRow> rows(static_cast<std::size_t>(last_ + 1));
    for (int c = 0; c < games_; ++c) {
        StartFresh(world, 0);
        // The level goes up only after a pass. Play is not told the level, so this count matches
        // the world only while GameReward::Pay moves the world on after a pass.
        for (int level = 0; level <= last_;) {
            int attempts = 0;
            bool passed = false;
            while (!passed && attempts < kAttemptsPerLevel) {
                const Game g = Play(false);
                ++attempts;
                passed = g.reached();
                rows[static_cast<std::size_t>(level)].games.push_back(g);
                // The last level stays the current one once passed; the campaign ends there.
                GameReward::Pay(world, g.progress);
                BuyUpgrades(world);
            }
            LevelRow& row = rows[static_cast<std::size_t>(level)];
            row.attempts.push_back(attempts);
            if (!passed) {
                row.capped = true;
                // Later levels get no games from this campaign, so their rows can hold fewer.
                break;
            }
            ++level;
        }
    }
    rows.erase(rows.begin(), rows.begin() + first_);
    PrintRows("(b) campaigns from level 1 with nothing, every payout spent on upgrades", rows, first_, true);
}

void BalanceReport::Maps() {
    WorldModel& world = *DataContral::CurrentWorld();
    fmt::print("\n(c) every map with unlimited time, from size level 1 (last: seconds spent on each size level)\n");
    fmt::print("{:>4} {:>6} {:>6} {:>6} {:>8} {:>9} {:>9}\n", "map", "level", "units", "eaten", "emptied", "seconds", "size");
    std::vector<int> seen;
    for (int level = first_; level <= last_; ++level) {
        const int map = world.Levels[static_cast<std::size_t>(level)]->MapIndex();
        // A --map override plays one map on every level: one row is enough.
        if (std::find(seen.begin(), seen.end(), map) != seen.end() || (!BaseGameControl::MapOverride.empty() && !seen.empty()))
            continue;
        seen.push_back(map);
        StartFresh(world, level);
        const Game g = Play(true);
        fmt::print("{:>4} {:>6} {:>6} {:>6} {:>8} {:>9} {:>9}  ", map, level + 1, g.units, g.eaten, g.emptied() ? "yes" : "no",
                   Seconds(g.seconds), g.size);
        // Differences between neighbouring times: 0, 12, 30 prints 12 18. The size reached last
        // has no end time and is not shown.
        for (std::size_t lv = 1; lv < g.levelAt.size(); ++lv) fmt::print(" {:.0f}", g.levelAt[lv] - g.levelAt[lv - 1]);
        fmt::print("\n");
        for (std::size_t i = 0; i < std::min<std::size_t>(g.left.size(), 8); ++i) fmt::print("      left: {}\n", g.left[i]);
        if (g.left.size() > 8) fmt::print("      left: {} more\n", g.left.size() - 8);
    }
}

int BalanceReport::Run() {
    const auto began = std::chrono::steady_clock::now();
    autoplay_.Set(true);
    // A player past the first-launch tutorial: games start without waiting for a tap.
    DataContral::playerData->ShowNewTutorial = false;
    const int levels = static_cast<int>(DataContral::CurrentWorld()->Levels.size());
    // The upper end is settled first because the lower one is clamped to it: with 30 levels, a
    // request for 40 to 50 becomes level 30 alone. The world must have at least one level.
    last_ = std::min(last_ < 0 ? levels - 1 : last_, levels - 1);
    first_ = std::clamp(first_ < 0 ? 0 : first_, 0, last_);
    fmt::print("balance report: levels {} to {}, {} games a level and mode, frames of {:g} s\n", first_ + 1, last_ + 1,
               games_, frameSeconds_);
    // Shows the heading before the long run of games, even when the output is buffered.
    std::fflush(stdout);
    FreshProfiles();
    Campaigns();
    Maps();
    played_ += BalanceReportRun(engine_, loop_, games_).Run();
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    fmt::print("\n{} games in {:.1f} s\n", played_, took);
    // Succeeds if at least one game was played, the runner's included, whatever the results were.
    return played_ > 0 ? 0 : 1;
}

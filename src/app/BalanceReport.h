#pragma once
#include <string>
#include <vector>

namespace eng {
class Engine;
}
class Autoplay;
class FrameLoop;
class WorldModel;

// The balance report (--balance): the bot plays the main mode on a profile in memory and the
// report prints, per level, how games go (a) on a fresh profile with default upgrades and (b) in
// campaigns of a player who starts at level 1 with nothing and spends every payout on the main
// upgrades; then (c), per map, whether the bot eats the map empty with unlimited time, and (d) per
// runner track, how far the bot's runs get (BalanceReportRun).
class BalanceReport {
public:
    static constexpr double kGameCapSeconds = 600.0;       // a game that runs longer is cut off
    static constexpr double kUnlimitedCapSeconds = 1800.0;  // the unlimited-time run gives up here
    static constexpr int kAttemptsPerLevel = 15;           // a campaign that fails this often stops

    // One game as the report sees it.
    struct Game {
        int size = 0;               // the highest size level reached before the boss stage
        float progress = 0;         // size progress to the target, 0..1, as the results screen pays it
        double targetSeconds = -1;  // game seconds until the target size; -1: not reached
        bool bossWin = false;
        int eaten = 0, units = 0;   // food eaten, food on the map
        double seconds = 0;         // game seconds played (unlimited time: until the map was empty)
        std::vector<double> levelAt;  // game seconds at which each size level (index - 1) was first reached
        std::vector<std::string> left;  // unlimited time: the food left when the run ended
        bool reached() const { return progress >= 1.0f; }
        bool emptied() const { return units > 0 && eaten >= units; }
    };

    // firstLevel..lastLevel are 1-based and inclusive, within the level table; 0, 0 for every level.
    BalanceReport(eng::Engine& engine, FrameLoop& loop, Autoplay& autoplay, double frameSeconds, int games, int firstLevel,
                  int lastLevel);

    // Plays everything and prints the tables on stdout; 0, or 1 when no game could be played.
    int Run();

    // Spends the world's coins on the three main upgrades as a player would: the cheapest one
    // affordable below its cap, the size item first on a tie, until none is affordable.
    static void BuyUpgrades(WorldModel& world);

private:
    // Plays one game of the world's current level with the bot; unlimited keeps topping the timer
    // up and ends when the map is empty.
    Game Play(bool unlimited);
    void FreshProfiles();
    void Campaigns();
    void Maps();
    static void StartFresh(WorldModel& world, int levelIndex);

    eng::Engine& engine_;
    FrameLoop& loop_;
    Autoplay& autoplay_;
    double frameSeconds_;
    int games_, first_, last_;  // 0-based level indices
    int played_ = 0;
};

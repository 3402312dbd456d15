#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// Writes the runner's tracks from fixed seeds. A track runs straight along +z from the start at
// z 0, within x -2.5..2.5: food in lanes between the track objects (doors, traps, belts, a
// trampoline, pickups), the end trigger across the track and the reward area behind it, where
// the boss arena stands. Every track carries each kind of object at least once; the seed decides
// their order, lanes and values. The same seed gives the same bytes on every platform.
class TrackGenerator {
public:
    static constexpr double kHalfWidth = 2.5;
    // The fixed track the scenario scripts play (--track); the runner never picks it itself.
    static constexpr const char* kTestTrack = "Track_Test";

    struct Theme {
        std::string name;
        unsigned long long seed;
        int length;                      // z of the end trigger's far side, 150..300
        std::vector<std::string> foods;  // model names of the kit, three or more
        std::vector<double> ground;      // rgb
        std::vector<double> edge;        // rgb
    };

    static const std::vector<Theme>& Themes();
    // The themes' tracks, then the test track.
    static std::vector<std::string> TrackNames();
    // One track of TrackNames(); throws std::runtime_error for an unknown name.
    static nlohmann::ordered_json Generate(const std::string& name);
};

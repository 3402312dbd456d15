#pragma once
#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace eng {
class GameObject;
class Resources;
}  // namespace eng

// Runner tracks as content: JSON files (format in content/tracks/README.md) copied at build time
// to "<resource root>/Tracks/<Name>.json" and registered as templates "RunGame/Map/<Name>". A
// track's root holds the ground pieces, the food units and the track objects (doors, traps,
// belts, pads, pickups, the end trigger and the reward area), each object a trigger on the
// runner-trigger layer.
class TrackTemplates {
public:
    static constexpr std::string_view kPrefix = "RunGame/Map/";
    static constexpr std::string_view kFolder = "Tracks";
    static constexpr float kMaxX = 2.5f;  // everything on a track stands within -kMaxX..kMaxX

    // Registers "RunGame/Map/<Name>" for every valid track in <resource root>/Tracks/ (with the
    // unit materials and model kit they need); a file that is no valid track is logged with its
    // path and left out. Returns the number registered.
    static int RegisterFolder(eng::Resources& resources);
    // Empty when "<resourceRoot>/Tracks/<name>.json" is a track that can be played, else why not:
    // no such file (naming the tracks there) or what is wrong with it.
    static std::string CheckNamed(const std::filesystem::path& resourceRoot, const std::string& name);
    // Registers "RunGame/Map/<name>" from a parsed track; false, logged, when it is not valid.
    static bool Register(eng::Resources& resources, const std::string& name, const nlohmann::json& track);
    // Empty when the track can be built and keeps to the track's rules, else what is wrong,
    // naming the unit or object.
    static std::string Validate(const nlohmann::json& track);
    // Builds a valid track under root.
    static void Build(eng::GameObject& root, const nlohmann::json& track, std::string_view trackName);
};

#pragma once
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

// Bakes a map's authored data the way the editor's authoring operations leave it: builds the map
// live in the current engine's active scene (physics, no window), then per unit the bounds
// diagonal (GetBound) and the mass from the sampled volume (GetMass), and the map's unit count
// (ChackNum). Volume sampling casts sampleCount^3 rays per unit.
class MapBaker {
public:
    explicit MapBaker(int sampleCount) : sampleCount_(sampleCount) {}

    // The map with "BoundBoxSize" and "Mass" on every unit and "AllUnitNum" at the top, or
    // nullopt with *error naming the map (and the unit) when it cannot be baked.
    std::optional<nlohmann::json> Bake(const nlohmann::json& map, const std::string& name, std::string* error) const;

private:
    int sampleCount_;
};

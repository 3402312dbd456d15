#pragma once
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

// Bakes a map's authored data the way the editor's authoring operations leave it: builds the map
// live in the current engine's active scene (physics, no window), then per unit the bounds
// diagonal (GetBound) and the mass from the sampled volume (GetMass), and the map's unit count
// (ChackNum). Volume is linear in scale, so each model's hull is sampled once per bake
// (sampleCount^3 rays, on the first unit that wears it) and the other units of that model get
// its mass per unit of scale times their scale's product. A unit's SizeLV must lie in
// 1..topLevel (the MapData rows - 1).
class MapBaker {
public:
    MapBaker(int sampleCount, int topLevel) : sampleCount_(sampleCount), topLevel_(topLevel) {}

    // The map with "BoundBoxSize" and "Mass" on every unit and "AllUnitNum" at the top, or
    // nullopt with *error naming the map (and the unit) when it cannot be baked.
    std::optional<nlohmann::json> Bake(const nlohmann::json& map, const std::string& name, std::string* error) const;

private:
    int sampleCount_;
    int topLevel_;
};

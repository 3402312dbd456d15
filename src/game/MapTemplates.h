#pragma once
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace eng {
class GameObject;
class Resources;
}  // namespace eng

class BaseMap;

// Maps as content: JSON files (format in content/maps/README.md), baked at build time into
// "<resource root>/Maps/<Name>.json" and registered as templates "Map/<Name>". A map's root
// carries its script (BaseMap, Map1 or Map3) and a Map marker; under it stand the decor
// (ground, walls: no units) and the units, each with its model from the kit, a convex mesh
// collider, a body and its BaseUnit, then the components of its kinds.
class MapTemplates {
public:
    // Attaches components to a unit of this kind. It gets the unit's object (model, collider,
    // body and BaseUnit in place) and the kind's entry in the unit's "Kinds" (an object with at
    // least "Kind"; its other fields are the kind's own).
    using KindFn = std::function<void(eng::GameObject& unitObject, const nlohmann::json& node)>;

    static constexpr std::string_view kPrefix = "Map/";
    static constexpr std::string_view kFolder = "Maps";
    // The marker model of the tutorial's guide arrows, made on first use.
    static constexpr std::string_view kGuideMarker = "guide_marker";

    // Registers "Map/<Name>" for every readable map in <resource root>/Maps/ (with the unit
    // materials and the default model kit they need); a malformed file is logged with its path
    // and left out. Returns the number registered.
    static int RegisterFolder(eng::Resources& resources);
    // Registers "Map/<name>" from a parsed map; false, logged, when the map is not valid.
    static bool Register(eng::Resources& resources, const std::string& name, const nlohmann::json& map);
    // Empty when the map can be built, else what is wrong, naming the unit.
    static std::string Validate(const nlohmann::json& map);

    // Kinds must be registered before a map is first loaded: its template is built once.
    static void RegisterKind(std::string name, KindFn fn);
    static bool HasKind(std::string_view name);
    // Forgets every registered kind (the built-in "BaseCar" stays), for test fixtures.
    static void ResetKinds();

    // Builds a valid map under root and returns its script. withKinds false leaves out the kinds'
    // components and the markers' models (the baker builds bare units).
    static BaseMap* Build(eng::GameObject& root, const nlohmann::json& map, std::string_view mapName,
                          bool withKinds = true);
};

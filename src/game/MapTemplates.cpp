/*
 * Turns JSON map descriptions into object hierarchies with decor, units, joints and a map script.
 * Validate checks a whole document first, because the build functions read its fields without
 * checking them again. Register keeps a copy of a valid map in a template callback, and Build runs
 * when that callback is called. RegisterFolder does this for a folder of files, after registering
 * the materials and models. Unit kinds come from a shared registry that is consulted while a unit
 * is being built, so a kind must be registered by then or it is logged and left out.
 */
#include "game/MapTemplates.h"

#include "engine/BoxCollider.h"
#include "engine/FixedJoint.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/MeshBuilder.h"
#include "engine/MeshCollider.h"
#include "engine/MeshRenderer.h"
#include "engine/Resources.h"
#include "engine/Rigidbody.h"
#include "game/BaseCar.h"
#include "game/BaseMap.h"
#include "game/LaBaBox.h"
#include "game/Map.h"
#include "game/Map1.h"
#include "game/Map3.h"
#include "game/UnitMaterials.h"
#include "game/UnitModels.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

using Json = nlohmann::json;

namespace {

// The map is created on first use, so a kind can be registered at any point in start-up. The
// transparent comparator lets FindKind search by string_view without making a string.
std::map<std::string, MapTemplates::KindFn, std::less<>>& Kinds() {
    static std::map<std::string, MapTemplates::KindFn, std::less<>> kinds;
    return kinds;
}

void AddCar(eng::GameObject& unit, const Json& node) {
    auto* car = unit.AddComponent<BaseCar>();
    // CheckUnit has already checked the types of these three fields, so only their absence needs
    // handling here.
    car->IsMove = node.value("IsMove", true);
    car->Min = node.value("Min", 0.0f);
    car->Max = node.value("Max", 0.0f);
}

// BaseCar is answered before the registry is searched, so a registered kind of that name is never
// reached and ResetKinds does not remove it. A returned registry pointer stays valid until its
// entry is erased.
const MapTemplates::KindFn* FindKind(std::string_view name) {
    static const MapTemplates::KindFn car = AddCar;
    if (name == "BaseCar") return &car;
    auto& kinds = Kinds();
    auto it = kinds.find(name);
    return it == kinds.end() ? nullptr : &it->second;
}

// Whole numbers count too: [1, 2.5, 0] passes, while [1, 2] and [1, 2, "3"] fail.
bool IsVec3(const Json& v) {
    return v.is_array() && v.size() == 3 && std::all_of(v.begin(), v.end(), [](const Json& x) { return x.is_number(); });
}

// The fallback covers only a missing key. A value of the wrong shape must have been refused by
// Validate, since the three elements are read unchecked.
glm::vec3 Vec3(const Json& node, const char* key, glm::vec3 fallback) {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

eng::Color Colour(const Json& node, const char* key, eng::Color fallback) {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), 1.0f};
}

// As in the other checks, an empty string means no error and anything else is the message to log.
std::string CheckPose(const Json& node) {
    for (const char* key : {"Position", "Rotation", "Scale"}) {
        if (node.contains(key) && !IsVec3(node[key])) return fmt::format("{} is not three numbers", key);
    }
    return {};
}

std::string CheckDecor(const Json& decor, const std::string& where) {
    // A missing key reads as null, which is not a string, so absent and wrongly typed fields fail
    // the same test.
    if (!decor.is_object() || !decor.value("Name", Json()).is_string() || !decor.value("Model", Json()).is_string())
        return where + " needs a string Name and Model";
    const std::string name = where + " " + decor["Name"].get<std::string>();
    if (std::string e = CheckPose(decor); !e.empty()) return name + ": " + e;
    if (const Json c = decor.value("Collider", Json("Box")); c != "Box" && c != "Mesh" && c != "None")
        return name + ": Collider is not Box, Mesh or None";
    // The default only lets a missing Body pass this test. BuildDecor adds a rigid body only when
    // the key is present, so leaving it out is not the same as writing Kinematic.
    if (const Json b = decor.value("Body", Json("Kinematic")); b != "Kinematic" && b != "Dynamic")
        return name + ": Body is neither Kinematic nor Dynamic";
    if (decor.contains("Active") && !decor["Active"].is_boolean()) return name + ": Active is not true or false";
    if (auto it = decor.find("Boxes"); it != decor.end()) {
        if (!it->is_array()) return name + ": Boxes is not a list";
        for (const Json& box : *it) {
            if (!box.is_object() || !IsVec3(box.value("Center", Json())) || !IsVec3(box.value("Size", Json())))
                return name + ": a box needs Center and Size";
        }
    }
    if (auto it = decor.find("Children"); it != decor.end()) {
        if (!it->is_array()) return name + ": Children is not a list";
        for (const Json& child : *it) {
            // The label grows with depth, so a message shows the path to the fault: a Leg under
            // Table is reported as "decor Table child Leg".
            if (std::string e = CheckDecor(child, name + " child"); !e.empty()) return e;
        }
    }
    return {};
}

// The index identifies the unit only until its name is known to be a string; later messages use
// the name.
std::string CheckUnit(const Json& unit, std::size_t index) {
    if (!unit.is_object() || !unit.value("Name", Json()).is_string())
        return fmt::format("unit #{} needs a string Name", index);
    const std::string name = "unit " + unit["Name"].get<std::string>();
    if (!unit.value("Model", Json()).is_string()) return name + ": Model is not a string";
    if (std::string e = CheckPose(unit); !e.empty()) return name + ": " + e;
    const Json level = unit.value("SizeLV", Json(1));
    // The number must be written as an integer: 2 passes, but 2.0 is stored as a float and is
    // refused.
    if (!level.is_number_integer() || level.get<int>() < 1) return name + ": SizeLV is not a whole number from 1";
    for (const char* key : {"IsCollision", "IsStand", "Active"}) {
        if (unit.contains(key) && !unit[key].is_boolean()) return fmt::format("{}: {} is not true or false", name, key);
    }
    for (const char* key : {"BoundBoxSize", "Mass"}) {
        if (unit.contains(key) && !unit[key].is_number()) return fmt::format("{}: {} is not a number", name, key);
    }
    const Json type = unit.value("Type", Json("Food"));
    if (type != "Food" && type != "LaBaBox") return name + ": Type is neither Food nor LaBaBox";
    if (unit.contains("Joint") && !unit["Joint"].is_string()) return name + ": Joint is not a unit name";
    // Without a Joint the left side is null, which never equals the string Name, so unjointed
    // units pass.
    if (unit.value("Joint", Json()) == unit["Name"]) return name + ": Joint names the unit itself";
    if (auto it = unit.find("Markers"); it != unit.end()) {
        if (!it->is_array()) return name + ": Markers is not a list";
        for (const Json& m : *it) {
            if (!m.is_object() || !m.value("Name", Json()).is_string()) return name + ": a marker needs a string Name";
            if (std::string e = CheckPose(m); !e.empty()) return name + " marker: " + e;
            if (m.contains("Model") && !m["Model"].is_string()) return name + " marker: Model is not a string";
            if (m.contains("Active") && !m["Active"].is_boolean()) return name + " marker: Active is not true or false";
        }
    }
    if (auto it = unit.find("Kinds"); it != unit.end()) {
        if (!it->is_array()) return name + ": Kinds is not a list";
        for (const Json& k : *it) {
            // A kind has a short form, "BaseCar", and a long form, {"Kind": "BaseCar", "Min": 1},
            // which can carry settings.
            if (!k.is_string() && !(k.is_object() && k.value("Kind", Json()).is_string()))
                return name + ": a kind is a name or an object with a Kind name";
            // Only BaseCar's settings are checked here. The fields of other kinds reach their
            // registered functions as written, so those functions must do their own checking.
            if (k.is_object() && k["Kind"] == "BaseCar") {
                if (k.contains("IsMove") && !k["IsMove"].is_boolean()) return name + ": BaseCar IsMove is not true or false";
                for (const char* key : {"Min", "Max"}) {
                    if (k.contains(key) && !k[key].is_number()) return fmt::format("{}: BaseCar {} is not a number", name, key);
                }
            }
        }
    }
    return {};
}

// Values are local to the parent, so the map's Scale, set on the root, also scales the positions
// of its decor and units.
void Place(eng::Transform* t, const Json& node) {
    t->set_localPosition(Vec3(node, "Position", glm::vec3(0)));
    t->set_localEulerAngles(Vec3(node, "Rotation", glm::vec3(0)));
    t->set_localScale(Vec3(node, "Scale", glm::vec3(1)));
}

// The model, or a plain box (logged) when the kit has no such model.
std::shared_ptr<eng::Mesh> BuildModel(eng::GameObject& go, const std::string& model, std::string_view mapName) {
    if (auto hull = UnitModels::Build(model, go)) return hull;
    eng::Log::Error("map {} unit {}: no model '{}', a plain box stands in", mapName, go.name(), model);
    return UnitModels::Build("box", go);
}

void BuildDecor(eng::Transform* parent, const Json& node, std::string_view mapName) {
    eng::GameObject* go = eng::GameObject::Create(node["Name"].get<std::string>(), parent);
    Place(go->transform(), node);
    const std::shared_ptr<eng::Mesh> mesh = BuildModel(*go, node["Model"].get<std::string>(), mapName);
    const std::string collider = node.value("Collider", std::string("Box"));
    // A Boxes list takes precedence over Collider, even when that says Mesh, and an empty list
    // leaves the object without any collider.
    if (auto it = node.find("Boxes"); it != node.end()) {
        for (const Json& b : *it) {
            auto* box = go->AddComponent<eng::BoxCollider>();
            box->set_center(Vec3(b, "Center", glm::vec3(0)));
            box->set_size(Vec3(b, "Size", glm::vec3(1)));
        }
    } else if (collider == "Box" && mesh) {
        auto* box = go->AddComponent<eng::BoxCollider>();
        // Fits the box to the mesh in the object's own space: bounds from (-1, 0, -1) to (1, 2, 1)
        // give centre (0, 1, 0) and size (2, 2, 2).
        box->set_center((mesh->boundsMin() + mesh->boundsMax()) * 0.5f);
        box->set_size(mesh->boundsMax() - mesh->boundsMin());
    } else if (collider == "Mesh" && mesh) {
        go->AddComponent<eng::MeshCollider>()->SetMesh(*mesh);
    }
    if (node.contains("Body")) go->AddComponent<eng::Rigidbody>()->set_isKinematic(node.value("Body", "") != "Dynamic");
    if (auto it = node.find("Children"); it != node.end()) {
        for (const Json& child : *it) BuildDecor(go->transform(), child, mapName);
    }
    if (!node.value("Active", true)) go->SetActive(false);
}

// The tutorial's guide arrow: a yellow cone pointing down at the unit under a short shaft, its
// tip at the marker's origin, about one unit across.
void GuideMarker(eng::GameObject& root) {
    eng::MeshBuilder b;
    b.set_flat(true);
    const eng::Color gold(1.0f, 0.82f, 0.1f, 1.0f), light(1.0f, 0.95f, 0.6f, 1.0f);
    // Turned upside down and raised by half its height, the cone covers y 0 to 0.6 with its tip at
    // 0. The shaft, centred at 0.9, carries on from 0.6 to 1.2.
    b.Cone(0.5f, 0.6f, gold, glm::rotate(glm::translate(glm::mat4(1), {0, 0.3f, 0}), glm::radians(180.0f), glm::vec3(1, 0, 0)));
    b.Cylinder(0.18f, 0.6f, light, glm::translate(glm::mat4(1), {0, 0.9f, 0}));
    auto* r = root.AddComponent<eng::MeshRenderer>();
    r->set_mesh(b.Build(root.name()));
    r->set_sharedMaterial(eng::Material::Find(UnitMaterials::kDecor));
}

// An empty child made before the unit's model (so it is the first child), with a model of its
// own when it names one: drawn only, no collider, not part of the unit. Bare builds (the
// baker's) leave the model out, so it never counts in the unit's bounds.
void BuildMarker(eng::Transform* unit, const Json& m, std::string_view mapName, bool withModel) {
    eng::GameObject* marker = eng::GameObject::Create(m["Name"].get<std::string>(), unit);
    Place(marker->transform(), m);
    if (auto model = m.find("Model"); model != m.end() && withModel) {
        const std::string name = model->get<std::string>();
        // The built-in arrow is registered on first demand, and only if no model of that name
        // exists, so one registered earlier is kept.
        if (name == MapTemplates::kGuideMarker && !UnitModels::Has(name)) UnitModels::Register(name, GuideMarker);
        if (!UnitModels::Build(name, *marker))
            eng::Log::Error("map {} unit {}: no marker model '{}', the marker stays empty", mapName, unit->gameObject()->name(), name);
    }
    if (!m.value("Active", true)) marker->SetActive(false);
}

// Builds one unit in a fixed order: markers, model, unit component and its fields, collider and
// body, then kinds. Kind functions therefore find a complete unit to work on. With withKinds
// false, both the kinds and the marker models are left out.
BaseUnit* BuildUnit(eng::Transform* parent, const Json& node, std::string_view mapName, bool withKinds) {
    eng::GameObject* go = eng::GameObject::Create(node["Name"].get<std::string>(), parent);
    Place(go->transform(), node);
    if (auto it = node.find("Markers"); it != node.end()) {
        for (const Json& m : *it) BuildMarker(go->transform(), m, mapName, withKinds);
    }
    const std::shared_ptr<eng::Mesh> hull = BuildModel(*go, node["Model"].get<std::string>(), mapName);

    BaseUnit* unit = node.value("Type", std::string("Food")) == "LaBaBox" ? go->AddComponent<LaBaBox>() : go->AddComponent<BaseUnit>();
    // Build files the unit under this name to connect joints, so it must equal the Name in the
    // JSON.
    unit->Name = go->name();
    unit->SizeLV = node.value("SizeLV", 1);
    unit->IsCollision = node.value("IsCollision", true);
    unit->IsStand = node.value("IsStand", false);
    unit->BoundBoxSize = node.value("BoundBoxSize", 0.0f);
    // The authoring switches, as the editor leaves a unit: the hull of its model, the unit
    // layer, a body, then trigger and kinematic flags.
    auto* collider = go->AddComponent<eng::MeshCollider>();
    if (hull) collider->SetMesh(*hull);
    unit->AddCollider();
    unit->ChangeIsCollision();
    unit->ChangeIsStand();
    // Must follow the switches above, because the body fetched here has to exist already; the
    // pointer is used without a null test. Without a Mass key the body keeps the mass it has.
    if (auto it = node.find("Mass"); it != node.end()) go->GetComponent<eng::Rigidbody>()->set_mass(it->get<float>());

    if (withKinds) {
        if (auto it = node.find("Kinds"); it != node.end()) {
            for (const Json& k : *it) {
                // Turns the short form into an object, so "BaseCar" arrives as {"Kind": "BaseCar"}
                // and a kind function can read its settings with defaults in either case.
                const Json entry = k.is_string() ? Json{{"Kind", k}} : k;
                const std::string kind = entry["Kind"].get<std::string>();
                if (const MapTemplates::KindFn* fn = FindKind(kind)) {
                    (*fn)(*go, entry);
                } else {
                    eng::Log::Error("map {} unit {}: no kind '{}' is registered, left out", mapName, go->name(), kind);
                }
            }
        }
    }
    if (!node.value("Active", true)) go->SetActive(false);
    return unit;
}

// Finds only objects that already exist below the root, so it has to run after decor and units are
// built. A missing or empty path is logged like one that matches nothing, and the result is null.
eng::Transform* FindPath(eng::GameObject& root, const Json& section, const char* key, std::string_view mapName) {
    const std::string path = section.value(key, std::string());
    eng::Transform* t = path.empty() ? nullptr : root.transform()->Find(path);
    if (!t) eng::Log::Error("map {}: {} '{}' not found", mapName, key, path);
    return t;
}

}  // namespace

// Returns the first problem found, or an empty string for a map that Build can read. Missing
// optional keys are replaced by a valid default, so only keys that are present can fail.
std::string MapTemplates::Validate(const Json& map) {
    if (!map.is_object()) return "a map is a JSON object";
    const Json script = map.value("Script", Json("BaseMap"));
    if (script != "BaseMap" && script != "Map1" && script != "Map3") return "Script is not BaseMap, Map1 or Map3";
    if (map.contains("PlayerPos") && !IsVec3(map["PlayerPos"])) return "PlayerPos is not three numbers";
    if (map.contains("Scale") && !map["Scale"].is_number()) return "Scale is not a number";
    if (map.contains("AllUnitNum") && !map["AllUnitNum"].is_number_integer()) return "AllUnitNum is not a whole number";
    const Json decor = map.value("Decor", Json::array());
    const Json units = map.value("Units", Json::array());
    if (!decor.is_array() || !units.is_array()) return "Decor and Units are lists";
    for (const Json& d : decor) {
        if (std::string e = CheckDecor(d, "decor"); !e.empty()) return e;
    }
    std::vector<std::string> names;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (std::string e = CheckUnit(units[i], i); !e.empty()) return e;
        // Reading the name as a string relies on CheckUnit having passed for this unit.
        names.push_back(units[i]["Name"].get<std::string>());
    }
    // Sorting puts equal names side by side for adjacent_find and is also what binary_search needs
    // in the joint check below.
    std::sort(names.begin(), names.end());
    if (auto dup = std::adjacent_find(names.begin(), names.end()); dup != names.end())
        return "unit " + *dup + ": two units have this name";
    // Joints are checked once all names are known, so a unit may be joined to one that comes later
    // in the list.
    for (const Json& u : units) {
        if (auto j = u.find("Joint"); j != u.end() && !std::binary_search(names.begin(), names.end(), j->get<std::string>()))
            return fmt::format("unit {}: Joint names no unit of the map ('{}')", u["Name"].get<std::string>(), j->get<std::string>());
    }
    // Both sections are checked whatever Script says, although Build reads only the one that
    // matches the script.
    for (const char* section : {"Map1", "Map3"}) {
        if (map.contains(section) && !map[section].is_object()) return fmt::format("{} is not an object", section);
    }
    if (auto it = map.find("Map1"); it != map.end()) {
        for (const char* key : {"Table", "Table_leg"}) {
            if (it->contains(key) && !(*it)[key].is_string()) return fmt::format("Map1 {} is not a path", key);
        }
    }
    if (auto it = map.find("Map3"); it != map.end()) {
        for (const char* key : {"SkyTop", "SkyBottom"}) {
            if (it->contains(key) && !IsVec3((*it)[key])) return fmt::format("Map3 {} is not three numbers", key);
        }
    }
    return {};
}

// Expects a map that has passed Validate. Decor and units come first, then joints, and the map
// script last, because its paths and effect list refer to objects that must already exist.
BaseMap* MapTemplates::Build(eng::GameObject& root, const Json& map, std::string_view mapName, bool withKinds) {
    const std::string script = map.value("Script", std::string("BaseMap"));
    // A live root wakes its map and units only once they are complete.
    const bool active = root.activeSelf();
    root.SetActive(false);
    const float scale = map.value("Scale", 1.0f);
    root.transform()->set_localScale(glm::vec3(scale));
    for (const Json& d : map.value("Decor", Json::array())) BuildDecor(root.transform(), d, mapName);

    std::map<std::string, BaseUnit*, std::less<>> units;
    for (const Json& u : map.value("Units", Json::array())) {
        BaseUnit* unit = BuildUnit(root.transform(), u, mapName, withKinds);
        units[unit->Name] = unit;
    }
    // A second pass, because the partner may come later in the list: if A is joined to B and B
    // follows A, B has no body yet while A is being built. The lookups with at() succeed because
    // Validate has matched each joint to a unit name.
    for (const Json& u : map.value("Units", Json::array())) {
        auto j = u.find("Joint");
        if (j == u.end()) continue;
        eng::GameObject* self = units.at(u["Name"].get<std::string>())->gameObject();
        auto* joint = self->AddComponent<eng::FixedJoint>();
        joint->set_connectedBody(units.at(j->get<std::string>())->gameObject()->GetComponent<eng::Rigidbody>());
    }

    BaseMap* base = nullptr;
    if (script == "Map1") {
        auto* m = root.AddComponent<Map1>();
        const Json section = map.value("Map1", Json::object());
        m->Table = FindPath(root, section, "Table", mapName);
        m->Table_leg = FindPath(root, section, "Table_leg", mapName);
        base = m;
    } else if (script == "Map3") {
        auto* m = root.AddComponent<Map3>();
        const Json section = map.value("Map3", Json::object());
        // The bottom colour is the material's main colour and the top one goes into a separate
        // property. The map name in the material name keeps the skies of different maps apart.
        m->SkyMat = eng::Material::Make(fmt::format("Sky/{}", mapName), eng::Material::Kind::Unlit,
                                        Colour(section, "SkyBottom", eng::Color(0.75f, 0.85f, 1.0f, 1.0f)));
        m->SkyMat->SetColor("_TopColor", Colour(section, "SkyTop", eng::Color(0.35f, 0.55f, 0.9f, 1.0f)));
        // Collects the effects from the finished hierarchy; called before the decor and units were
        // built, it would miss theirs.
        m->GetAll();
        base = m;
    } else {
        base = root.AddComponent<BaseMap>();
    }
    root.AddComponent<Map>();
    base->PlayerPos = Vec3(map, "PlayerPos", glm::vec3(0));
    // Taken from the file and not counted from Units, so the two have to be kept in step by hand.
    // MainPlayer::LateUpdate compares the number of eaten units with the map's AllUnitNum to
    // decide when to call AllClean.
    base->AllUnitNum = map.value("AllUnitNum", 0);
    // Gives the root back the state it came with, so a root that was inactive stays inactive.
    root.SetActive(active);
    return base;
}

bool MapTemplates::Register(eng::Resources& resources, const std::string& name, const Json& map) {
    if (std::string error = Validate(map); !error.empty()) {
        eng::Log::Error("map {}: {}; not registered", name, error);
        return false;
    }
    // The callback outlives this call, so it holds its own copy of the document. Copies of the
    // callback share that one document, and it is const because each build reads it again.
    auto shared = std::make_shared<const Json>(map);
    resources.RegisterTemplate(std::string(kPrefix) + name, [shared, name](eng::GameObject& root) { Build(root, *shared, name); });
    return true;
}

// Returns how many maps were registered. A bad file is logged and skipped, and the rest still
// load.
int MapTemplates::RegisterFolder(eng::Resources& resources) {
    UnitMaterials::Register(resources);
    UnitModels::RegisterDefaults(resources);
    const std::filesystem::path dir = resources.root() / kFolder;
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        eng::Log::Warning("maps: no folder {}", dir.string());
        return 0;
    }
    std::vector<std::filesystem::path> files;
    // With the error code a folder that cannot be opened yields an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the order of registration and of the log the
    // same on each run.
    std::sort(files.begin(), files.end());
    int registered = 0;
    for (const auto& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        // With exceptions turned off, bad text gives a discarded value. A file that could not be
        // opened leaves the text empty and ends up here as well.
        const Json map = Json::parse(text.str(), nullptr, false);
        if (map.is_discarded()) {
            eng::Log::Error("map file {} is not valid JSON; not registered", file.string());
            continue;
        }
        // Register would refuse the map too, but checking here puts the file's path in the log and
        // keeps the count right.
        if (std::string error = Validate(map); !error.empty()) {
            eng::Log::Error("map file {}: {}; not registered", file.string(), error);
            continue;
        }
        // The file name without its extension becomes the map name, so Level1.json is registered
        // as Level1 behind the prefix.
        Register(resources, file.stem().string(), map);
        ++registered;
    }
    return registered;
}

void MapTemplates::RegisterKind(std::string name, KindFn fn) {
    // BuildUnit calls whatever FindKind returns without testing it, so an empty function must not
    // get into the registry.
    if (!fn) {
        eng::Log::Error("map kind {} registered without a function", name);
        return;
    }
    // Registering a name again replaces the earlier function.
    Kinds()[std::move(name)] = std::move(fn);
}

bool MapTemplates::HasKind(std::string_view name) { return FindKind(name) != nullptr; }

void MapTemplates::ResetKinds() { Kinds().clear(); }

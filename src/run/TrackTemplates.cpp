/*
 * Turns track JSON into registered templates. RegisterFolder loads and validates each file, and
 * Register keeps a copy of the JSON for a callback that runs Build on a root object. The build
 * helpers read fields without checking them, so a track must pass Validate before it reaches
 * Build. The check functions return an empty string for success, else a message about the first
 * problem found. CheckNamed puts a single file through the same loading and validation without
 * registering it.
 */
#include "run/TrackTemplates.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MeshCollider.h"
#include "engine/Resources.h"
#include "game/BaseUnit.h"
#include "game/UnitMaterials.h"
#include "game/UnitModels.h"
#include "run/TrackObjects.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

using Json = nlohmann::json;

namespace {

constexpr float kTrackMinLength = 150.0f;
constexpr float kTrackMaxLength = 300.0f;

// The size test lets callers index 0 to 2 freely. Integers count as numbers, so [0, 1, 2.5] passes
// while [0, 1] and [0, 1, "2"] fail.
bool TrackIsVec3(const Json& v) {
    return v.is_array() && v.size() == 3 && std::all_of(v.begin(), v.end(), [](const Json& x) { return x.is_number(); });
}

// Field types by key, checked on every entry that has them.
struct TrackFieldRule {
    const char* key;
    enum { Int, Number, Bool, String, Vec3 } kind;
};
// Int takes 2 but not 2.0; Number takes both. A field that is read with a typed get or value()
// needs a row here, or a wrong type in a file throws while the track is checked or built.
constexpr TrackFieldRule kTrackFields[] = {
    {"Value", TrackFieldRule::Int},      {"BackNum", TrackFieldRule::Int},        {"HurtNum", TrackFieldRule::Int},
    {"DiamondNum", TrackFieldRule::Int}, {"MaxNum", TrackFieldRule::Int},         {"MinNum", TrackFieldRule::Int},
    {"SizeLV", TrackFieldRule::Int},     {"MoveTime", TrackFieldRule::Number},    {"Delayed", TrackFieldRule::Number},
    {"ChangeTime", TrackFieldRule::Number}, {"H", TrackFieldRule::Number},        {"Foward", TrackFieldRule::Number},
    {"SpeedMultiple", TrackFieldRule::Number}, {"Length", TrackFieldRule::Number}, {"IsMove", TrackFieldRule::Bool},
    {"IsAD", TrackFieldRule::Bool},      {"EffectName", TrackFieldRule::String},  {"Model", TrackFieldRule::String},
    {"Position", TrackFieldRule::Vec3},  {"Rotation", TrackFieldRule::Vec3},      {"Scale", TrackFieldRule::Vec3},
    {"Size", TrackFieldRule::Vec3},
};

// An absent field passes and leaves the reader to its default, but a field that is present as null
// fails. Run this before any typed read of the same entry.
std::string CheckTrackFields(const Json& node, const std::string& what) {
    for (const TrackFieldRule& rule : kTrackFields) {
        auto it = node.find(rule.key);
        if (it == node.end()) continue;
        bool ok = false;
        switch (rule.kind) {
            case TrackFieldRule::Int: ok = it->is_number_integer(); break;
            case TrackFieldRule::Number: ok = it->is_number(); break;
            case TrackFieldRule::Bool: ok = it->is_boolean(); break;
            case TrackFieldRule::String: ok = it->is_string(); break;
            case TrackFieldRule::Vec3: ok = TrackIsVec3(*it); break;
        }
        if (!ok) return fmt::format("{}: {} has the wrong type", what, rule.key);
    }
    return {};
}

// Without a Position the entry counts as standing at the origin, the same fallback PlaceTrackNode
// uses. A Position that is there must already have passed as a Vec3.
float TrackX(const Json& node) { return node.contains("Position") ? node["Position"][0].get<float>() : 0.0f; }
float TrackZ(const Json& node) { return node.contains("Position") ? node["Position"][2].get<float>() : 0.0f; }

std::string CheckTrackUnit(const Json& unit, std::size_t index) {
    // value() throws on anything but an object, so is_object comes first. A missing key reads as
    // null and fails is_string just like a wrong type.
    if (!unit.is_object() || !unit.value("Name", Json()).is_string() || !unit.value("Model", Json()).is_string())
        return fmt::format("unit #{} needs a string Name and Model", index);
    const std::string what = fmt::format("unit #{} {}", index, unit["Name"].get<std::string>());
    // Types come before ranges: value("SizeLV", 1) below would throw on a string.
    if (std::string e = CheckTrackFields(unit, what); !e.empty()) return e;
    if (unit.value("SizeLV", 1) < 1) return what + ": SizeLV is below 1";
    // Both edges are allowed: x = -2.5 and x = 2.5 pass, 2.6 does not.
    if (std::abs(TrackX(unit)) > TrackTemplates::kMaxX) return what + ": stands off the track";
    return {};
}

std::string CheckTrackObject(const Json& object, std::size_t index) {
    if (!object.is_object() || !object.value("Type", Json()).is_string() || !object.value("Name", Json()).is_string())
        return fmt::format("object #{} needs a string Type and Name", index);
    const std::string type = object["Type"].get<std::string>();
    const std::string what = fmt::format("object {} ({})", object["Name"].get<std::string>(), type);
    // Turns away unknown types here, so that Build is only asked for kinds TrackObjects has.
    if (!TrackObjects::Has(type)) return what + ": no such type of track object";
    if (std::string e = CheckTrackFields(object, what); !e.empty()) return e;
    if (std::abs(TrackX(object)) > TrackTemplates::kMaxX) return what + ": stands off the track";
    // The defaults in these range checks are passing values, so an absent field is no error.
    // BackNum may be exactly 1, but a SpeedMultiple, Length or MoveTime of 0 fails.
    if (object.value("BackNum", 1) < 1) return what + ": BackNum is below 1";
    if (object.value("SpeedMultiple", 1.0) <= 0) return what + ": SpeedMultiple is not above 0";
    if (object.value("Length", 1.0) <= 0) return what + ": Length is not above 0";
    if (object.value("MoveTime", 1.0) <= 0) return what + ": MoveTime is not above 0";
    if (type == "End") {
        // The end must catch the runner wherever it crosses.
        const float width = object.contains("Size") ? object["Size"][0].get<float>() : TrackObjects::kEndSize.x;
        // The track is 2 * 2.5 = 5 wide, so the default end size of 5 just fits and a Size x of 4
        // fails. The end must also be centred: 5 wide at x = 0.5 would reach only from -2 to 3.
        if (TrackX(object) != 0.0f || width < 2 * TrackTemplates::kMaxX) return what + ": does not span the track";
    }
    return {};
}

// The file's track, or null with what is wrong when it is no valid track.
Json LoadTrackFile(const std::filesystem::path& file, std::string* problem) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, bad input gives a discarded value instead of a throw. A file that
    // cannot be opened leaves the text empty, which fails to parse and gets the same message.
    Json track = Json::parse(text.str(), nullptr, false);
    if (track.is_discarded()) {
        *problem = fmt::format("track file {} is not valid JSON", file.string());
        return nullptr;
    }
    // A file holding just null parses but fails here as no object, so a null result always comes
    // with a problem text.
    if (std::string error = TrackTemplates::Validate(track); !error.empty()) {
        *problem = fmt::format("track file {}: {}", file.string(), error);
        return nullptr;
    }
    return track;
}

// The .json files of the folder, sorted; none when it is no folder.
std::vector<std::filesystem::path> TrackFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // Given ec, the iterator starts at its end on failure instead of throwing, and the loop is
    // skipped.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the registration order and the list of names
    // repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

// Writes all three local values even when the node lacks them, replacing whatever the transform
// held. Scale falls back to 1, as 0 would flatten the object to nothing.
void PlaceTrackNode(eng::Transform* t, const Json& node) {
    auto vec = [&node](const char* key, glm::vec3 fallback) {
        auto it = node.find(key);
        return it == node.end() ? fallback : glm::vec3((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>());
    };
    t->set_localPosition(vec("Position", glm::vec3(0)));
    t->set_localEulerAngles(vec("Rotation", glm::vec3(0)));
    t->set_localScale(vec("Scale", glm::vec3(1)));
}

// Food stands on the track and never blocks: a standing trigger the runner eats on contact.
void BuildTrackUnit(eng::Transform* parent, const Json& node, std::string_view trackName) {
    eng::GameObject* go = eng::GameObject::Create(node["Name"].get<std::string>(), parent);
    PlaceTrackNode(go->transform(), node);
    const std::string model = node["Model"].get<std::string>();
    // Builds the look onto the object and returns the mesh that the collider takes further down.
    std::shared_ptr<eng::Mesh> hull = UnitModels::Build(model, *go);
    if (!hull) {
        eng::Log::Error("track {} unit {}: no model '{}', a plain box stands in", trackName, go->name(), model);
        hull = UnitModels::Build("box", *go);
    }
    auto* unit = TrackObjects::AddUnit(*go);
    unit->Name = go->name();
    unit->SizeLV = node.value("SizeLV", 1);
    // Both flags are written ahead of ChangeIsCollision and ChangeIsStand, which take no
    // arguments; keep that order.
    unit->IsCollision = false;
    unit->IsStand = true;
    auto* collider = go->AddComponent<eng::MeshCollider>();
    if (hull) collider->SetMesh(*hull);
    unit->AddCollider();
    unit->ChangeIsCollision();
    unit->ChangeIsStand();
}

}  // namespace

// Goes from the track's own fields to each entry and then to the rules between entries, so later
// steps can rely on types checked earlier.
std::string TrackTemplates::Validate(const Json& track) {
    if (!track.is_object()) return "a track is a JSON object";
    const Json length = track.value("Length", Json());
    // Both limits are included: 150 and 300 pass. A missing Length reads as null and fails
    // is_number.
    if (!length.is_number() || length.get<float>() < kTrackMinLength || length.get<float>() > kTrackMaxLength)
        return fmt::format("Length is not a number from {} to {}", kTrackMinLength, kTrackMaxLength);
    for (const char* key : {"PlayerPos", "Ground", "Edge"}) {
        if (track.contains(key) && !TrackIsVec3(track[key])) return fmt::format("{} is not three numbers", key);
    }
    // A missing list counts as empty. That is fine for Units, but empty Objects fail below for
    // want of an End.
    const Json units = track.value("Units", Json::array());
    const Json objects = track.value("Objects", Json::array());
    if (!units.is_array() || !objects.is_array()) return "Units and Objects are lists";
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (std::string e = CheckTrackUnit(units[i], i); !e.empty()) return e;
    }
    int ends = 0, rewards = 0;
    float endZ = 0, rewardZ = 0;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (std::string e = CheckTrackObject(objects[i], i); !e.empty()) return e;
        const std::string type = objects[i]["Type"].get<std::string>();
        // The comma keeps the count and the z under the one if. A second End would overwrite endZ,
        // but the count check returns before the z is compared.
        if (type == "End") ++ends, endZ = TrackZ(objects[i]);
        if (type == "RewardArea") ++rewards, rewardZ = TrackZ(objects[i]);
    }
    if (ends != 1 || rewards != 1) return "a track needs one End and one RewardArea";
    // Equal positions pass: with the End at z 200, a RewardArea at 200 is accepted and one at 199
    // is not. Likewise the End may lie exactly at Length.
    if (rewardZ < endZ) return "the RewardArea stands before the End";
    if (endZ > length.get<float>()) return "the End lies beyond the track's Length";
    return {};
}

void TrackTemplates::Build(eng::GameObject& root, const Json& track, std::string_view trackName) {
    // A live root wakes its objects only once they are complete.
    const bool active = root.activeSelf();
    root.SetActive(false);
    // Holds a reference to track, so it must not outlive it. One instance builds the ground and
    // all the objects, which lets them share its meshes.
    TrackObjects objects(track);
    objects.BuildGround(root.transform());
    eng::Transform* units = eng::GameObject::Create("Units", root.transform())->transform();
    for (const Json& u : track.value("Units", Json::array())) BuildTrackUnit(units, u, trackName);
    eng::Transform* parts = eng::GameObject::Create("Objects", root.transform())->transform();
    for (const Json& o : track.value("Objects", Json::array())) {
        eng::GameObject* go = objects.Build(parts, o);
        // Build leaves the object at its parent's origin; its place, rotation and scale come from
        // the entry here.
        PlaceTrackNode(go->transform(), o);
    }
    TrackObjects::AddMarker(root);
    // Restores the earlier state, so a root that came in inactive stays inactive.
    root.SetActive(active);
}

bool TrackTemplates::Register(eng::Resources& resources, const std::string& name, const Json& track) {
    if (std::string error = Validate(track); !error.empty()) {
        eng::Log::Error("track {}: {}; not registered", name, error);
        return false;
    }
    // The callback can run long after the caller's JSON is gone, as with the loop variable in
    // RegisterFolder, so it owns a copy. Copies of the callback share that one JSON.
    auto shared = std::make_shared<const Json>(track);
    resources.RegisterTemplate(std::string(kPrefix) + name, [shared, name](eng::GameObject& root) { Build(root, *shared, name); });
    return true;
}

int TrackTemplates::RegisterFolder(eng::Resources& resources) {
    // Materials and models are registered first, even when there turns out to be no track folder.
    UnitMaterials::Register(resources);
    UnitModels::RegisterDefaults(resources);
    const std::filesystem::path dir = resources.root() / kFolder;
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        eng::Log::Warning("tracks: no folder {}", dir.string());
        return 0;
    }
    int registered = 0;
    for (const auto& file : TrackFiles(dir)) {
        std::string problem;
        const Json track = LoadTrackFile(file, &problem);
        // A bad file costs only itself: it is logged and the loop goes on.
        if (track.is_null()) {
            eng::Log::Error("{}; not registered", problem);
            continue;
        }
        // Adds 1 for true and 0 for false.
        registered += Register(resources, file.stem().string(), track);
    }
    return registered;
}

std::string TrackTemplates::CheckNamed(const std::filesystem::path& resourceRoot, const std::string& name) {
    const std::filesystem::path dir = resourceRoot / kFolder;
    const std::filesystem::path file = dir / (name + ".json");
    std::error_code ec;
    // A name with a slash is refused even if such a file exists, because TrackFiles lists only the
    // folder itself and RegisterFolder would not have registered it.
    if (name.empty() || name.find('/') != std::string::npos || !eng::Resources::IsSafePath(name) ||
        !std::filesystem::is_regular_file(file, ec)) {
        std::vector<std::string> names;
        for (const auto& f : TrackFiles(dir)) names.push_back(f.stem().string());
        return fmt::format("no track named '{}' in {} (the tracks: {})", name, dir.string(),
                           names.empty() ? std::string("none") : fmt::format("{}", fmt::join(names, ", ")));
    }
    std::string problem;
    // Null means the load failed and problem says why; otherwise the empty string reports success.
    return LoadTrackFile(file, &problem).is_null() ? problem : std::string();
}

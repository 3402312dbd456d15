#pragma once
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include <memory>
#include <string_view>

namespace eng {
class GameObject;
class Mesh;
class Transform;
}  // namespace eng

class BaseUnit;

// The pieces a track template is made of: the ground and each kind of track object with its
// look, trigger volume and component, from a track's JSON entry. The meshes are made once per
// track and shared by its objects.
class TrackObjects {
public:
    static constexpr glm::vec3 kEndSize{5.0f, 4.0f, 1.0f};
    static constexpr float kDoorWidth = 2.5f;
    static constexpr float kPieceLength = 25.0f;  // ground pieces
    static constexpr float kGroundStart = -8.0f;  // the ground begins behind the start

    explicit TrackObjects(const nlohmann::json& track);
    ~TrackObjects();

    // Whether type names a kind of track object ("Door", "Trap", "ConveyerBelt", "End", ...).
    static bool Has(std::string_view type);
    // The edible part of a food unit (the runner's unit).
    static BaseUnit* AddUnit(eng::GameObject& unit);
    // The marker component of a track's root.
    static void AddMarker(eng::GameObject& root);

    // The ground pieces from behind the start to the end, and the rails along both edges.
    void BuildGround(eng::Transform* root) const;
    // One object of a valid entry, under parent, at its origin: the caller places it.
    eng::GameObject* Build(eng::Transform* parent, const nlohmann::json& node);

private:
    struct Meshes;
    const nlohmann::json& track_;
    std::unique_ptr<Meshes> meshes_;
};

/*
 * Turns a track's JSON into scene objects: BuildGround lays the floor and rails, and Build makes
 * one object per node, choosing shapes, trigger volume and component by the node's "Type".
 * Geometry is drawn in code and cached by mesh name in Meshes, so a name must stand for exactly
 * one shape. Child names such as "List", "HP" and "Cube" are part of the contract, since run
 * components look their parts up by name. Optional fields fall back to the default written beside
 * them. A new type needs both a branch in Build and an entry in Has.
 */
#include "run/TrackObjects.h"

#include "core/GameLayers.h"
#include "engine/BoxCollider.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/MeshBuilder.h"
#include "engine/MeshRenderer.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "game/UnitMaterials.h"
#include "run/BaseLVMap.h"
#include "run/Bomb.h"
#include "run/BoxTrap.h"
#include "run/ConveyerBelt.h"
#include "run/Door.h"
#include "run/OnlyNumDoor.h"
#include "run/RandomDoor.h"
#include "run/RewardArea.h"
#include "run/RunPlane.h"
#include "run/RunUnit.h"
#include "run/TowerTrap.h"
#include "run/Trampoline.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

using Json = nlohmann::json;

namespace {

constexpr float kLabelScale = 0.01f;  // world canvases: 100 canvas units a metre
// Shared by a door's frame, board and trigger volume, so the three stay in step.
constexpr float kDoorHeight = 2.6f;
constexpr float kBoardHeight = 1.0f;

const eng::Color kTrackWhite(0.97f, 0.95f, 0.9f, 1.0f);
const eng::Color kTrackSteel(0.55f, 0.57f, 0.62f, 1.0f);
const eng::Color kTrackDark(0.25f, 0.26f, 0.3f, 1.0f);
const eng::Color kTrackSpike(0.85f, 0.2f, 0.18f, 1.0f);
const eng::Color kTrackWood(0.72f, 0.5f, 0.28f, 1.0f);
const eng::Color kTrackGold(1.0f, 0.8f, 0.15f, 1.0f);

glm::mat4 At(float x, float y, float z) { return glm::translate(glm::mat4(1.0f), {x, y, z}); }

// A key that is present must hold at least three numbers; a fourth is ignored and the colour is
// opaque.
eng::Color TrackColour(const Json& track, const char* key, eng::Color fallback) {
    auto it = track.find(key);
    if (it == track.end()) return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), 1.0f};
}

void Draw(eng::GameObject& go, std::shared_ptr<eng::Mesh> mesh) {
    auto* r = go.AddComponent<eng::MeshRenderer>();
    r->set_mesh(std::move(mesh));
    // One material serves every part drawn here, because the colours are given to the mesh shapes.
    r->set_sharedMaterial(eng::Material::Find(UnitMaterials::kDecor));
}

eng::GameObject* Part(eng::Transform* parent, const char* name, std::shared_ptr<eng::Mesh> mesh) {
    eng::GameObject* go = eng::GameObject::Create(name, parent);
    Draw(*go, std::move(mesh));
    return go;
}

// The trigger volume every track object reacts through, on the layer only the runner meets.
void Volume(eng::GameObject& go, glm::vec3 center, glm::vec3 size) {
    auto* box = go.AddComponent<eng::BoxCollider>();
    box->set_center(center);
    box->set_size(size);
    box->set_isTrigger(true);
    go.set_layer(GameLayers::RunTrigger);
}

// An upright world canvas facing the runner, its rectangle in canvas units (100 a metre).
eng::RectTransform* Board(eng::Transform* parent, const char* name, glm::vec3 at, glm::vec2 size) {
    auto* rt = eng::RectTransform::Create(name, parent);
    rt->gameObject()->AddComponent<eng::Canvas>()->renderMode = eng::Canvas::RenderMode::WorldSpace;
    rt->set_sizeDelta(size);
    rt->set_localPosition(at);
    rt->set_localScale(glm::vec3(kLabelScale));
    return rt;
}

eng::Text* Label(eng::RectTransform* board, const char* name, glm::vec2 at, glm::vec2 size, int fontSize) {
    auto* rt = eng::RectTransform::Create(name, board);
    rt->set_sizeDelta(size);
    rt->set_anchoredPosition(at);
    auto* text = rt->gameObject()->AddComponent<eng::Text>();
    text->set_fontSize(fontSize);
    text->set_alignment(eng::TextAnchor::MiddleCenter);
    // A number wider than its rectangle runs over the edge instead of wrapping.
    text->set_horizontalOverflow(eng::HorizontalWrapMode::Overflow);
    text->set_color(eng::Color(1.0f));
    text->raycastTarget = false;
    return text;
}

}  // namespace

struct TrackObjects::Meshes {
    std::map<std::string, std::shared_ptr<eng::Mesh>, std::less<>> made;

    std::shared_ptr<eng::Mesh> Get(const std::string& name, const std::function<void(eng::MeshBuilder&)>& draw) {
        // The lookup creates an empty slot on first use; draw runs only then, and later calls get
        // the shared mesh whatever draw they pass.
        auto& mesh = made[name];
        if (!mesh) {
            eng::MeshBuilder b;
            b.set_flat(true);
            draw(b);
            mesh = b.Build(name);
        }
        return mesh;
    }
};

TrackObjects::TrackObjects(const Json& track) : track_(track), meshes_(std::make_unique<Meshes>()) {}
// Defined here, where Meshes is complete, as unique_ptr needs the full type to delete it.
TrackObjects::~TrackObjects() = default;

BaseUnit* TrackObjects::AddUnit(eng::GameObject& unit) { return unit.AddComponent<RunUnit>(); }

void TrackObjects::AddMarker(eng::GameObject& root) { root.AddComponent<BaseLVMap>(); }

void TrackObjects::BuildGround(eng::Transform* root) const {
    // "Length" has no default: the track must hold it as a number.
    const float length = track_["Length"].get<float>();
    const eng::Color ground = TrackColour(track_, "Ground", kTrackWhite);
    const eng::Color edge = TrackColour(track_, "Edge", kTrackSteel);
    eng::Transform* parent = eng::GameObject::Create("Ground", root)->transform();
    // One unit cube whose top is at y 0, stretched per piece; alternate pieces a shade darker so
    // the run reads as motion.
    auto slab = [&](const char* name, eng::Color c) {
        // The box spans y -1 to 0 and z 0 to 1, so scaling z stretches it forward from its origin
        // and scaling y leaves the top at 0.
        return meshes_->Get(name, [c](eng::MeshBuilder& b) { b.Box(glm::vec3(1), c, At(0, -0.5f, 0.5f)); });
    };
    const auto light = slab("TrackGround", ground);
    const auto dark = slab("TrackGroundDark", ground * eng::Color(0.92f, 0.92f, 0.92f, 1.0f));
    const auto rail = slab("TrackRail", edge);
    int i = 0;
    for (float z = kGroundStart; z < length; z += kPieceLength, ++i) {
        // The last piece is cut to end at the track's length: with 3 units left it is 3 long.
        const float piece = std::min(kPieceLength, length - z);
        // Piece "Plane_i" / "Cube" (stretched along z) / "Cube" (the drawn slab).
        eng::GameObject* plane = eng::GameObject::Create("Plane_" + std::to_string(i), parent);
        plane->transform()->set_localPosition({0, 0, z});
        eng::GameObject* stretch = eng::GameObject::Create("Cube", plane->transform());
        // 5 units wide, which matches the default lane limit of 2.5 either side in RunMoveContral.
        stretch->transform()->set_localScale({2 * 2.5f, 1, piece});
        Part(stretch->transform(), "Cube", i % 2 ? dark : light);
        // RunPlane measures "Cube" and looks for "Cube/Cube" when it wakes, so it is added once
        // both exist and are stretched.
        plane->AddComponent<RunPlane>();
    }
    for (float side : {-1.0f, 1.0f}) {
        eng::GameObject* r = Part(parent, side < 0 ? "RailLeft" : "RailRight", rail);
        // Centred at 2.65 and 0.3 wide, the rail has its inner face at 2.5, flush with the floor's
        // edge; its top stands 0.25 above the floor.
        r->transform()->set_localPosition({side * 2.65f, 0.25f, kGroundStart});
        r->transform()->set_localScale({0.3f, 0.5f, length - kGroundStart});
    }
}

// Build takes any type it does not match for a RewardArea, so a name must pass this test before it
// gets there.
bool TrackObjects::Has(std::string_view type) {
    static constexpr std::string_view kTypes[] = {"Door", "RandomDoor", "OnlyNumDoor", "Trap", "BoxTrap", "TowerTrap", "Item",
                                                  "Bomb", "Trampoline", "ConveyerBelt", "End", "RewardArea"};
    return std::find(std::begin(kTypes), std::end(kTypes), type) != std::end(kTypes);
}

// "Type" and "Name" are required. The new object's own position is not set here, only its parts'
// relative to it.
eng::GameObject* TrackObjects::Build(eng::Transform* parent, const Json& node) {
    const std::string type = node["Type"].get<std::string>();
    eng::GameObject* go = eng::GameObject::Create(node["Name"].get<std::string>(), parent);
    // A missing key gives the fallback; a string in place of the number throws.
    auto num = [&node](const char* key, float fallback) { return node.value(key, fallback); };

    if (type == "Door" || type == "RandomDoor" || type == "OnlyNumDoor") {
        const float w = kDoorWidth;
        Part(go->transform(), "Frame", meshes_->Get("TrackDoorFrame", [w](eng::MeshBuilder& b) {
            // Pulling each post in by 0.07, half its thickness, keeps its outer face on the door's
            // width.
            for (float side : {-1.0f, 1.0f}) b.Box({0.14f, kDoorHeight, 0.14f}, kTrackWhite, At(side * (w / 2 - 0.07f), kDoorHeight / 2, 0));
            b.Box({w, 0.12f, 0.16f}, kTrackWhite, At(0, kDoorHeight + 0.06f, 0));
        }));
        // The board's top is flush with the opening, and it stands 0.1 before the frame's centre,
        // clear of the posts, whose front faces are at 0.07.
        eng::RectTransform* board = Board(go->transform(), "Board", {0, kDoorHeight - kBoardHeight / 2, -0.1f}, {(w - 0.3f) * 100, kBoardHeight * 100});
        auto* colour = eng::RectTransform::Create("DoorColor", board);
        colour->set_sizeDelta({(w - 0.3f) * 100, kBoardHeight * 100});
        auto* image = colour->gameObject()->AddComponent<eng::Image>();
        image->raycastTarget = false;
        Label(board, "Name", {0, 30}, {200, 36}, 30);
        eng::Text* numText = Label(board, "Num", {0, -12}, {200, 70}, 64);
        // 0.1 narrower on each side than the door, so two doors set kDoorWidth apart leave a gap
        // of 0.2 between their volumes.
        Volume(*go, {0, kDoorHeight / 2, 0}, {w - 0.2f, kDoorHeight, 0.3f});
        // This type takes its Value alone, so it leaves before the movement fields of Door are
        // read.
        if (type == "OnlyNumDoor") {
            auto* door = go->AddComponent<OnlyNumDoor>();
            door->Value = node.value("Value", 0);
            return go;
        }
        Door* door = type == "RandomDoor" ? go->AddComponent<RandomDoor>() : go->AddComponent<Door>();
        door->Value = node.value("Value", 0);
        door->IsMove = node.value("IsMove", false);
        door->MoveTime = num("MoveTime", 3.0f);
        door->IsAD = node.value("IsAD", false);
        if (auto* random = dynamic_cast<RandomDoor*>(door)) {
            random->MaxNum = node.value("MaxNum", 10);
            random->MinNum = node.value("MinNum", -10);
            random->ChangeTime = num("ChangeTime", 3.0f);
            // Its number is authored: the template shows it as it stands.
            numText->set_text(Door::ValueText(door->Value));
            // 5 is shown green; 0 and -5 are both red.
            image->set_color(door->Value > 0 ? door->Green : door->Red);
        }
        return go;
    }
    if (type == "Trap" || type == "BoxTrap" || type == "TowerTrap") {
        // Each branch sets trap to its own component; the fields common to all three are filled in
        // after them.
        BaseTrap* trap = nullptr;
        if (type == "Trap") {
            Part(go->transform(), "Model", meshes_->Get("TrackSpikes", [](eng::MeshBuilder& b) {
                b.Box({1.4f, 0.3f, 0.7f}, kTrackDark, At(0, 0.15f, 0));
                // Centres run from -0.52 to 0.53; with radius 0.16 the spikes stay within the 1.4
                // wide base.
                for (int i = 0; i < 4; ++i) b.Cone(0.16f, 0.55f, kTrackSpike, At(-0.52f + i * 0.35f, 0.3f, 0));
            }));
            Volume(*go, {0, 0.5f, 0}, {1.4f, 1.0f, 0.7f});
            trap = go->AddComponent<BaseTrap>();
            trap->ItemType = TriggerType::Trap;
        } else if (type == "BoxTrap") {
            Part(go->transform(), "Model", meshes_->Get("TrackCrate", [](eng::MeshBuilder& b) {
                b.Box({1.2f, 1.2f, 1.2f}, kTrackWood, At(0, 0.6f, 0));
                // The bands are 0.06 wider than the crate and so stand out 0.03 on each side,
                // which keeps their faces from flickering against the wood.
                b.Box({1.26f, 0.12f, 1.26f}, kTrackWood * eng::Color(0.7f, 0.7f, 0.7f, 1.0f), At(0, 1.1f, 0));
                b.Box({1.26f, 0.12f, 1.26f}, kTrackWood * eng::Color(0.7f, 0.7f, 0.7f, 1.0f), At(0, 0.1f, 0));
            }));
            eng::GameObject::Create("AttackTra", go->transform())->transform()->set_localPosition({0, 0.6f, -0.7f});
            Label(Board(go->transform(), "Label", {0, 0.65f, -0.62f}, {110, 80}), "Num", {0, 0}, {110, 80}, 64);
            Volume(*go, {0, 0.6f, 0}, {1.2f, 1.2f, 1.2f});
            auto* box = go->AddComponent<BoxTrap>();
            box->Value = node.value("Value", 0);
            box->DiamondNum = node.value("DiamondNum", 1);
            trap = box;
        } else {
            // TowerTrap::Awake looks for "List" and, under each cube, for "HP", and takes at most
            // two cubes.
            eng::Transform* list = eng::GameObject::Create("List", go->transform())->transform();
            const auto cube = meshes_->Get("TrackTowerCube", [](eng::MeshBuilder& b) {
                b.Box({1.3f, 1.3f, 1.3f}, kTrackSteel, At(0, 0.65f, 0));
                b.Box({1.36f, 0.1f, 1.36f}, kTrackSpike, At(0, 1.25f, 0));
            });
            for (int i = 0; i < 2; ++i) {
                eng::GameObject* c = Part(list, i == 0 ? "Cube_0" : "Cube_1", cube);
                // Each cube is 1.3 high, so the second stands on the first and the 2.6 high volume
                // covers both.
                c->transform()->set_localPosition({0, i * 1.3f, 0});
                Label(Board(c->transform(), "Label", {0, 0.65f, -0.67f}, {110, 70}), "HP", {0, 0}, {110, 70}, 56);
            }
            Volume(*go, {0, 1.3f, 0}, {1.3f, 2.6f, 1.3f});
            auto* tower = go->AddComponent<TowerTrap>();
            tower->Value = node.value("Value", 0);
            trap = tower;
        }
        trap->IsTrap = true;
        trap->HurtNum = node.value("HurtNum", 0);
        trap->BackNum = node.value("BackNum", 1);
        return go;
    }
    if (type == "Item" || type == "Bomb") {
        const bool bomb = type == "Bomb";
        // One lambda draws both shapes, so the two names keep bomb and gem apart in the cache.
        Part(go->transform(), "Model", meshes_->Get(bomb ? "TrackBomb" : "TrackGem", [bomb](eng::MeshBuilder& b) {
            if (bomb) {
                b.Sphere(0.3f, kTrackDark, At(0, 0.45f, 0));
                b.Cylinder(0.05f, 0.2f, kTrackGold, At(0, 0.8f, 0));
            } else {
                b.Cone(0.3f, 0.3f, kTrackGold, At(0, 0.55f, 0));
                // The same cone turned upside down about its base: together they make a gem from y
                // 0.25 to 0.85.
                b.Cone(0.3f, 0.3f, kTrackGold, glm::rotate(At(0, 0.55f, 0), glm::radians(180.0f), glm::vec3(1, 0, 0)));
            }
        }));
        Volume(*go, {0, 0.5f, 0}, {0.8f, 1.0f, 0.8f});
        Item* item = bomb ? go->AddComponent<Bomb>() : go->AddComponent<Item>();
        item->Value = node.value("Value", 0);
        item->IsMove = node.value("IsMove", false);
        item->MoveTime = num("MoveTime", 2.5f);
        item->Delayed = num("Delayed", 0.0f);
        item->EffectName = node.value("EffectName", std::string());
        return go;
    }
    if (type == "Trampoline") {
        // The pad is the first child: it starts pressed and springs up when crossed.
        eng::GameObject* pad = Part(go->transform(), "Pad", meshes_->Get("TrackPad", [](eng::MeshBuilder& b) {
            b.Cylinder(0.75f, 0.25f, kTrackSpike, At(0, 0.125f, 0));
        }));
        // Pressed, the pad is 0.1 high instead of 0.25, just above the 0.08 base; its bottom is at
        // y 0, so scaling does not lift it.
        pad->transform()->set_localScale({1, 0.4f, 1});
        Part(go->transform(), "Base", meshes_->Get("TrackPadBase", [](eng::MeshBuilder& b) {
            b.Cylinder(0.85f, 0.08f, kTrackDark, At(0, 0.04f, 0));
        }));
        Volume(*go, {0, 0.4f, 0}, {1.6f, 0.8f, 1.6f});
        auto* jump = go->AddComponent<Trampoline>();
        jump->H = num("H", 0.0f);
        jump->Foward = num("Foward", 0.0f);
        return go;
    }
    if (type == "ConveyerBelt") {
        const float length = num("Length", 8.0f);
        const float multiple = num("SpeedMultiple", 1.0f);
        // A multiple of exactly 1 counts as a speeding belt in colour and chevrons.
        const bool slow = multiple < 1;
        const eng::Color surface = slow ? eng::Color(0.62f, 0.45f, 0.85f, 1.0f) : eng::Color(0.25f, 0.7f, 1.0f, 1.0f);
        // The mesh depends on length and direction, so both are in the name: a fast belt of 8
        // units is "TrackBeltFast_80".
        const std::string name = (slow ? "TrackBeltSlow_" : "TrackBeltFast_") + std::to_string(static_cast<int>(length * 10));
        Part(go->transform(), "Plane", meshes_->Get(name, [&](eng::MeshBuilder& b) {
            b.Box({5.0f, 0.04f, length}, surface, At(0, 0.02f, 0));
            // Chevrons point the way the belt pushes: forward on speeding belts, back on slowing ones.
            const float dir = slow ? -1.0f : 1.0f;
            // A length of 8 gives rows at -3, -1.5, 0, 1.5 and 3.
            for (float z = -length / 2 + 1.0f; z < length / 2 - 0.5f; z += 1.5f) {
                for (float side : {-1.0f, 1.0f}) {
                    // The two bars turn opposite ways by 35 degrees, so their inner ends lead in
                    // the direction of dir.
                    b.Box({0.9f, 0.02f, 0.18f}, kTrackWhite,
                          glm::rotate(At(side * 0.4f, 0.05f, z), glm::radians(side * dir * 35.0f), glm::vec3(0, 1, 0)));
                }
            }
        }));
        Volume(*go, {0, 0.5f, 0}, {5.0f, 1.0f, length});
        go->AddComponent<ConveyerBelt>()->SpeedMultiple = multiple;
        return go;
    }
    if (type == "End") {
        glm::vec3 size = kEndSize;
        // A "Size" needs three numbers and changes the trigger volume only; the arch stays as
        // drawn.
        if (auto it = node.find("Size"); it != node.end()) size = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
        Part(go->transform(), "Arch", meshes_->Get("TrackEndArch", [](eng::MeshBuilder& b) {
            for (float side : {-1.0f, 1.0f}) b.Box({0.3f, 3.6f, 0.3f}, kTrackWhite, At(side * 2.7f, 1.8f, 0));
            for (int i = 0; i < 10; ++i) {
                for (int row = 0; row < 2; ++row) {
                    // Odd and even sums alternate the colours between neighbours in both
                    // directions; ten tiles of 0.56 span -2.8 to 2.8.
                    b.Box({0.56f, 0.28f, 0.2f}, (i + row) % 2 ? kTrackDark : kTrackWhite, At(-2.52f + i * 0.56f, 3.3f + row * 0.28f, 0));
                }
            }
        }));
        Volume(*go, {0, size.y / 2, 0}, size);
        go->AddComponent<TriggerItem>()->ItemType = TriggerType::End;
        return go;
    }
    // RewardArea: a plate the boss arena stands on.
    Part(go->transform(), "Plate", meshes_->Get("TrackReward", [](eng::MeshBuilder& b) {
        b.Box({7.0f, 0.1f, 7.0f}, kTrackGold, At(0, 0.05f, 0));
    }));
    // Unlike the other types, it gets no trigger volume.
    go->AddComponent<RewardArea>();
    return go;
}

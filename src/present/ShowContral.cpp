/*
 * Builds the showcase rig and switches which part of it the camera draws. Create assembles the
 * parts, from the given looks or from placeholder meshes, and adds the component last; Awake then
 * finds the parts again by their child names, so both sides must use the same names. The Show
 * calls go through ShowParts to pick a part, and for skins and wings also through ShowOnly, which
 * picks the child named by a table row.
 */
#include "present/ShowContral.h"

#include "core/GameExtension.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/MeshBuilder.h"
#include "engine/MeshRenderer.h"
#include "model/DataContral.h"
#include "present/EquipCharacterModel.h"

#include <glm/gtc/matrix_transform.hpp>

#include <set>

namespace {
constexpr std::string_view kBone = "Bone";
constexpr std::string_view kWings = "Slm_Wings";
constexpr std::string_view kWingBone = "Wing_Bone";

// Skin and wing colours for the placeholder models, by row.
const eng::Color kPalette[] = {
    {0.45f, 0.85f, 0.40f, 1.0f}, {0.95f, 0.55f, 0.70f, 1.0f}, {0.40f, 0.70f, 0.98f, 1.0f},
    {1.00f, 0.80f, 0.30f, 1.0f}, {0.70f, 0.50f, 0.95f, 1.0f}, {0.95f, 0.45f, 0.35f, 1.0f},
};

// Wraps around, so a table may have more rows than there are colours: row 7 of six colours gets
// entry 1.
eng::Color PaletteColor(std::size_t row) { return kPalette[row % std::size(kPalette)]; }

// A child of parent, drawn with mesh (tinted by its vertex colours) when one is given.
eng::GameObject* Part(std::string name, eng::GameObject* parent, std::shared_ptr<eng::Mesh> mesh = nullptr) {
    eng::GameObject* go = eng::GameObject::Create(std::move(name), parent->transform());
    if (mesh) {
        auto* r = go->AddComponent<eng::MeshRenderer>();
        r->set_mesh(std::move(mesh));
        r->set_sharedMaterial(eng::Material::Make(go->name(), eng::Material::Kind::Lit));
    }
    return go;
}

std::shared_ptr<eng::Mesh> SlimeMesh(const eng::Color& color) {
    eng::MeshBuilder b;
    // The matrix squashes first and lifts second, so the 0.45 lift is not shrunk by the 0.8.
    b.Sphere(0.55f, color, glm::scale(glm::translate(glm::mat4(1), {0, 0.45f, 0}), {1, 0.8f, 1}));
    return b.set_flat(true).Build("ShowSlime");
}

std::shared_ptr<eng::Mesh> ShowWingMesh(const eng::Color& color) {
    eng::MeshBuilder b;
    for (float side : {-1.0f, 1.0f}) {
        // The sign of side mirrors both the offset and the tilt: -1 gives x -0.55 and -25 degrees,
        // 1 gives 0.55 and 25.
        glm::mat4 at = glm::translate(glm::mat4(1), {side * 0.55f, 0.7f, 0.35f});
        at = glm::rotate(at, glm::radians(side * 25.0f), {0, 0, 1});
        b.Box({0.7f, 0.35f, 0.05f}, color, at);
    }
    return b.set_flat(true).Build("ShowWing");
}

std::shared_ptr<eng::Mesh> ShowClockMesh() {
    eng::MeshBuilder b;
    const glm::mat4 face = glm::rotate(glm::translate(glm::mat4(1), {0, 0.6f, 0}), glm::radians(90.0f), {1, 0, 0});
    b.Cylinder(0.5f, 0.15f, eng::Color(1.0f, 0.85f, 0.3f, 1.0f), face);
    // The hand lies at negative z, the side the camera looks from.
    b.Box({0.05f, 0.3f, 0.02f}, eng::Color(0.2f, 0.2f, 0.2f, 1.0f), glm::translate(glm::mat4(1), {0, 0.72f, -0.09f}));
    return b.set_flat(true).Build("ShowClock");
}

// The wing stand: one child per wing row plus the bone they hang on.
void BuildWings(eng::GameObject* parent) {
    eng::GameObject* wings = Part(std::string(kWings), parent);
    Part(std::string(kWingBone), wings);
    std::set<std::string> made;
    const auto& rows = DataContral::ExcleData().m_WingData;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string& name = rows[i].ImageName;
        // Children are looked up by name, so rows that share an ImageName share one child, and a
        // row without a name gets none.
        if (name.empty() || !made.insert(name).second) continue;
        // The shift by 2 keeps a wing from having the colour of the skin in the same row: wing row
        // 0 takes entry 2, wing row 4 wraps to entry 0.
        Part(name, wings, ShowWingMesh(PaletteColor(i + 2)))->SetActive(false);
    }
}

// A copy of source under parent, renamed and scaled.
eng::GameObject* Copy(const eng::GameObject* source, std::string name, eng::GameObject* parent, float scale) {
    eng::GameObject* copy = eng::GameObject::Instantiate(source, parent->transform());
    copy->set_name(std::move(name));
    // Switched on whatever the state of the source, so that ShowParts alone decides whether the
    // part is seen.
    copy->SetActive(true);
    copy->transform()->set_localPosition(glm::vec3(0.0f));
    copy->transform()->set_localScale(glm::vec3(scale));
    return copy;
}
}  // namespace

ShowContral* ShowContral::Create() { return Create(Looks{}); }

ShowContral* ShowContral::Create(const Looks& looks) {
    eng::GameObject* root = eng::GameObject::Create("ShowContral");
    root->transform()->set_position(RigPosition);

    if (looks.slimeModel) {
        eng::GameObject* model = Copy(looks.slimeModel, "Model", root, looks.slimeScale);
        // The lone wings hang on the root, outside the scaled model, so they need slimeScale
        // themselves. A model without this child leaves the rig without a wing stand, which Awake
        // reports.
        if (eng::Transform* wings = model->transform()->Find(kWings))
            Copy(wings->gameObject(), std::string(kWings), root, looks.slimeScale);
    } else {
        eng::GameObject* model = Part("Model", root);
        // The bare body is the child called Bone, which ShowOnly never touches, so a slime is
        // still seen when no skin is chosen.
        Part(std::string(kBone), model, SlimeMesh(eng::Color(0.85f, 0.9f, 0.85f, 1.0f)));
        std::set<std::string> made;
        const auto& skins = DataContral::ExcleData().m_SkinData;
        for (std::size_t i = 0; i < skins.size(); ++i) {
            const std::string& name = skins[i].ImageName;
            if (name.empty() || !made.insert(name).second) continue;
            // A skin is a slightly larger shell over the bare body.
            eng::GameObject* skin = Part(name, model, SlimeMesh(PaletteColor(i)));
            skin->transform()->set_localScale(glm::vec3(1.03f));
            skin->SetActive(false);
        }
        // One set is worn by the slime and the other stands alone on the root; they are switched
        // independently.
        BuildWings(model);
        BuildWings(root);
    }
    if (looks.clockModel) {
        Copy(looks.clockModel, "Time_Clock", root, looks.clockScale);
    } else {
        Part("Time_Clock", root, ShowClockMesh());
    }

    EquipCharacterModel::Build(root->transform());

    eng::GameObject* camObj = Part("Camera", root);
    // Over the 4 units to the stand, a tilt of 8 degrees lowers the line of sight by about 0.56,
    // from height 1 to 0.44, close to the middle of the placeholder slime at 0.45.
    camObj->transform()->set_localPosition({0.0f, 1.0f, -4.0f});
    camObj->transform()->set_localEulerAngles({8.0f, 0.0f, 0.0f});
    auto* cam = camObj->AddComponent<eng::Camera>();
    cam->fieldOfView = 30.0f;
    cam->nearClipPlane = 0.1f;
    cam->farClipPlane = 20.0f;
    cam->backgroundColor = eng::Color(0.0f);  // see-through around the model
    cam->cullingMask = eng::LayerBit(ShowLayer);

    // Has to run after the parts are attached: the camera draws nothing but ShowLayer, so a child
    // added later must be given that layer too.
    GameExtension::ForEachDescendant(root, [](eng::GameObject* go) { go->set_layer(ShowLayer); });
    // Added after the children because Awake looks them up, and HideAll can only reach parts that
    // Awake has found.
    auto* show = root->AddComponent<ShowContral>();
    show->HideAll();
    return show;
}

void ShowContral::Awake() {
    if (Inst && Inst != this) eng::Log::Warning("ShowContral: a second rig {} replaces the first", gameObject()->name());
    Inst = this;
    eng::GameObject::DontDestroyOnLoad(gameObject());
    eng::Transform* t = transform();
    ShowTra = t;
    ShowModelTra = t->Find("Model");
    ShowWingTra = t->Find(kWings);
    ShowClockTra = t->Find("Time_Clock");
    ShowModelWingTra = t->Find("Model/Slm_Wings");
    ShowEquipTra = t->Find(EquipCharacterModel::Name);
    // A missing part is logged but does not stop the rig; the methods below test each reference
    // before using it.
    if (!ShowModelTra || !ShowWingTra || !ShowClockTra || !ShowModelWingTra || !ShowEquipTra)
        eng::Log::Error("ShowContral {}: the rig lacks Model, Slm_Wings, Time_Clock, Model/Slm_Wings or {}",
                        gameObject()->name(), EquipCharacterModel::Name);
    eng::Transform* camTra = t->Find("Camera");
    ShowCamera = camTra ? camTra->gameObject()->GetComponent<eng::Camera>() : nullptr;
    // A target texture the camera already has is kept.
    if (eng::Camera* cam = ShowCamera.get(); cam && !cam->targetTexture)
        cam->targetTexture = std::make_shared<eng::RenderTexture>(TextureSize, TextureSize);
}

void ShowContral::OnDestroy() {
    // A rig that has been replaced must not clear the pointer to its successor.
    if (Inst == this) Inst = nullptr;
}

std::shared_ptr<eng::RenderTexture> ShowContral::ShowTexture() const {
    eng::Camera* cam = ShowCamera.get();
    return cam ? cam->targetTexture : nullptr;
}

// Switches the children of parent so that the named one is on and the others off, leaving the kept
// ones as they are. An empty name turns off all but the kept ones and counts as found, so it gives
// no warning. A name that matches nothing also hides the rest, but warns.
void ShowContral::ShowOnly(eng::Transform* parent, std::string_view name, std::string_view keepA, std::string_view keepB) {
    if (!parent) return;
    bool found = name.empty();
    for (eng::Transform* child : parent->children()) {
        const std::string& n = child->gameObject()->name();
        if (n == keepA || (!keepB.empty() && n == keepB)) continue;
        const bool on = !name.empty() && n == name;
        found = found || on;
        GameExtension::SetActiveBetter(child->gameObject(), on);
    }
    if (!found) eng::Log::Warning("ShowContral: no model \"{}\" under {}", name, parent->gameObject()->name());
}

// Skins are matched by their ID, not by their row. Both 0 and an unknown id give an empty name,
// which ShowOnly treats as no skin; only the unknown id warns.
std::string ShowContral::SkinModelName(int id) {
    if (id == 0) return {};
    for (const SkinData& row : DataContral::ExcleData().m_SkinData) {
        if (row.ID == id) return row.ImageName;
    }
    eng::Log::Warning("ShowContral: no skin with id {}", id);
    return {};
}

// Unlike skins, wings are chosen by row position. With 5 rows, 0 to 4 are valid, -1 quietly means
// none, and 5 or -2 warn and also give none.
std::string ShowContral::WingModelName(int index) {
    if (index == -1) return {};
    const auto& rows = DataContral::ExcleData().m_WingData;
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) {
        eng::Log::Warning("ShowContral: no wing at index {} of {}", index, rows.size());
        return {};
    }
    return rows[static_cast<std::size_t>(index)].ImageName;
}

void ShowContral::ShowParts(bool model, bool wings, bool clock, bool equip) {
    GameExtension::SetActiveBetter(ShowModelTra ? ShowModelTra->gameObject() : nullptr, model);
    GameExtension::SetActiveBetter(ShowWingTra ? ShowWingTra->gameObject() : nullptr, wings);
    GameExtension::SetActiveBetter(ShowClockTra ? ShowClockTra->gameObject() : nullptr, clock);
    GameExtension::SetActiveBetter(ShowEquipTra ? ShowEquipTra->gameObject() : nullptr, equip);
    // Nothing on the stand, nothing to draw.
    if (eng::Camera* cam = ShowCamera.get()) cam->set_enabled(model || wings || clock || equip);
}

void ShowContral::Show(int id, int wingIndex) {
    ShowParts(true, false, false);
    // The worn wings are a sibling of the skins, so they are kept here; otherwise this call would
    // switch off the whole group and the wing chosen next would stay hidden. Show(0, -1) passes
    // two empty names and leaves just the body and the wing bone.
    ShowOnly(ShowModelTra.get(), SkinModelName(id), kBone, kWings);
    ShowOnly(ShowModelWingTra.get(), WingModelName(wingIndex), kWingBone);
}

void ShowContral::ShowWing(int index) {
    ShowParts(false, true, false);
    ShowOnly(ShowWingTra.get(), WingModelName(index), kWingBone);
}

void ShowContral::ShowClock() { ShowParts(false, false, true); }

void ShowContral::ShowEquip() { ShowParts(false, false, false, true); }

// Reads the part's own active flag, which ShowParts sets, so no separate record of the current
// view is needed.
bool ShowContral::IsShowingEquip() const { return ShowEquipTra && ShowEquipTra->gameObject()->activeSelf(); }

void ShowContral::HideAll() { ShowParts(false, false, false); }

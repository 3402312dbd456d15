#pragma once
#include "core/GameLayers.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Texture.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace eng {
class Camera;
}

// The persistent showcase: the slime with one child per skin and its worn wings ("Model"), the
// wings alone ("Slm_Wings"), the clock ("Time_Clock") and the character the equipment screen
// dresses ("Equip_Player"). Its own camera draws it into a render texture that the skin, wing,
// clock and equipment screens show in a RawImage; the rig sits on ShowLayer, which the main
// camera leaves out, and far below the maps.
class ShowContral : public eng::Component {
public:
    static constexpr int ShowLayer = GameLayers::ShowModel;
    static constexpr int TextureSize = 512;
    static constexpr glm::vec3 RigPosition{0.0f, -5000.0f, 0.0f};

    inline static ShowContral* Inst = nullptr;

    eng::Ref<eng::Transform> ShowTra;
    eng::Ref<eng::Transform> ShowModelTra;      // "Model"
    eng::Ref<eng::Transform> ShowWingTra;       // "Slm_Wings"
    eng::Ref<eng::Transform> ShowClockTra;      // "Time_Clock"
    eng::Ref<eng::Transform> ShowModelWingTra;  // "Model/Slm_Wings"
    eng::Ref<eng::Transform> ShowEquipTra;      // "Equip_Player"
    eng::Ref<eng::Camera> ShowCamera;           // "Camera"

    // What the rig shows: the game's slime model (skins, "Bone", "Slm_Wings") and clock model,
    // each copied at its scale. Missing ones get placeholder looks built from the tables.
    struct Looks {
        const eng::GameObject* slimeModel = nullptr;
        float slimeScale = 1.0f;
        const eng::GameObject* clockModel = nullptr;
        float clockScale = 1.0f;
    };

    // Builds the rig with everything hidden.
    static ShowContral* Create(const Looks& looks);
    static ShowContral* Create();

    // What the rig's camera draws; screens put it on a RawImage.
    std::shared_ptr<eng::RenderTexture> ShowTexture() const;

    // The slime wearing skin id (0: none) and wing wingIndex (-1: none).
    void Show(int id, int wingIndex);
    // The wing at index alone (-1: the empty stand).
    void ShowWing(int index);
    void ShowClock();
    // The equipment character alone, as its screen last dressed it.
    void ShowEquip();
    bool IsShowingEquip() const;
    void HideAll();

    void Awake() override;
    void OnDestroy() override;

private:
    // Among parent's children except those called keepA or keepB, only the one called name is active.
    static void ShowOnly(eng::Transform* parent, std::string_view name, std::string_view keepA,
                         std::string_view keepB = {});
    static std::string SkinModelName(int id);
    static std::string WingModelName(int index);
    void ShowParts(bool model, bool wings, bool clock, bool equip = false);
};

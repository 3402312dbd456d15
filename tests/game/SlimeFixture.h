#pragma once
#include "core/EvtDispatcher.h"
#include "core/GameLayers.h"
#include "core/GameSupport.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/MeshBuilder.h"
#include "engine/MeshRenderer.h"
#include "engine/Resources.h"
#include "engine/Rigidbody.h"
#include "engine/Text.h"
#include "game/BaseUnit.h"
#include "game/LaBaBox.h"
#include "game/MainPlayer.h"
#include "game/PlayerMoveContral.h"
#include "game/SlimeTemplate.h"
#include "model/ProgressionFixture.h"
#include "present/CameraControl.h"
#include "present/PresentFixture.h"
#include "present/Tip.h"
#include "ui/UIRoot.h"
#include "ui/screens/GamePanel.h"
#include "ui/screens/ScreenTemplates.h"

#include <deque>
#include <string>
#include <vector>

// The main mode's slime standing on a floor, headless: the shipped tables with a world and its
// models over a fresh save, the frame hub, the three pools and the sound service, the panel root
// (tips rise on it), a camera rig following the slime, and the slime from "Player/Slime",
// initialised but not started. Frames are one physics step (0.02 s) each.
class SlimeTest : public PresentTest {
public:
    void SetUp() override {
        settings.screenWidth = 1080;
        settings.screenHeight = 2340;
        ClearStatics();
        PresentTest::SetUp();
        WorldModel& world = ProgressionTest::MakePlayer();
        world.InitData(*world.Info);
        MakePools();
        for (const char* key : {"EatSound", "吐东西时升调", "身体变大时播放一次", "升级成功音效"}) AddClip(key, 0.05);
        MakeAudio();
        eng::GameObject::Create("GameSupport")->AddComponent<GameSupport>();
        ui = UIRoot::Create();
        auto* floor = eng::GameObject::Create("Floor");
        floor->transform()->set_position({0, -0.5f, 0});
        floor->AddComponent<eng::BoxCollider>()->set_size({100, 1, 100});
        SlimeTemplate::Register(engine->resources());
        slime = engine->resources().Instantiate(SlimeTemplate::Path)->GetComponent<MainPlayer>();
        CameraControl::RigSettings rig;
        rig.target = slime->transform();
        CameraControl::CreateRig(rig);
        slime->Init();
    }
    void TearDown() override {
        PresentTest::TearDown();
        ClearStatics();
    }
    static void ClearStatics() {
        EvtDispatcher::RemoveAllListener();
        GameSupport::ResetStatics();
        UIRoot::Inst = nullptr;
        CameraControl::Inst = nullptr;
        PlayerMoveContral::Inst = nullptr;
    }

    void Steps(int n) { Frames(n, 0.02); }

    // A level-1 unit is narrower than the level-1 slime.
    static constexpr float UnitSize = SlimeTemplate::BodyRadius;
    // Sideways offset of two units that lie in reach side by side without touching each other.
    static constexpr float Side = 0.6f * SlimeTemplate::BodyRadius;

    // A unit box of the given size level on the unit layer with a kinematic body; a trigger
    // unless solid. Its experience is the current level's for its size level.
    BaseUnit* MakeUnit(int sizeLV, const glm::vec3& position, BaseUnitType type = BaseUnitType::Food,
                       bool solid = false, const glm::vec3& size = glm::vec3(UnitSize)) {
        auto* go = eng::GameObject::Create("Unit" + std::to_string(++units_));
        go->set_layer(GameLayers::Unit);
        go->transform()->set_position(position);
        auto* r = go->AddComponent<eng::MeshRenderer>();
        r->set_mesh(eng::MeshBuilder().Box(size).Build("TestUnit"));
        r->set_sharedMaterial(eng::Material::Make("TestUnit", eng::Material::Kind::Lit));
        auto* box = go->AddComponent<eng::BoxCollider>();
        box->set_size(size);
        box->set_isTrigger(!solid);
        go->AddComponent<eng::Rigidbody>()->set_isKinematic(true);
        BaseUnit* unit = type == BaseUnitType::LaBaBox ? go->AddComponent<LaBaBox>() : go->AddComponent<BaseUnit>();
        unit->SizeLV = sizeLV;
        unit->Init();
        return unit;
    }
    // Where a unit of UnitSize touches the slime's mouth range but not its body, at level 1
    // size: its near face half-way between the body and the edge of the range, level with the
    // body's centre.
    glm::vec3 InReach(float x = 0.0f) const {
        constexpr float r = SlimeTemplate::BodyRadius;
        constexpr float face = 0.5f * (r + SlimeTemplate::EatRangeRadius);
        return slime->Pos() + glm::vec3(x, r, face + 0.5f * UnitSize);
    }

    // The floating tips showing now, and their texts.
    std::vector<std::string> TipTexts() const {
        std::vector<std::string> out;
        for (eng::Transform* c : ui->Root->children()) {
            if (c->gameObject()->activeSelf() && c->gameObject()->GetComponent<Tip>()) {
                out.push_back(c->Find("Tip/Text")->gameObject()->GetComponent<eng::Text>()->text());
            }
        }
        return out;
    }

    // The in-game HUD from its shipped layout, open.
    GamePanel* OpenHud() {
        engine->resources().SetRoot(SLIME_RESOURCE_DIR);
        RegisterGameScreens(engine->resources());
        return ui->Add<GamePanel>();
    }

    // Counts the raises of evt from now on.
    int& Counter(Events evt) {
        int& n = counters_.emplace_back(0);
        EvtDispatcher::AddListener(evt, EvtListener(&n, 0, [&n](EvtArgs) { ++n; }));
        return n;
    }

    UIRoot* ui = nullptr;
    MainPlayer* slime = nullptr;

private:
    int units_ = 0;
    std::deque<int> counters_;
};

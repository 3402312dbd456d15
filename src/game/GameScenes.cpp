/*
 * Assembles the play scenes and the services they rest on. Registered scene builders go through
 * BuildPlayScene, which first secures the templates, pools, UI and sound, then adds lights,
 * joystick, camera rig, slime and finally the controller. Services are guarded by their static
 * pointers or a template lookup, so repeated calls fill gaps without duplicating. StartMainGame
 * begins play once a controller exists, and ResetGameStatics clears the pointers and lists between
 * games.
 */
#include "game/GameScenes.h"

#include "core/GameLayers.h"
#include "core/GameSupport.h"
#include "core/ToolManager.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/Joystick.h"
#include "engine/Light.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "game/BaseGameControl.h"
#include "game/BossTemplates.h"
#include "game/ClockTemplate.h"
#include "game/MainGameControl.h"
#include "game/MapTemplates.h"
#include "game/PersonUnit.h"
#include "game/SlimeTemplate.h"
#include "model/DataContral.h"
#include "game/TutorialGameControl.h"
#include "present/AudioControl.h"
#include "present/CameraControl.h"
#include "present/PoolTemplates.h"
#include "present/Pool_Effect.h"
#include "present/Pool_OBJ.h"
#include "present/Pool_Sound.h"
#include "present/ShowContral.h"
#include "present/UI_3D.h"
#include "present/VFX.h"
#include "ui/CustomInputModule.h"
#include "ui/UIRoot.h"
#include "ui/screens/GamePanel.h"
#include "ui/screens/ScreenTemplates.h"

namespace {

constexpr const char* kSlimeTemplate = "Player/Slime";

void RegisterGameTemplates(eng::Resources& resources) {
    // Checked apart from the game templates, since the pool templates may have been registered
    // earlier on their own.
    if (!resources.HasTemplate("Pool/Pool_OBJ")) RegisterPoolTemplates(resources);
    // The slime's template stands for the whole set: if it is there, the rest is taken as
    // registered. A template added below is therefore skipped as well when the slime is already
    // known.
    if (resources.HasTemplate(kSlimeTemplate)) return;
    PersonUnit::RegisterMapKind();  // before any map is built
    MapTemplates::RegisterFolder(resources);  // with the unit materials and models
    SlimeTemplate::Register(resources);
    BossTemplates::Register(resources);
    ClockTemplate::Register(resources);
    RegisterGameScreens(resources);
}

template <class Front>
void EnsurePool(const char* path) {
    // The front's static pool pointer tells whether its root exists. A failed creation is logged
    // and the scene goes on building without that pool.
    if (Front::pool) return;
    if (!eng::Resources::Get().Instantiate(path)) eng::Log::Error("play scene: no pool root {}", path);
}

void AddLights() {
    auto* sun = eng::GameObject::Create("Sun");
    sun->AddComponent<eng::Light>();
    sun->transform()->set_eulerAngles({50, -30, 0});
}

eng::RectTransform* ScreenRect(const char* name, eng::Transform* parent) {
    eng::RectTransform* rt = eng::RectTransform::Create(name, parent);
    // Each rect is put on the UI layer here, so the joystick parts need not set it themselves.
    rt->gameObject()->set_layer(eng::Canvas::kUILayer);
    return rt;
}

// The stick fills the lower two thirds of the screen, below every panel; it floats to the finger.
void AddJoystick() {
    eng::RectTransform* canvasRoot = ScreenRect("JoystickCanvas", nullptr);
    auto* canvas = canvasRoot->gameObject()->AddComponent<eng::Canvas>();
    canvas->set_sortingOrder(1);
    canvasRoot->gameObject()->AddComponent<eng::CanvasScaler>();
    canvasRoot->gameObject()->AddComponent<eng::GraphicRaycaster>();

    eng::RectTransform* area = ScreenRect("Joystick", canvasRoot);
    // With the anchors spanning the full width and 0 to 0.66 of the height, a zero sizeDelta makes
    // the area match that span exactly at any resolution.
    area->SetAnchors({0.0f, 0.0f}, {1.0f, 0.66f});
    area->set_sizeDelta({0.0f, 0.0f});
    // Fully transparent, yet still a raycast target: it gives the area a surface that touches can
    // hit.
    area->gameObject()->AddComponent<eng::Image>()->set_color(eng::Color(1, 1, 1, 0));

    auto circle = eng::Resources::Get().LoadAsset<eng::Sprite>("UI/Circle");
    eng::RectTransform* ring = ScreenRect("Background", area);
    ring->set_sizeDelta({360.0f, 360.0f});
    // The resting place, 300 canvas units below the anchor.
    ring->set_anchoredPosition({0.0f, -300.0f});
    auto* ringImage = ring->gameObject()->AddComponent<eng::Image>();
    ringImage->set_sprite(circle);
    ringImage->set_color(eng::Color(1, 1, 1, 0.35f));
    // Neither ring nor knob takes raycasts, so a touch on them reaches the area, where the
    // Joystick component sits.
    ringImage->raycastTarget = false;
    eng::RectTransform* knob = ScreenRect("Handle", ring);
    knob->set_sizeDelta({160.0f, 160.0f});
    auto* knobImage = knob->gameObject()->AddComponent<eng::Image>();
    knobImage->set_sprite(circle);
    knobImage->set_color(eng::Color(1, 1, 1, 0.8f));
    knobImage->raycastTarget = false;

    // Added after the ring and knob exist, then handed both.
    auto* stick = area->gameObject()->AddComponent<eng::Joystick>();
    stick->background = ring;
    stick->handle = knob;
}

void AddCameraRig() {
    CameraControl::RigSettings rig;
    // Close enough that a level-1 slime is about a tenth of the screen's width and crosses a
    // third of it a second; the rig backs off in proportion as it grows.
    rig.initDistance = -1.6f;
    CameraControl* cc = CameraControl::CreateRig(rig);
    // The sky is set only if the rig has a camera; the base colour is the warm lower tone and
    // _TopColor the blue above it.
    if (eng::Camera* cam = cc->Cam.get()) {
        cam->skyMaterial = eng::Material::Make("Sky", eng::Material::Kind::Unlit, eng::Color(0.98f, 0.86f, 0.72f, 1));
        cam->skyMaterial->SetColor("_TopColor", eng::Color(0.42f, 0.66f, 0.95f, 1));
    }
}

template <class Control>
void BuildPlayScene(bool withBoss) {
    // Comes first because the steps below instantiate templates that it registers.
    EnsurePersistentServices();
    AddLights();
    eng::GameObject::Create("Pool");
    eng::Resources::Get().Instantiate("Pool/VFX");
    // The arena is optional: without it the scene is still built. It is renamed because the
    // instance is to be found as "BossMap", whatever name the template gives it.
    if (withBoss) {
        if (eng::GameObject* arena = eng::Resources::Get().Instantiate(BossTemplates::ArenaPath)) arena->set_name("BossMap");
    }
    AddJoystick();
    AddCameraRig();
    // The slime goes in before the controller, whose creation looks for it.
    eng::GameObject* control = eng::GameObject::Create("GameControl");
    eng::GameObject* slime = eng::Resources::Get().Instantiate(kSlimeTemplate, control->transform());
    if (slime) {
        slime->set_name("MainPlayer");
        // Goes through CameraControl::Inst, so AddCameraRig has to run before the slime is placed.
        CameraControl::Inst->Target = slime->transform();
    }
    // Added even when the slime could not be made, so the scene still has its controller.
    control->AddComponent<Control>();
}

}  // namespace

void EnsureBootServices() {
    // Templates before anything else, as the pool roots below are instantiated from them.
    RegisterGameTemplates(eng::Resources::Get());
    if (!GameSupport::Inst) eng::GameObject::Create("GameSupport")->AddComponent<GameSupport>();
    // The result is ignored; the call is there to bring the manager into being.
    ToolManager::inst();
    EnsurePool<Pool_OBJ>("Pool/Pool_OBJ");
    EnsurePool<Pool_Effect>("Pool/Pool_Effect");
    EnsurePool<Pool_Sound>("Pool/Pool_Sound");
    // The panel root's pointer guards the input object too, so the two are made as a pair.
    // Clearing UIRoot::Inst makes the next call create both again.
    if (!UIRoot::Inst) {
        eng::GameObject* input = eng::GameObject::Create("EventSystem");
        input->AddComponent<CustomInputModule>();
        // Keeps the input object across scene changes, so it goes on serving the panels.
        eng::GameObject::DontDestroyOnLoad(input);
        UIRoot::Create();
    }
}

void EnsurePersistentServices() {
    EnsureBootServices();
    if (!AudioControl::Inst()) {
        auto* audio = eng::GameObject::Create("AudioControl")->AddComponent<AudioControl>();
        // Sounds are preloaded before the controller is initialised; keep this order.
        audio->Preloading();
        audio->Init();
    }
    if (!ShowContral::Inst) {
        // The showcase wears the game's own slime and clock, at the size its camera frames.
        ShowContral::Looks looks;
        eng::Resources& resources = eng::Resources::Get();
        // These are the templates' own objects, not instances: Looks just points into them. If a
        // template or the named child is missing, that look keeps its default and the showcase is
        // still created.
        if (const eng::GameObject* slime = resources.LoadTemplate(SlimeTemplate::Path)) {
            if (const eng::Transform* model = slime->transform()->Find("Model")) looks.slimeModel = model->gameObject();
        }
        // Dividing by the body's width, twice its radius, makes the slime 1.1 units across
        // whatever BodyRadius is.
        looks.slimeScale = 1.1f / (2.0f * SlimeTemplate::BodyRadius);
        if (const eng::GameObject* clock = resources.LoadTemplate(DataContral::Config.Clock)) {
            if (const eng::Transform* show = clock->transform()->Find("Show")) looks.clockModel = show->gameObject();
        }
        // The same idea for the clock: 1 / 1.25 = 0.8 brings it to one unit across.
        looks.clockScale = 1.0f / ClockTemplate::ModelSize;
        ShowContral::Create(looks);
    }
}

void RegisterGameScenes(eng::Engine& engine) {
    // The flag decides about the boss arena and the template argument about the controller; the
    // rest of the two scenes is built alike.
    engine.RegisterScene("Play", [] { BuildPlayScene<MainGameControl>(true); });
    engine.RegisterScene("TutorialPlay", [] { BuildPlayScene<TutorialGameControl>(false); });
}

void StartMainGame() {
    BaseGameControl* control = BaseGameControl::Inst;
    if (!control) {
        eng::Log::Error("start: no game controller in scene {}", eng::Engine::Get().activeScene().name());
        return;
    }
    // The HUD opens before the game starts, so it already exists while StartGame runs. With no
    // panel root the game starts without it.
    if (UIRoot::Inst) UIRoot::Inst->Add<GamePanel>();
    control->StartGame();
}

void ResetGameStatics() {
    BaseGameControl::MapOverride.clear();
    GameSupport::ResetStatics();
    Pool_OBJ::Reset();
    Pool_Effect::Reset();
    Pool_Sound::Reset();
    VFX::Reset();
    UI_3D::ResetHooks();
    // These two are bare pointer resets that destroy nothing; they let the next Ensure call see
    // the service as missing and make a new one.
    AudioControl::inst = nullptr;
    UIRoot::Inst = nullptr;
}

/*
 * Builds the "RunPlay" scene in code, along with the slime template it needs. Registration hands
 * over two builder functions: BuildRunScene for the scene and BuildRunSlime for the template. The
 * order inside both matters: components look up siblings and children as they wake, so what they
 * look for is added first. Collisions are set up alongside, with the slime's root on the layer
 * that the track's trigger volumes use.
 */
#include "run/RunScenes.h"

#include "core/GameExtension.h"
#include "core/GameLayers.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorControllerBuilder.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Light.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Physics.h"
#include "engine/Resources.h"
#include "engine/Rigidbody.h"
#include "engine/SphereCollider.h"
#include "engine/Transform.h"
#include "game/BossTemplates.h"
#include "game/GameScenes.h"
#include "game/SlimeTemplate.h"
#include "present/CameraControl.h"
#include "run/RunGameControl.h"
#include "run/RunMoveContral.h"
#include "run/RunPlayer.h"

#include <memory>

namespace {

// The slime's bite, and a hop while it runs whose landings leave footprints.
std::shared_ptr<const eng::AnimatorController> RunSlimeController() {
    // The first and last keys are equal, so the clip ends at the scale it started with.
    auto eat = std::make_shared<eng::AnimationClip>("Eat", 0.2f, true);
    eat->AddScaleKey("", 0.0f, {1, 1, 1})
        .AddScaleKey("", 0.35f, {1.22f, 0.72f, 1.22f})
        .AddScaleKey("", 0.7f, {0.94f, 1.1f, 0.94f})
        .AddScaleKey("", 1.0f, {1, 1, 1});
    auto run = std::make_shared<eng::AnimationClip>("Run", 0.36f, true);
    // Squashed at both ends and stretched in the middle: the ends are the landing, which is why
    // the footprint event sits at 0.
    run->AddScaleKey("", 0.0f, {1.12f, 0.86f, 1.12f})
        .AddScaleKey("", 0.5f, {0.94f, 1.08f, 0.94f})
        .AddScaleKey("", 1.0f, {1.12f, 0.86f, 1.12f})
        .AddEvent(0.0f, "OnAttack", "Footprint");
    eng::AnimatorControllerBuilder b("RunSlime");
    b.AddInt("State").AddBool("IsEat").AddBool("IsRun");
    b.AddState("Idle");
    b.AddState("Run", run);
    b.AddState("Eat", eat);
    b.AddTransition("Idle", "Run").If("IsRun").Duration(0.05f);
    b.AddTransition("Run", "Idle").IfNot("IsRun").Duration(0.1f);
    b.AddTransition("Idle", "Eat").If("IsEat").Duration(0.03f);
    b.AddTransition("Run", "Eat").If("IsEat").Duration(0.03f);
    // IsRun decides where a finished bite goes, so the two exits from "Eat" never compete.
    b.AddTransition("Eat", "Run").IfNot("IsEat").If("IsRun").Duration(0.08f);
    b.AddTransition("Eat", "Idle").IfNot("IsEat").IfNot("IsRun").Duration(0.08f);
    return b.Build();
}

void BuildRunSlime(eng::GameObject& root) {
    const eng::GameObject* slime = eng::Resources::Get().LoadTemplate(SlimeTemplate::Path);
    root.set_name("RunPlayer");
    // Moved by its controller alone: a kinematic body, which still sets off the track's triggers.
    auto* body = root.AddComponent<eng::Rigidbody>();
    body->set_isKinematic(true);
    body->set_useGravity(false);
    body->set_constraints(eng::RigidbodyConstraints::FreezeRotation);
    auto* shape = root.AddComponent<eng::SphereCollider>();
    shape->set_radius(SlimeTemplate::BodyRadius);
    // Raised by its radius, the sphere rests on the root's origin.
    shape->set_center({0, SlimeTemplate::BodyRadius, 0});
    if (slime) {
        // Only the template's children are copied; the root keeps the components added here.
        for (const eng::Transform* part : slime->transform()->children()) {
            eng::GameObject::Instantiate(part->gameObject(), root.transform());
        }
    }
    GameExtension::ForEachDescendant(&root, [](eng::GameObject* go) { go->set_layer(GameLayers::Player); });
    // Set after the walk, so the root ends on the trigger layer while its parts stay on Player.
    root.set_layer(GameLayers::RunTrigger);
    if (eng::Transform* model = root.transform()->Find("Model")) {
        if (auto* animator = model->gameObject()->GetComponent<eng::Animator>()) animator->set_runtimeAnimatorController(RunSlimeController());
    }
    // The body goes last so that its parts exist when it wakes.
    root.AddComponent<RunPlayer>();
    // After RunPlayer, which its Awake looks up on the same object.
    root.AddComponent<RunMoveContral>();
}

void AddRunLight() {
    auto* sun = eng::GameObject::Create("Sun");
    sun->AddComponent<eng::Light>();
    sun->transform()->set_eulerAngles({50, -30, 0});
}

void AddRunCameraRig(eng::Transform* target) {
    CameraControl::RigSettings rig;
    rig.target = target;
    rig.mode = FreeCameraType::Runing;
    // Far enough behind that the track's width fills the view's width at every size.
    rig.initDistance = -1.6f;
    CameraControl* cc = CameraControl::CreateRig(rig);
    if (eng::Camera* cam = cc->Cam.get()) {
        cam->skyMaterial = eng::Material::Make("RunSky", eng::Material::Kind::Unlit, eng::Color(0.85f, 0.93f, 1.0f, 1));
        cam->skyMaterial->SetColor("_TopColor", eng::Color(0.36f, 0.62f, 0.95f, 1));
    }
}

void BuildRunScene() {
    EnsurePersistentServices();
    eng::Resources& resources = eng::Resources::Get();
    // Must precede the slime's Instantiate below, which looks the template up by name.
    RegisterRunTemplates(resources);
    SetRunTriggerLayer();
    AddRunLight();
    eng::GameObject::Create("Pool");
    resources.Instantiate("Pool/VFX");
    if (eng::GameObject* arena = resources.Instantiate(BossTemplates::ArenaPath)) arena->set_name("BossMap");
    // The slime goes in before the controller, whose creation looks for it.
    eng::GameObject* control = eng::GameObject::Create("GameControl");
    eng::GameObject* slime = resources.Instantiate(RunPlayerTemplate, control->transform());
    if (slime) slime->set_name("RunPlayer");
    // A missing slime gives the rig a null target.
    AddRunCameraRig(slime ? slime->transform() : nullptr);
    control->AddComponent<RunGameControl>();
}

}  // namespace

void RegisterRunTemplates(eng::Resources& resources) {
    // A repeat call leaves the registered template as it is.
    if (resources.HasTemplate(RunPlayerTemplate)) return;
    EnsurePersistentServices();  // the slime template it copies
    resources.RegisterTemplate(std::string(RunPlayerTemplate), BuildRunSlime);
}

void SetRunTriggerLayer() {
    for (int layer = 0; layer < eng::kLayerCount; ++layer) {
        // The last argument means ignore: true for every other layer, false for RunTrigger with
        // itself. The slime's parts on Player therefore pass through doors and traps without
        // setting them off.
        eng::Physics::IgnoreLayerCollision(GameLayers::RunTrigger, layer, layer != GameLayers::RunTrigger);
    }
}

void RegisterRunScene(eng::Engine& engine) { engine.RegisterScene("RunPlay", BuildRunScene); }

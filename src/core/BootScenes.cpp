/*
 * Hands the engine two scene builders, each making one object with one component; the S0 builder
 * keeps its own hooks copy.
 */
#include "core/BootScenes.h"

#include "core/LoadScene.h"
#include "core/S0.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

void RegisterBootScenes(eng::Engine& engine, BootHooks hooks) {
    engine.RegisterScene("S0", [hooks] { eng::GameObject::Create("S0")->AddComponent<S0>()->Hooks = hooks; });
    engine.RegisterScene(std::string(LoadScene::kSceneName), [] { eng::GameObject::Create("LoadScene")->AddComponent<LoadScene>(); });
}

#include "core/LoadScene.h"

#include "core/GameSupport.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "ui/UIRoot.h"

void LoadScene::Start() { StartRoutine(ILoad()); }

eng::Routine LoadScene::ILoad() {
    co_await eng::Seconds(kWait);
    eng::Engine& engine = eng::Engine::Get();
    if (!engine.HasScene(GameSupport::SceneName)) {
        // The mask lifts so the player is not left before a black screen.
        eng::Log::Error("LoadScene: no scene named '{}'; the switch stops here", GameSupport::SceneName);
    } else {
        engine.LoadScene(GameSupport::SceneName);
    }
    if (UIRoot::Inst) UIRoot::Inst->SetMask(0.0f, kFade, {});
}

#pragma once
#include "sdk/SdkFixture.h"

#include "core/BootScenes.h"
#include "core/GameSupport.h"
#include "core/S0.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "game/GameScenes.h"
#include "model/DataContral.h"
#include "model/MemorySaveStore.h"
#include "ui/UIRoot.h"

#include <memory>
#include <string>
#include <vector>

// The boot scene over the built resources and a save in memory, with stand-ins for the play
// scenes that only record that they were loaded (the runner's only when a test asks for it).
class BootTest : public SdkTest {
public:
    void SetUp() override {
        ResetGameStatics();
        SdkTest::SetUp();
        engine->resources().SetRoot(SLIME_RESOURCE_DIR);
        store = std::make_shared<MemorySaveStore>();
        DataContral::Store = store;
        hooks.startFailed = [this](const std::string& reason) { failures.push_back(reason); };
        hooks.openUrl = [this](const std::string& url) { opened.push_back(url); };
        hooks.privacyUrl = "https://slimefeast.example/privacy";
        for (const char* name : {"Play", "TutorialPlay"}) StandIn(name);
    }
    void TearDown() override {
        SdkTest::TearDown();
        ResetGameStatics();
    }

    void StandIn(const std::string& name) {
        engine->RegisterScene(name, [this, name] { loaded.push_back(name); });
    }
    // A profile as an earlier launch left it.
    void Profile(bool agreed, bool tutorialPending) {
        store->values["PlayerInfo"] = std::string("{\"IsAgreePrivacy\":") + (agreed ? "true" : "false") +
                                      ",\"ShowNewTutorial\":" + (tutorialPending ? "true" : "false") + "}";
    }
    S0* Boot() {
        RegisterBootScenes(*engine, hooks);
        engine->LoadSceneNow("S0");
        eng::GameObject* go = eng::GameObject::Find("S0");
        return go ? go->GetComponent<S0>() : nullptr;
    }
    const std::string& scene() { return engine->activeScene().name(); }
    bool IsOpen(std::string_view panel) const { return UIRoot::Inst && UIRoot::Inst->FindByTypeName(panel); }

    std::shared_ptr<MemorySaveStore> store;
    BootHooks hooks;
    std::vector<std::string> loaded, failures, opened;
};

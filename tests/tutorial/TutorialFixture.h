#pragma once
#include "ui/MainPanelFixture.h"

#include "core/GameSupport.h"
#include "engine/Camera.h"
#include "model/MemorySaveStore.h"
#include "model/PlayerInfo.h"
#include "tutorial/EventPermeate.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPanel.h"

#include <memory>

// The main screen of level 1 over its shipped layout with the frame hub (the wait steps count on
// it), a save store in memory that tells whether the game was saved, and a fresh tutorial manager.
class TutorialTest : public MainPanelTest {
public:
    void SetUp() override {
        MainPanelTest::SetUp();
        TutorialManager::Reset();
        GameSupport::ResetStatics();
        eng::GameObject::Create("GameSupport")->AddComponent<GameSupport>();
        store = std::make_shared<MemorySaveStore>();
        DataContral::Store = store;
        SetLevel(1);
    }
    void TearDown() override {
        MainPanelTest::TearDown();
        TutorialManager::Reset();
        GameSupport::ResetStatics();
    }

    TutorialPanel* Overlay() const { return ui->Get<TutorialPanel>(); }
    // A transform's position on the screen, in pixels.
    static glm::vec2 ScreenPoint(const eng::Transform* t) {
        return glm::vec2(UIRoot::Inst->UICamera->WorldToScreenPoint(t->position()));
    }
    eng::Transform* MiddleCard(const MainPanel* main) const { return main->ItemComListTra->GetChild(1); }
    bool Saved() const { return store->values.count("PlayerInfo") > 0; }

    std::shared_ptr<MemorySaveStore> store;
};

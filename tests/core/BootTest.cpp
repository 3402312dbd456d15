#include "BootFixture.h"

#include "core/LoadScene.h"
#include "core/OfflineControl.h"
#include "core/SwitchScene.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "present/AudioControl.h"
#include "present/Pool_Effect.h"
#include "present/Pool_OBJ.h"
#include "present/Pool_Sound.h"
#include "present/ShowContral.h"
#include "ui/screens/InfoPanel.h"
#include "ui/screens/LoadPanel.h"
#include "ui/screens/PrivacyPanel.h"

namespace {

// Gives 0 when there is no SDKManager, so a check for no event holds in that case too.
int SentCount(const std::string& name) {
    int n = 0;
    if (SDKManager::Inst) {
        // The comparison adds 1 for a match and 0 otherwise.
        for (const AnalyticsEvent& e : SDKManager::Inst->Analytics().Recent()) n += e.name == name;
    }
    return n;
}

}  // namespace

TEST_F(BootTest, ChoosesTheFirstSceneFromConsentTutorialAndTheRunnerTestLevel) {
    struct Case {
        const char* what;
        bool saved, agreed, tutorial;
        int testLv;
        bool runnerBuilt;
        const char* scene;  // the scene loaded, or "S0" when the boot stays
        bool consentShown, loadEvent, tutorialWorld;
    };
    // In these rows the load event goes with a pending tutorial, even when the runner level takes
    // its place as the first scene. The tutorial world is expected only where TutorialPlay is
    // loaded. For rows with nothing saved, the agreed and tutorial columns state the defaults of a
    // new profile and are not written to the store.
    const Case cases[] = {
        {"first launch", false, false, true, -1, false, "TutorialPlay", true, true, true},
        {"consent given, tutorial done", true, true, false, -1, false, "Play", false, false, false},
        {"consent given, tutorial still pending", true, true, true, -1, false, "TutorialPlay", false, true, true},
        {"runner test level wins over the tutorial", false, false, true, 3, true, "RunPlay", true, true, false},
        {"runner test level without a runner scene", true, true, false, 2, false, "S0", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs a boot from nothing. The first TearDown closes the SetUp that GoogleTest
        // ran, and its final TearDown closes the SetUp of the last row.
        TearDown();
        SetUp();
        if (c.saved) Profile(c.agreed, c.tutorial);
        if (c.runnerBuilt) StandIn("RunPlay");
        // Set after SetUp, which runs ResetGameStatics, and before Boot, so that the boot finds it
        // when it picks the scene.
        DataContral::TestLv = c.testLv;
        S0* boot = Boot();
        ASSERT_NE(boot, nullptr);
        Frames(2);
        EXPECT_EQ(IsOpen(PrivacyPanel::kTypeName), c.consentShown);
        if (c.consentShown) {
            EXPECT_EQ(boot->state(), S0::State::WaitingForConsent);
            EXPECT_EQ(SDKManager::Inst->IsReadey, false) << "nothing starts before the consent";
            // Presses the button by calling its handler. The boot stays in WaitingForConsent until
            // then, and the frames below let it go on to the scene.
            UIRoot::Inst->Get<PrivacyPanel>()->YesBtnCB();
            EXPECT_TRUE(DataContral::playerData->IsAgreePrivacy);
            EXPECT_NE(store->values["PlayerInfo"].find("\"IsAgreePrivacy\":true"), std::string::npos) << "saved at once";
        }
        Frames(2);
        EXPECT_EQ(scene(), c.scene);
        EXPECT_EQ(SentCount("load"), c.loadEvent ? 1 : 0);
        EXPECT_EQ(DataContral::CurrentWorld()->IsTutorial, c.tutorialWorld);
        if (std::string(c.scene) == "S0") {
            EXPECT_TRUE(LogContains("the first scene 'RunPlay' is not part of this build"));
            // Sixty more frames show that the boot stays put and does not fall back to another
            // scene later.
            Frames(60);
            EXPECT_EQ(scene(), "S0");
        }
    }
}

TEST_F(BootTest, MakesItsServicesOnceInOrderAndTheySurviveTheFirstScene) {
    Profile(true, false);
    S0* boot = Boot();
    ASSERT_NE(boot, nullptr);
    // At creation: the pool roots and the services that outlive the boot; no data yet.
    EXPECT_TRUE(Pool_OBJ::pool && Pool_Effect::pool && Pool_Sound::pool);
    EXPECT_NE(UIRoot::Inst, nullptr);
    EXPECT_NE(GameSupport::Inst, nullptr);
    EXPECT_NE(SDKManager::Inst, nullptr);
    EXPECT_EQ(DataContral::playerData, nullptr);
    EXPECT_FALSE(IsOpen(LoadPanel::kTypeName));
    // The addresses are kept to compare later: the same pointer after the switch means the service
    // was neither destroyed nor made again.
    const auto* ui = UIRoot::Inst;
    const auto* sdk = SDKManager::Inst;
    const auto* hub = GameSupport::Inst;
    const auto* audio = AudioControl::Inst();
    const auto* offline = OfflineControl::Inst;

    Frames(1);  // the first frame: the loading bar, the data, then the init routine at once
    // ASSERT rather than EXPECT, since the checks that follow make sense only once the data is
    // there.
    ASSERT_NE(DataContral::playerData, nullptr);
    EXPECT_TRUE(IsOpen(LoadPanel::kTypeName));
    EXPECT_TRUE(sdk->IsReadey);
    EXPECT_TRUE(offline && offline->IsInit);
    EXPECT_NE(ShowContral::Inst, nullptr) << "the showcase comes once the tables are there";
    Frames(1);  // the load at the end of the frame
    EXPECT_EQ(loaded, (std::vector<std::string>{"Play"}));
    EXPECT_EQ(UIRoot::Inst, ui);
    EXPECT_EQ(SDKManager::Inst, sdk);
    EXPECT_EQ(GameSupport::Inst, hub);
    EXPECT_EQ(AudioControl::Inst(), audio);
    EXPECT_EQ(OfflineControl::Inst, offline);
    EXPECT_TRUE(Pool_OBJ::pool && Pool_Effect::pool && Pool_Sound::pool);

    // A play scene started later finds them all and makes none again.
    const auto* rig = ShowContral::Inst;
    EnsurePersistentServices();
    EXPECT_EQ(UIRoot::Inst, ui);
    EXPECT_EQ(ShowContral::Inst, rig);
    EXPECT_EQ(GameSupport::Inst, hub);
    // The bar covers the new scene and leaves 1.5 s after it was shown.
    EXPECT_TRUE(IsOpen(LoadPanel::kTypeName));
    // Thirty frames are a quarter second in the masked switch test, so 180 frames are the 1.5 s.
    Frames(180);
    EXPECT_FALSE(IsOpen(LoadPanel::kTypeName));
}

TEST_F(BootTest, RefusedConsentAsksToQuitAndTheBootWaitsWithThePanelOpen) {
    S0* boot = Boot();
    Frames(2);
    PrivacyPanel* privacy = UIRoot::Inst->Get<PrivacyPanel>();
    ASSERT_NE(privacy, nullptr);
    EXPECT_EQ(privacy->GetCurrentSortLayer(), PrivacyPanel::kSortOrder);
    privacy->NoBtnCB();
    EXPECT_TRUE(engine->quitRequested());
    // The quit request does not end the engine in a test, so these frames show what the boot does
    // if the application keeps running: it neither moves on nor closes the panel.
    Frames(30);
    EXPECT_EQ(scene(), "S0");
    EXPECT_EQ(boot->state(), S0::State::WaitingForConsent);
    EXPECT_TRUE(IsOpen(PrivacyPanel::kTypeName));
    EXPECT_FALSE(DataContral::playerData->IsAgreePrivacy);
    EXPECT_FALSE(SDKManager::Inst->IsReadey);
    EXPECT_TRUE(loaded.empty());
}

TEST_F(BootTest, ConsentLinksOpenOnlyWebAddressesAndTheTermsOverThePanel) {
    Boot();
    Frames(2);
    PrivacyPanel* privacy = UIRoot::Inst->Get<PrivacyPanel>();
    ASSERT_NE(privacy, nullptr);
    privacy->PrivacyBtnCB();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://slimefeast.example/privacy"}));
    // Covers other schemes, a scheme with no host, a blank inside the address and text without a
    // scheme. The count after the loop is still 1, from the good address opened before it.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://", "http://host/a b", "-–help", ""}) {
        SCOPED_TRACE(bad);
        privacy->PrivacyUrl = bad;
        privacy->PrivacyBtnCB();
    }
    EXPECT_EQ(opened.size(), 1u);
    // The scheme is accepted in capitals too.
    EXPECT_TRUE(PrivacyPanel::IsWebAddress("HTTP://Example.org/p?q=1"));

    privacy->TermsBtnCB();
    InfoPanel* info = UIRoot::Inst->Get<InfoPanel>();
    ASSERT_TRUE(info && info->TitleTxt && info->InfoTxt);
    // The terms must lie above the consent panel, which stays open below them.
    EXPECT_GT(info->GetCurrentSortLayer(), privacy->GetCurrentSortLayer());
    EXPECT_EQ(info->TitleTxt->text(), "《史莱姆大胃王》用户协议");
    // The placeholder in the text has to be replaced by the game's name, as in the title.
    EXPECT_EQ(info->InfoTxt->text().find(InfoPanel::kPlaceholder), std::string::npos);
    // The same panel is filled again without being closed: true selects the privacy policy, and
    // the given name replaces the one shown before.
    info->Show(true, "Slime Feast");
    EXPECT_EQ(info->TitleTxt->text(), "《Slime Feast》隐私政策");
    info->CloseBtnCB();
    Frames(1);
    EXPECT_FALSE(IsOpen(InfoPanel::kTypeName));
    EXPECT_TRUE(IsOpen(PrivacyPanel::kTypeName));
}

TEST_F(BootTest, DataThatCannotBeReadStopsTheBootWithTheReason) {
    // Replaces the root that SetUp chose, and does so before Boot, so the tables cannot be found
    // when the first frame loads them.
    engine->resources().SetRoot(std::filesystem::temp_directory_path() / "boot-test-no-resources");
    S0* boot = Boot();
    Frames(3);
    EXPECT_EQ(boot->state(), S0::State::Failed);
    // Three frames ran but the reason is reported once, so a failed boot does not try again each
    // frame.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("ExcleData/GameConfigurations"), std::string::npos) << failures[0];
    EXPECT_TRUE(loaded.empty());
    EXPECT_FALSE(IsOpen(PrivacyPanel::kTypeName));
}

TEST_F(BootTest, AConsentScreenThatCannotOpenStopsTheBootWithTheReason) {
    // Creating the boot scene does not open the panel yet; that happens in the frames below, so
    // the layout can still be replaced after this call.
    S0* boot = Boot();
    // A damaged install: the consent layout holds no consent screen.
    engine->resources().RegisterTemplate(UIRoot::PanelPath(PrivacyPanel::kTypeName), [](eng::GameObject&) {});
    Frames(3);
    EXPECT_EQ(boot->state(), S0::State::Failed);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("the consent screen cannot open"), std::string::npos) << failures[0];
    EXPECT_FALSE(SDKManager::Inst->IsReadey) << "nothing starts without the consent";
    EXPECT_TRUE(loaded.empty());
}

TEST_F(BootTest, TheMaskedSwitchFadesThroughLoadSceneAndRunsItsStartActionOnce) {
    Profile(true, false);
    Boot();
    Frames(2);
    // A play scene's controller runs the start action when it has initialised.
    engine->RegisterScene("Game", [this] {
        loaded.push_back("Game");
        struct Controller : eng::Component {
            // The switch itself does not run the action. It waits until the new scene calls for
            // it, here from Start.
            void Start() override { GameSupport::RunSceneStartCB(); }
        };
        eng::GameObject::Create("GameControl")->AddComponent<Controller>();
    });
    int started = 0;
    // The switch goes by way of an intermediate scene: the mask darkens over Play, LoadScene
    // becomes active, then Game is loaded and the mask clears. The checks give each of the three
    // stages 62 frames, the first split into 30 and 32.
    GameSupport::LoadScene("Game", [&] { ++started; });
    Frames(30);  // a quarter second: still fading in
    EXPECT_EQ(scene(), "Play");
    EXPECT_GT(UIRoot::Inst->MaskImg->color().a, 0.3f);
    Frames(32);
    EXPECT_EQ(scene(), LoadScene::kSceneName);
    // The action must not run in the intermediate scene, which is not the one it was meant for.
    EXPECT_EQ(started, 0);
    Frames(62);
    EXPECT_EQ(scene(), "Game");
    EXPECT_EQ(started, 1);
    Frames(62);
    EXPECT_NEAR(UIRoot::Inst->MaskImg->color().a, 0.0f, 1e-3f);

    // A switch with no action runs none, the earlier one least of all.
    GameSupport::LoadScene("Game", nullptr);
    // Longer than the 186 frames of the three stages together.
    Frames(200);
    EXPECT_EQ(loaded.back(), "Game");
    // Proves that the second switch did load the scene, so the unchanged counter below is not due
    // to a switch that failed.
    EXPECT_EQ(std::count(loaded.begin(), loaded.end(), "Game"), 2);
    EXPECT_EQ(started, 1);

    // A scene that is not there: refused before the screen darkens and the current scene goes.
    GameSupport::LoadScene("Nowhere", [&] { ++started; });
    Frames(200);
    EXPECT_EQ(scene(), "Game");
    EXPECT_NEAR(UIRoot::Inst->MaskImg->color().a, 0.0f, 1e-3f);
    EXPECT_TRUE(LogContains("no scene named 'Nowhere'"));
    // Calling this by hand shows that the refused switch left no action behind for a later scene
    // to run.
    GameSupport::RunSceneStartCB();
    EXPECT_EQ(started, 1);
}

TEST_F(BootTest, TheRunnerTestEntrySetsTheLevelAndBootsAgain) {
    // With the consent already given the boot does not stop at the panel and can reach the runner
    // scene.
    Profile(true, false);
    StandIn("RunPlay");
    // Boot() is not used because it would load S0 directly; here the entry scene has to lead there
    // itself.
    RegisterBootScenes(*engine, hooks);
    engine->RegisterScene("RunTest", [] { eng::GameObject::Create("Entry")->AddComponent<SwitchScene>()->SelectLv = 4; });
    engine->LoadSceneNow("RunTest");
    // Leaves time for the entry scene to set the level, for S0 to load and start, and for the
    // runner scene to follow.
    Frames(4);
    EXPECT_EQ(DataContral::TestLv, 4);
    EXPECT_EQ(loaded, (std::vector<std::string>{"RunPlay"}));
}

TEST_F(BootTest, TheServicesMadeAtBootAreTheOnesEveryLaterPlaySceneUses) {
    Profile(true, false);
    RegisterGameScenes(*engine);  // the real play scenes, not the stand-ins
    Boot();
    Frames(2);
    ASSERT_EQ(scene(), "Play");
    // Untyped pointers let services of different classes stand in one list, which is compared as a
    // whole after each switch.
    const auto current = [] {
        return std::vector<const void*>{UIRoot::Inst,         GameSupport::Inst,   SDKManager::Inst,
                                        AudioControl::Inst(), OfflineControl::Inst, ShowContral::Inst,
                                        Pool_OBJ::pool.get(), Pool_Effect::pool.get(), Pool_Sound::pool.get()};
    };
    const std::vector<const void*> services = current();
    // Two missing services would compare as equal later, so none may be null at the start.
    ASSERT_EQ(std::count(services.begin(), services.end(), nullptr), 0);
    const auto persistentNames = [this] {
        std::vector<std::string> names;
        for (const eng::GameObject* go : engine->persistentScene().roots()) names.push_back(go->name());
        // Sorting makes the comparison independent of the order of the roots. Duplicates stay in
        // the list, so an object made twice changes it.
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> persistent = persistentNames();
    int started = 0;
    struct Switch {
        const char* what;
        std::function<void()> load;
        int frames;
    };
    // A plain load takes effect at the end of the frame, so 2 frames are enough. The masked one
    // gets 180, well past the 124 by which the test above sees its new scene.
    const Switch switches[] = {
        {"a plain reload", [this] { engine->LoadScene("Play"); }, 2},
        {"a masked switch", [&started] { GameSupport::LoadScene("Play", [&started] { ++started; }); }, 180},
        {"another plain reload", [this] { engine->LoadScene("Play"); }, 2},
    };
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.what);
        s.load();
        Frames(s.frames);
        EXPECT_EQ(scene(), "Play");
        EXPECT_EQ(current(), services);
        // Catches what the pointer list cannot: an extra persistent object beside the service that
        // is in use.
        EXPECT_EQ(persistentNames(), persistent) << "nothing made twice, nothing lost";
    }
    // Of the three switches only the masked one carries an action, and the plain reload after it
    // must not run that action again.
    EXPECT_EQ(started, 1);
}

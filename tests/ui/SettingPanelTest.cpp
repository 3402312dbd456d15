/*
 * Checks the settings popup against three places that hold a volume: the slider, the saved player
 * data and the sound service. The fixture supplies an in-memory save store and an AudioControl, so
 * a test can read both what was written and what would be heard. Sliders are moved by taps on
 * their tracks, and closing the popup writes the player to the store. The last test covers the
 * hidden reset, whose tap count belongs to one opening of the popup.
 */
#include "GameScreensFixture.h"

#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "model/MemorySaveStore.h"
#include "present/AudioControl.h"
#include "ui/screens/SettingPanel.h"
#include "ui/screens/TipPanel.h"

#include <memory>

namespace {

// The shipped settings popup over a saved player, with the sound service.
class SettingPanelTest : public GameScreensTest {
public:
    // The base set-up runs first, then its save store is replaced by one the test keeps a pointer
    // to, so that the saved text can be read back. The store is in place before the sound service
    // is initialised.
    void SetUp() override {
        GameScreensTest::SetUp();
        store = std::make_shared<MemorySaveStore>();
        DataContral::Store = store;
        audio = eng::GameObject::Create("AudioControl")->AddComponent<AudioControl>();
        audio->Init();
    }
    SettingPanel* Open() {
        SettingPanel* panel = ui->Add<SettingPanel>();
        EXPECT_NE(panel, nullptr);
        Frames(1);
        return panel;
    }
    // Moves a slider as a finger does: a press on its track jumps there.
    void Drag(eng::Slider* slider, float value) {
        ASSERT_NE(slider, nullptr);
        const auto* track = static_cast<const eng::RectTransform*>(slider->handleRect->parent());
        const auto c = track->GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
        // Walks from the bottom-left corner along the bottom edge by the value, then up half the
        // height. A value of 0.5 lands on the centre of the track, 0 on the middle of its left
        // edge.
        const glm::vec3 at = c[0] + (c[3] - c[0]) * value + (c[1] - c[0]) * 0.5f;
        Tap(eng::RectTransformUtility::WorldToScreenPoint(ui->UICamera, at));
    }
    PlayerInfo& Player() { return *DataContral::playerData; }

    std::shared_ptr<MemorySaveStore> store;
    AudioControl* audio = nullptr;
};

TEST_F(SettingPanelTest, SlidersStartAtTheSavedVolumesAndOpeningChangesNothing) {
    // The save and the service get different volumes on purpose: sliders at 0.3 and 0.8 can come
    // only from the save, and a service still at 0.9 proves that setting the sliders did not fire
    // their change handlers.
    Player().MusicScale = 0.3f;
    Player().SFXScale = 0.8f;
    audio->Music->set_volume(0.9f);  // what the service plays at, whatever the save says
    audio->SFXScale = 0.9f;
    SettingPanel* panel = Open();
    EXPECT_FLOAT_EQ(panel->MusicSld->value(), 0.3f);
    EXPECT_FLOAT_EQ(panel->SFXSld->value(), 0.8f);
    EXPECT_FLOAT_EQ(Player().MusicScale, 0.3f);
    EXPECT_FLOAT_EQ(Player().SFXScale, 0.8f);
    EXPECT_FLOAT_EQ(audio->Music->volume(), 0.9f) << "no refresh at opening";
    EXPECT_FLOAT_EQ(audio->SFXScale, 0.9f);
}

TEST_F(SettingPanelTest, TheMusicSliderSetsBothVolumesAndTheEffectSliderOnlyTheEffects) {
    Player().SFXScale = 0.8f;
    SettingPanel* panel = Open();

    Drag(panel->MusicSld.get(), 0.0f);
    EXPECT_FLOAT_EQ(Player().MusicScale, 0.0f);
    EXPECT_FLOAT_EQ(Player().SFXScale, 0.0f) << "music off silences the effects too";
    EXPECT_FLOAT_EQ(audio->Music->volume(), 0.0f);
    EXPECT_FLOAT_EQ(audio->SFXScale, 0.0f);
    // The saved effect volume is now 0 while its slider still shows 0.8, so the slider is not a
    // reliable reading of the saved value until it is moved.
    EXPECT_FLOAT_EQ(panel->SFXSld->value(), 0.8f) << "the effect slider stays where it was";

    Drag(panel->SFXSld.get(), 0.5f);
    // The value passes through a screen position and back, hence a tolerance instead of an exact
    // comparison.
    EXPECT_NEAR(Player().SFXScale, 0.5f, 0.02f);
    EXPECT_NEAR(audio->SFXScale, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(Player().MusicScale, 0.0f);
    EXPECT_FLOAT_EQ(audio->Music->volume(), 0.0f);

    Drag(panel->VibrateSld.get(), 0.2f);
    EXPECT_NEAR(Player().SFXScale, 0.5f, 0.02f) << "vibration does nothing yet";

    Click(panel->CloseBtn.get());
    EXPECT_EQ(ui->Get<SettingPanel>(), nullptr);
    ASSERT_TRUE(store->Has("PlayerInfo")) << "the close saves";
    EXPECT_NE(store->values["PlayerInfo"].find("\"MusicScale\":0.0"), std::string::npos) << store->values["PlayerInfo"];
}

TEST_F(SettingPanelTest, FiveTapsOnTheVersionInOneOpeningResetTheSave) {
    struct Case {
        const char* what;
        int before;  // taps, then the popup closes and opens again
        int after;
        bool reset;
    };
    // A count carried over from the earlier opening would make the second case reset at its single
    // tap, 4 + 1 = 5. The third shows that a full five still works after a reopening.
    for (const Case c : {Case{"five in one opening", 0, 5, true}, Case{"four, reopen, one", 4, 1, false},
                         Case{"four, reopen, five", 4, 5, true}}) {
        SCOPED_TRACE(c.what);
        Player().MusicScale = 0.3f;
        // Drops what the previous case saved, so a match below comes from this case.
        store->values.clear();
        // A reset replaces the player object instead of rewriting its fields, so comparing
        // addresses reveals it. The old pointer is compared but not read, since the object may be
        // gone by then.
        const PlayerInfo* before = DataContral::playerData.get();
        SettingPanel* panel = Open();
        for (int i = 0; i < c.before; ++i) Click(panel->Debug1Btn.get());
        if (c.before > 0) {
            Click(panel->CloseBtn.get());
            panel = Open();
        }
        for (int i = 0; i < c.after; ++i) Click(panel->Debug1Btn.get());

        TipPanel* tip = ui->Get<TipPanel>();
        EXPECT_EQ(tip != nullptr, c.reset);
        EXPECT_EQ(DataContral::playerData.get() != before, c.reset);
        if (c.reset) {
            EXPECT_FLOAT_EQ(Player().MusicScale, 1.0f) << "back to the defaults";
            EXPECT_NE(store->values["PlayerInfo"].find("\"MusicScale\":1.0"), std::string::npos) << "and saved";
            EXPECT_EQ(tip->InfoTmp->text(), SettingPanel::kResetNotice);
            // The count returns to 0 after a reset, so another reset takes five more taps.
            EXPECT_EQ(panel->time1, 0);
            // A notice left open would be found by the next case, which expects none.
            tip->CloseBtnCB();
        } else {
            EXPECT_EQ(panel->time1, 1);
        }
        panel->CloseBtnCB();
        Frames(1);
    }
}

}  // namespace

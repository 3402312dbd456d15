/*
 * Steps an UnlockNewPanel through its timeline and checks its look at chosen moments. The fixture
 * makes a target button and an icon, and Open hands both to Init with a callback that stores the
 * icon's last position and scale, since the panel is gone before a test could read them. Run
 * advances the clock, so the seconds within a test add up from Open.
 */
#include "GameScreensFixture.h"

#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Texture.h"
#include "ui/screens/UnlockNewPanel.h"

#include <cmath>

namespace {

class UnlockNewPanelTest : public GameScreensTest {
public:
    void SetUp() override {
        GameScreensTest::SetUp();
        // Well off the centre, so the icon has a real distance to fly and arriving differs from
        // standing still.
        button = GuiTest::Box("EquipButton", ui->Root, {-300.0f, -1000.0f}, {150.0f, 150.0f});
        icon = eng::Sprite::Make(eng::Texture::Make(plat::Image(4, 4, plat::Rgba8{255, 0, 0, 255})));
    }
    UnlockNewPanel* Open() {
        UnlockNewPanel* panel = ui->Add<UnlockNewPanel>();
        EXPECT_NE(panel, nullptr);
        if (panel) {
            panel->Init("装备", icon, button, [this, panel] {
                ++called;
                iconAtEnd = panel->IconImg->transform()->position();
                scaleAtEnd = panel->IconImg->transform()->localScale().x;
            });
        }
        return panel;
    }

    eng::RectTransform* button = nullptr;
    std::shared_ptr<eng::Sprite> icon;
    int called = 0;
    glm::vec3 iconAtEnd{0.0f};
    float scaleAtEnd = 0.0f;
};

TEST_F(UnlockNewPanelTest, TheLockRattlesAndGoesTheNamePopsAndTheIconFliesToTheButton) {
    UnlockNewPanel* panel = Open();
    EXPECT_EQ(panel->IconImg->sprite(), icon);
    EXPECT_EQ(panel->NameTmp->text(), "装备");
    EXPECT_EQ(panel->TitleTra->localScale(), glm::vec3(0.0f));
    EXPECT_EQ(panel->InfoTra->localScale(), glm::vec3(0.0f));
    eng::Transform* lock = panel->LockIconImg->transform();

    float swing = 0.0f;
    for (int i = 0; i < 120; ++i) {  // the first second; the shake starts at 0.2 s
        Run(1.0 / 120.0);
        // A tilt of -10 may be read back as 350; remainder folds it into -180 to 180, so abs gives
        // the real swing to either side.
        const float z = std::remainder(lock->localEulerAngles().z, 360.0f);
        // Step 22 ends at 23/120 = 0.192 s, the last one before the shake may start at 0.2 s.
        if (i < 23) {
            EXPECT_EQ(z, 0.0f);
        }
        swing = std::max(swing, std::abs(z));
    }
    EXPECT_GT(swing, 10.0f) << "the lock shakes about z";
    EXPECT_LE(swing, 30.5f);
    EXPECT_TRUE(panel->LockIconImg->gameObject()->activeSelf());

    Run(0.55);  // 1.55 s
    EXPECT_TRUE(panel->LockIconImg->gameObject()->activeSelf());
    Run(0.1);  // 1.65 s: the lock has gone, title and name are popping up
    EXPECT_FALSE(panel->LockIconImg->gameObject()->activeSelf());
    Run(0.65);  // 2.3 s
    EXPECT_NEAR(panel->TitleTra->localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(panel->InfoTra->localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(panel->IconImg->transform()->localScale().x, 1.0f, 1e-4f);

    // Taken before the flight, as the full distance scales the tolerance used at the end.
    const glm::vec3 from = panel->IconImg->transform()->position(), target = button->position();
    Run(1.25);  // 3.55 s
    EXPECT_EQ(called, 0);
    EXPECT_EQ(ui->Get<UnlockNewPanel>(), panel);

    // 3.65 s: the panel's closing and the callback both fall within this last 0.1 s.
    Run(0.1);
    EXPECT_EQ(ui->Get<UnlockNewPanel>(), nullptr);
    EXPECT_EQ(called, 1);
    // The icon has come down onto the button at half size (within the last frame's step).
    EXPECT_LT(glm::length(iconAtEnd - target), 0.05f * glm::length(target - from));
    EXPECT_NEAR(scaleAtEnd, 0.5f, 0.01f);
    Run(2.0);
    EXPECT_EQ(called, 1);
}

TEST_F(UnlockNewPanelTest, AButtonThatGoesMeanwhileLeavesTheIconWhereItIsAndTheEndStillComes) {
    UnlockNewPanel* panel = Open();
    Run(1.0);
    const glm::vec3 start = panel->IconImg->transform()->position();
    // The fixture's button pointer must not be read after this.
    eng::GameObject::Destroy(button->gameObject());
    // 3.5 s, still before the end, so the panel's icon can be read once more.
    Run(2.5);
    EXPECT_LT(glm::length(panel->IconImg->transform()->position() - start), 1e-3f);
    Run(0.2);
    EXPECT_EQ(ui->Get<UnlockNewPanel>(), nullptr);
    EXPECT_EQ(called, 1);
}

}  // namespace

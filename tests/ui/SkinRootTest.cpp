/*
 * Checks the skin picker on the runner's start screen, from the entries it builds to the skin the
 * runner wears. The unlock count or the debug flag is set before LoadRun, because the picker is
 * filled when the screen opens. Choosing an entry has to agree in three places: the model's index,
 * the runner's skin name and the entry's selection mark.
 */
#include "RunScreensFixture.h"

#include "ui/SkinItemCom.h"
#include "ui/SkinRoot.h"

namespace {

class SkinRootTest : public RunScreensTest {
public:
    // Asks for the start screen at every call, so it still gives the current picker after Reload
    // has replaced the screens.
    SkinRoot* Picker() const { return StartScreen() ? StartScreen()->Skins.get() : nullptr; }
    // Indexes start at 0 but the object names at 1: Entry(2) ends in ColorItem3.
    std::string Entry(int index) const { return "Root/Middle/SkinRoot/Scroll View/Viewport/Content/ColorItem" + std::to_string(index + 1); }
    static int Rows() { return static_cast<int>(DataContral::ExcleData().m_SkinData.size()); }
};

TEST_F(SkinRootTest, OneEntryPerSkinWithTheEarnedOnesOpen) {
    // The value is a count, not the last open index: 3 opens entries 0, 1 and 2.
    RunModel()->set_UnlockSkinIndex(3);
    LoadRun();
    SkinRoot* picker = Picker();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(static_cast<int>(picker->SkinItems.size()), Rows());
    // The entry that serves as the pattern stays inactive; otherwise the list would show one row
    // too many.
    EXPECT_FALSE(picker->BaseItem->gameObject()->activeSelf());
    for (int i = 0; i < Rows(); ++i) {
        SCOPED_TRACE(i);
        const SkinItemCom& item = *picker->SkinItems[static_cast<std::size_t>(i)];
        EXPECT_EQ(item.Btn->interactable(), i < 3);
        EXPECT_EQ(item.Lock->activeSelf(), i >= 3);
        EXPECT_EQ(item.Select->activeSelf(), i == 0);
        EXPECT_EQ(item.NameTxt->text(), DataContral::ExcleData().m_SkinData[static_cast<std::size_t>(i)].Name);
    }
}

TEST_F(SkinRootTest, ClickingAnEarnedSkinWearsAndKeepsItAndALockedOneDoesNothing) {
    RunModel()->set_UnlockSkinIndex(3);
    LoadRun();
    Click(StartScreen(), Entry(2));
    EXPECT_EQ(RunModel()->CurrentSkinIndex(), 2);
    EXPECT_EQ(Runner()->CurrentSkinName, DataContral::ExcleData().m_SkinData[2].ImageName);
    EXPECT_TRUE(Picker()->SkinItems[2]->Select->activeSelf());
    EXPECT_FALSE(Picker()->SkinItems[0]->Select->activeSelf());

    // Index 3 is the first locked entry when three are earned.
    Click(StartScreen(), Entry(3));
    EXPECT_EQ(RunModel()->CurrentSkinIndex(), 2);
    Picker()->SelectItem(6, false);  // not even from code
    EXPECT_EQ(RunModel()->CurrentSkinIndex(), 2);
    EXPECT_EQ(Runner()->CurrentSkinName, DataContral::ExcleData().m_SkinData[2].ImageName);

    // The choice is in the save: the next visit wears it.
    Reload();
    EXPECT_EQ(Runner()->CurrentSkinName, DataContral::ExcleData().m_SkinData[2].ImageName);
    EXPECT_TRUE(Picker()->SkinItems[2]->Select->activeSelf());
}

TEST_F(SkinRootTest, DebugBuildsOpenEverySkin) {
    DataContral::IsDebug = true;
    LoadRun();
    for (const eng::Ref<SkinItemCom>& item : Picker()->SkinItems) EXPECT_TRUE(item->Btn->interactable());
    Picker()->SkinItems.back()->OnClick();  // scrolled out of view
    // The last row becomes the current skin even though the unlock count was never raised here.
    EXPECT_EQ(RunModel()->CurrentSkinIndex(), Rows() - 1);
}

}  // namespace

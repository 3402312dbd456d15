/*
 * Checks the badge component that shows the count of one node in the shared RedPointTree. Tests
 * change counts on the node or below it, and the tree's callback then updates the badge's icon,
 * label, state and listeners. A badge also reads the current count when it binds, so it is right
 * whether the count or the badge came first. CallBackCount looks at the node itself to show that
 * binding, rebinding and destruction leave the right number of callbacks.
 */
#include "CoreFixture.h"

#include "core/RedPoint.h"
#include "core/RedPointTree.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RedPointTest : public CoreTest {
public:
    // A badge object "RedPoint" > "Icon" > "Num" (a text), set up before it wakes.
    RedPoint* MakeBadge(const std::string& node, bool showNum) {
        auto* go = eng::RectTransform::Create("RedPoint")->gameObject();
        // Kept inactive while it is built: the badge binds when it wakes, and by then it needs its
        // children, InputNodeName and ShowNum.
        go->SetActive(false);
        auto* icon = eng::RectTransform::Create("Icon", go->transform());
        eng::RectTransform::Create("Num", icon)->gameObject()->AddComponent<eng::Text>();
        auto* badge = go->AddComponent<RedPoint>();
        badge->InputNodeName = node;
        badge->ShowNum = showNum;
        go->SetActive(true);
        return badge;
    }
    static RedPointTree& Tree() { return RedPointTree::Inst(); }
    // SearchNode gives null for a name that was not inserted, so ask only for nodes known to
    // exist.
    static std::size_t CallBackCount(std::string_view node) { return Tree().SearchNode(node)->updateCb.size(); }
};

TEST_F(RedPointTest, TheLabelShowsTheCountUpTo99) {
    RedPoint* badge = MakeBadge("Root|DayTask", true);
    ASSERT_NE(badge->Icon(), nullptr);
    ASSERT_NE(badge->Value(), nullptr);
    EXPECT_TRUE(badge->Value()->activeSelf());
    struct Case {
        int count;
        const char* text;
        bool lit;
    };
    // 100 and 99 sit on either side of the cut to "99+". Zero still writes "0" to the label but
    // turns the icon off.
    const Case cases[] = {{150, "99+", true}, {100, "99+", true}, {99, "99", true}, {1, "1", true}, {0, "0", false}};
    for (const Case& c : cases) {
        // The count goes to a child of the bound node, so each case also relies on the sum
        // reaching the parent.
        Tree().SetRedPointCnt("Root|DayTask|0", c.count);
        EXPECT_EQ(badge->ValueText(), c.text) << c.count;
        EXPECT_EQ(badge->Value()->GetComponent<eng::Text>()->text(), c.text) << c.count;
        EXPECT_EQ(badge->State(), c.lit) << c.count;
        EXPECT_EQ(badge->Icon()->activeSelf(), c.lit) << c.count;
    }
}

TEST_F(RedPointTest, ABadgeShowsTheCountItFindsWhenItWakes) {
    // Set before any badge exists, so no callback can deliver it; the badge must read it on
    // waking.
    Tree().SetRedPointCnt("Root|Skin|1", 150);
    RedPoint* counted = MakeBadge("Root|Skin", true);
    EXPECT_TRUE(counted->State());
    EXPECT_EQ(counted->ValueText(), "99+");
    EXPECT_EQ(counted->PointNodeName(), "Root|Skin");

    RedPoint* plain = MakeBadge("Root|Skin", false);
    EXPECT_TRUE(plain->Icon()->activeSelf());
    EXPECT_EQ(plain->ValueText(), "") << "no label without ShowNum";
    EXPECT_FALSE(plain->Value()->activeSelf());
}

TEST_F(RedPointTest, WithoutANodeNameTheBadgeIsHiddenAndNeverLights) {
    RedPoint* badge = MakeBadge("", true);
    // MakeBadge ends with SetActive(true), so it is the badge that switched its own object off.
    EXPECT_FALSE(badge->gameObject()->activeSelf());
    std::vector<bool> heard;
    badge->AddStateChangeEvt(RedPoint::StateListener(this, 0, [&](bool lit) { heard.push_back(lit); }));
    Tree().SetRedPointCnt("Root|DayTask|0", 5);
    Tree().SetRedPointCnt("Root", 5);
    EXPECT_FALSE(badge->State());
    EXPECT_TRUE(heard.empty()) << "an unbound badge does not call at once either";
}

TEST_F(RedPointTest, StateListenersHearChangesAndTheStateAtOnce) {
    RedPoint* badge = MakeBadge("Root|DayTask", false);
    // Lit before the listener is added, which is why the listener hears true at once.
    Tree().SetRedPointCnt("Root|DayTask|2", 1);
    std::vector<bool> heard;
    badge->AddStateChangeEvt(RedPoint::StateListener(this, 0, [&](bool lit) { heard.push_back(lit); }));
    EXPECT_EQ(heard, std::vector<bool>{true});
    Tree().SetRedPointCnt("Root|DayTask|2", 0);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    // Listeners are matched by owner and tag, so an empty function is enough to remove one.
    badge->RemoveStateChangeEvt(RedPoint::StateListener(this, 0, nullptr));
    Tree().SetRedPointCnt("Root|DayTask|2", 1);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(RedPointTest, RebindingLeavesTheOldNode) {
    RedPoint* badge = MakeBadge("Root|DayTask", false);
    EXPECT_EQ(CallBackCount("Root|DayTask"), 1u);
    Tree().SetRedPointCnt("Root|Skin|3", 2);
    // Rebinding takes the callback off the old node and reads the new node's count of 2 straight
    // away.
    badge->InitRedPoint("Root|Skin");
    EXPECT_EQ(CallBackCount("Root|DayTask"), 0u);
    EXPECT_EQ(CallBackCount("Root|Skin"), 1u);
    EXPECT_TRUE(badge->State());

    // The old node now counts 1 and the new one 0. An unlit badge proves that only the new node is
    // followed.
    Tree().SetRedPointCnt("Root|DayTask|0", 1);
    Tree().SetRedPointCnt("Root|Skin|3", 0);
    EXPECT_FALSE(badge->State());

    // After a tree reset the badge binds to the fresh tree again.
    RedPointTree::Reset();
    // The reset discards the nodes together with their callbacks, so the badge has to register
    // again to hear anything.
    badge->RefreshRedPoint("Root|DayTask");
    EXPECT_EQ(CallBackCount("Root|DayTask"), 1u);
    Tree().SetRedPointCnt("Root|DayTask|1", 1);
    EXPECT_TRUE(badge->State());
}

TEST_F(RedPointTest, DestroyingTheBadgeRemovesItsCallback) {
    RedPoint* badge = MakeBadge("Root|DayTask", true);
    RedPoint* other = MakeBadge("Root|DayTask", true);
    EXPECT_EQ(CallBackCount("Root|DayTask"), 2u);
    eng::GameObject::Destroy(badge->gameObject());
    // Destruction waits for the end of the frame, and the callback goes with it.
    Frames(1);
    EXPECT_EQ(CallBackCount("Root|DayTask"), 1u);
    Tree().SetRedPointCnt("Root|DayTask|0", 3);
    EXPECT_EQ(other->ValueText(), "3");
}

TEST_F(RedPointTest, ACopyBindsOnItsOwn) {
    RedPoint* original = MakeBadge("Root|DayTask", true);
    Tree().SetRedPointCnt("Root|DayTask|0", 4);
    auto* copyObject = eng::GameObject::Instantiate(original->gameObject());
    auto* copy = copyObject->GetComponent<RedPoint>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ShowNum, true);
    EXPECT_EQ(copy->InputNodeName, "Root|DayTask");
    // The copy must find its own icon; with a pointer copied from the original it would switch the
    // wrong object.
    EXPECT_EQ(copy->Icon(), copyObject->transform()->GetChild(0)->gameObject());
    EXPECT_EQ(CallBackCount("Root|DayTask"), 2u);

    // Removing the original must take away just its own callback, so the copy still hears the
    // change to 7.
    eng::GameObject::Destroy(original->gameObject());
    Frames(1);
    Tree().SetRedPointCnt("Root|DayTask|0", 7);
    EXPECT_EQ(copy->ValueText(), "7");
}

}  // namespace

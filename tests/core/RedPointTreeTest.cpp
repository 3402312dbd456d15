/*
 * Pins down a tree of counts whose names are split at "|". A node's enCnt counts insertions that
 * end at it, and passCnt those that end at it or run through it; searching and pruning depend on
 * these. A count change walks the path from the top, adds the same difference to each named node
 * and calls that node's callbacks. The tree is one shared instance, so the fixture resets it
 * around each test, and it records callbacks in calls and log lines in logged.
 */
#include "core/RedPointNames.h"
#include "core/RedPointTree.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

class RedPointTreeTest : public ::testing::Test {
public:
    void SetUp() override {
        RedPointTree::Reset();
        eng::Log::SetCapture([this](eng::LogLevel, std::string_view text) { logged.emplace_back(text); });
    }
    void TearDown() override {
        RedPointTree::Reset();
        // The capture holds a pointer to this fixture, so it must be taken off before the fixture
        // is gone.
        eng::Log::Reset();
    }

    static RedPointTree& Tree() { return RedPointTree::Inst(); }
    static int Cnt(std::string_view name) { return Tree().GetRedPointCnt(name); }
    // A callback that records "<tag>:<count>".
    RedPointNode::CallBack Recorder(int tag) {
        // Owner and tag make up a callback's identity. Calling Recorder again with the same tag
        // gives an equal callback, which is how the tests remove one.
        return RedPointNode::CallBack(this, tag, [this, tag](int count) {
            calls.push_back(std::to_string(tag) + ":" + std::to_string(count));
        });
    }
    const RedPointNode* DayTask() const {
        return RedPointTree::Inst().root().FindChild("Root")->FindChild("DayTask");
    }

    std::vector<std::string> logged;
    std::vector<std::string> calls;
};

TEST_F(RedPointTreeTest, StartsWithTheFixedNamesAtZero) {
    for (std::string_view name : RedPointNames::NodeList) {
        ASSERT_NE(Tree().SearchNode(name), nullptr) << name;
        EXPECT_EQ(Cnt(name), 0);
    }
    EXPECT_EQ(Cnt("Root|DayTask|0"), 0);
    EXPECT_EQ(Tree().SearchNode("Root|DayTask|0"), nullptr) << "reading a count does not insert";
    EXPECT_TRUE(DayTask()->children.empty());
    // All three fixed names begin with Root, so the top node and Root carry the same passCnt.
    EXPECT_EQ(Tree().root().passCnt, 3);
    EXPECT_EQ(Tree().root().FindChild("Root")->passCnt, 3);
}

TEST_F(RedPointTreeTest, CountsAddUpTheTree) {
    Tree().SetRedPointCnt("Root|DayTask|0", 1);
    // A bool counts as 1 or 0, so this adds one to the 1 already below DayTask.
    Tree().SetRedPointCnt("Root|DayTask|2", true);
    EXPECT_EQ(Cnt("Root|DayTask"), 2);
    EXPECT_EQ(Cnt("Root"), 2);
    Tree().SetRedPointCnt("Root|DayTask|0", false);
    EXPECT_EQ(Cnt("Root|DayTask|0"), 0);
    EXPECT_EQ(Cnt("Root|DayTask"), 1);
    EXPECT_EQ(Cnt("Root"), 1);
    EXPECT_EQ(Cnt("Root|Skin"), 0);
    EXPECT_EQ(Tree().root().redpoinCnt, 0) << "the top node never counts";

    // Change adds to the count where Set replaces it: Root goes from 1 to 4.
    Tree().ChangeRedPointCnt("Root|Skin|7", 3);
    EXPECT_EQ(Cnt("Root"), 4);
}

TEST_F(RedPointTreeTest, ANegativeChangeStopsAtZeroOfItsNode) {
    Tree().ChangeRedPointCnt("Root|DayTask|1", 2);
    Tree().ChangeRedPointCnt("Root|DayTask|0", 1);
    // Added after the two increases, so just the decrease is recorded.
    Tree().AddCallBack("Root|DayTask", Recorder(1));
    // The node has 2, so -5 is cut to -2 and the parents lose the same 2: 3 becomes 1. Passing on
    // the full -5 would break the sums.
    Tree().ChangeRedPointCnt("Root|DayTask|1", -5);
    EXPECT_EQ(Cnt("Root|DayTask|1"), 0);
    EXPECT_EQ(Cnt("Root|DayTask"), 1) << "only 2 came off";
    EXPECT_EQ(Cnt("Root"), 1);
    EXPECT_EQ(calls, std::vector<std::string>{"1:1"});
}

TEST_F(RedPointTreeTest, SearchFindsOnlyInsertedEnds) {
    EXPECT_NE(Tree().SearchNode("Root|DayTask", false), nullptr);
    EXPECT_EQ(Tree().SearchNode("Root|Day", false), nullptr);
    EXPECT_EQ(Tree().SearchNode("", true), nullptr);

    // Only C ends a name here; A and B exist merely as steps on the way.
    ASSERT_NE(Tree().InsterNode("A|B|C"), nullptr);
    EXPECT_EQ(Tree().SearchNode("A|B"), nullptr) << "a pass-through is not found";
    // The second argument inserts a missing name. B then has one name ending at it, and two that
    // reach it, counting A|B|C.
    RedPointNode* b = Tree().SearchNode("A|B", true);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->enCnt, 1);
    EXPECT_EQ(b->passCnt, 2);
    EXPECT_EQ(Tree().SearchNode("A|B"), b);
}

TEST_F(RedPointTreeTest, InsertingTwiceLogsAndChangesNothing) {
    // Skin is one of the fixed names, so this is a repeat: null comes back and neither counter
    // moves.
    EXPECT_EQ(Tree().InsterNode("Root|Skin"), nullptr);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], "你已经插入了该节点Root|Skin");
    EXPECT_EQ(Tree().root().FindChild("Root")->passCnt, 3);
    EXPECT_EQ(Tree().SearchNode("Root|Skin")->enCnt, 1);
    // An empty name also gives null, but without a log line.
    EXPECT_EQ(Tree().InsterNode(""), nullptr);
    EXPECT_EQ(logged.size(), 1u);
}

TEST_F(RedPointTreeTest, DeleteRemovesOneInsertionAndPrunesUnsharedNodes) {
    Tree().InsterNode("Root|X|1");
    Tree().InsterNode("Root|X|2");
    // X is shared by two names, so it stays until the second one is deleted and its passCnt falls
    // to 0.
    Tree().DeleteNode("Root|X|1");
    EXPECT_EQ(Tree().SearchNode("Root|X|1"), nullptr);
    EXPECT_NE(Tree().SearchNode("Root|X|2"), nullptr);
    const RedPointNode* x = Tree().root().FindChild("Root")->FindChild("X");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->FindChild("1"), nullptr);
    Tree().DeleteNode("Root|X|2");
    EXPECT_EQ(Tree().root().FindChild("Root")->FindChild("X"), nullptr);

    Tree().InsterNode("Root|DayTask|0");
    // The node itself must survive, because DayTask|0 still runs through it; only its own ending
    // is removed.
    Tree().DeleteNode("Root|DayTask");
    EXPECT_EQ(Tree().SearchNode("Root|DayTask"), nullptr) << "now only a pass-through";
    EXPECT_NE(Tree().SearchNode("Root|DayTask|0"), nullptr);

    const int rootPass = Tree().root().passCnt;
    // A missing name must be noticed before any counter is lowered, or the nodes it shares with
    // other names would end up too low.
    Tree().DeleteNode("Root|Nothing");
    Tree().DeleteNode("");
    EXPECT_EQ(Tree().root().passCnt, rootPass);
}

TEST_F(RedPointTreeTest, CallbacksHearEveryNodeOfThePathFromTheTop) {
    Tree().AddCallBack("Root", Recorder(1));
    Tree().AddCallBack("Root|DayTask", Recorder(2));
    Tree().AddCallBack("Root|DayTask|0", Recorder(3));
    Tree().AddCallBack("Root|Skin", Recorder(4));
    Tree().ChangeRedPointCnt("Root|DayTask|0", 1);
    // Skin lies off the path, so its callback stays silent.
    EXPECT_EQ(calls, (std::vector<std::string>{"1:1", "2:1", "3:1"}));

    calls.clear();
    Tree().SetRedPointCnt("Root|DayTask|0", 1);
    EXPECT_TRUE(calls.empty()) << "setting the same count does nothing";

    Tree().RemoveCallBack("Root|DayTask", Recorder(2));
    // Removing from a missing node or an empty name has no effect, so callbacks 1 and 3 still
    // answer below.
    Tree().RemoveCallBack("Root|Nowhere", Recorder(2));
    Tree().RemoveCallBack("", Recorder(1));
    Tree().SetRedPointCnt("Root|DayTask|0", 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"1:0", "3:0"}));
}

TEST_F(RedPointTreeTest, RemoveTakesOnlyTheFirstEqualCallback) {
    Tree().AddCallBack("Root|Skin", Recorder(1));
    Tree().AddCallBack("Root|Skin", Recorder(1));
    // Both entries are equal; one must remain, so the next change is heard exactly once.
    Tree().RemoveCallBack("Root|Skin", Recorder(1));
    Tree().SetRedPointCnt("Root|Skin", 1);
    EXPECT_EQ(calls, std::vector<std::string>{"1:1"});
}

TEST_F(RedPointTreeTest, CallbacksMayChangeTheTreeWhileItWalks) {
    // The first callback removes the second one and deletes the path being walked; one that
    // throws is logged. The counts still reach every node of the path.
    Tree().InsterNode("Root|Temp|leaf");
    // Runs while Root's callbacks are being called, so the walk must cope with a shorter callback
    // list and with nodes that vanish further down.
    Tree().AddCallBack("Root", RedPointNode::CallBack(this, 9, [this](int) {
        Tree().RemoveCallBack("Root", Recorder(2));
        Tree().DeleteNode("Root|Temp|leaf");
    }));
    Tree().AddCallBack("Root", Recorder(2));
    Tree().AddCallBack("Root", RedPointNode::CallBack(this, 8, [](int) { throw std::runtime_error("bad badge"); }));
    Tree().AddCallBack("Root", Recorder(3));
    // Recorder(2) is removed before its turn and must stay silent. Recorder(3) comes after the
    // throwing callback and still hears 1.
    Tree().ChangeRedPointCnt("Root|Temp|leaf", 1);
    EXPECT_EQ(calls, std::vector<std::string>{"3:1"});
    // Deleting the leaf does not take its 1 back out of Root.
    EXPECT_EQ(Cnt("Root"), 1);
    EXPECT_EQ(Tree().SearchNode("Root|Temp|leaf"), nullptr);
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.back().find("bad badge"), std::string::npos);
}

TEST_F(RedPointTreeTest, EmptyNamesAreIgnored) {
    Tree().ChangeRedPointCnt("", 3);
    Tree().SetRedPointCnt("", 2);
    Tree().AddCallBack("", Recorder(1));
    EXPECT_EQ(Cnt(""), 0);
    EXPECT_EQ(Cnt("Root"), 0);
    // Still 3, so none of the calls inserted an empty name.
    EXPECT_EQ(Tree().root().passCnt, 3);
}

TEST_F(RedPointTreeTest, ResetGivesAFreshTree) {
    Tree().SetRedPointCnt("Root|DayTask|0", 1);
    RedPointTree::Reset();
    EXPECT_EQ(Cnt("Root"), 0);
    // Nodes created by setting a count go with the old tree; the fixed names are back at zero.
    EXPECT_EQ(Tree().SearchNode("Root|DayTask|0"), nullptr);
}

}  // namespace

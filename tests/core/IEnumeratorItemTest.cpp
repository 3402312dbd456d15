/*
 * Checks a handle that keeps one routine running on an owner component. The tests start Ticker
 * through the handle, step frames, and read from steps which routines ran and how often. Start
 * runs a routine at once up to its first wait, so entry 0 is there before any frame passes.
 * Without an owner the handle picks GameSupport if it exists and ToolManager otherwise.
 */
#include "CoreFixture.h"

#include "core/GameSupport.h"
#include "core/IEnumeratorItem.h"
#include "core/ToolManager.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes tag + a step number every frame.
eng::Routine Ticker(std::vector<std::string>* out, std::string tag) {
    // The loop has no end, so a ticker goes quiet only when it is stopped or its owner is
    // destroyed.
    for (int i = 0;; ++i) {
        out->push_back(tag + std::to_string(i));
        co_await eng::NextFrame();
    }
}

class IEnumeratorItemTest : public CoreTest {
public:
    eng::Component* MakeOwner() { return eng::GameObject::Create("owner")->AddComponent<eng::MeshRenderer>(); }
    // Tickers write here through a raw pointer, so the vector must outlive them.
    std::vector<std::string> steps;
};

TEST_F(IEnumeratorItemTest, StartingAgainStopsTheFirstRoutine) {
    eng::Component* owner = MakeOwner();
    IEnumeratorItem handle(owner);
    handle.Start(Ticker(&steps, "a"));
    // The second Start overwrites item, so the first id is kept to ask about it later.
    const eng::RoutineId first = handle.item;
    Frames(1);
    handle.Start(Ticker(&steps, "b"));
    EXPECT_FALSE(engine->routines().IsRunning(first));
    EXPECT_TRUE(handle.IsRunning());
    Frames(2);
    // Ticker a writes once at Start and once in its single frame; b writes at its Start and in two
    // frames.
    EXPECT_EQ(steps, (std::vector<std::string>{"a0", "a1", "b0", "b1", "b2"}));

    handle.Stop();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_NE(handle.item, 0u) << "it keeps remembering the routine";
    Frames(2);
    EXPECT_EQ(steps.size(), 5u);
}

TEST_F(IEnumeratorItemTest, StopOnAnEmptyHandleDoesNothing) {
    eng::Component* owner = MakeOwner();
    owner->StartRoutine(Ticker(&steps, "other"));
    IEnumeratorItem handle(owner);
    handle.Stop();
    EXPECT_EQ(handle.item, 0u);
    Frames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"other0", "other1"})) << "the owner's other routines go on";

    IEnumeratorItem unowned;
    unowned.Stop();
    EXPECT_FALSE(unowned.OBJ);
}

TEST_F(IEnumeratorItemTest, WithoutAnOwnerItRunsOnTheFrameHub) {
    eng::GameObject* hubObject = eng::GameObject::Create("GameSupport");
    GameSupport* hub = hubObject->AddComponent<GameSupport>();
    IEnumeratorItem handle;
    handle.Start(Ticker(&steps, "h"));
    // The owner is filled in by Start, not by the constructor.
    EXPECT_EQ(handle.OBJ.get(), hub);
    Frames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"h0", "h1"}));
    eng::GameObject::Destroy(hubObject);
}

TEST_F(IEnumeratorItemTest, BeforeTheFrameHubExistsItRunsOnToolManager) {
    IEnumeratorItem handle;
    handle.Start(Ticker(&steps, "t"));
    EXPECT_EQ(handle.OBJ.get(), ToolManager::inst());
    engine->RegisterScene("Other", [] {});
    engine->LoadScene("Other");
    // One entry at Start plus three frames make the four expected below.
    Frames(3);
    EXPECT_TRUE(handle.IsRunning()) << "ToolManager outlives the scene";
    EXPECT_EQ(steps.size(), 4u);
}

TEST_F(IEnumeratorItemTest, AGoneOwnerStartsNothing) {
    eng::Component* owner = MakeOwner();
    IEnumeratorItem handle(owner);
    handle.Start(Ticker(&steps, "a"));
    // Destroy takes effect at the end of the frame, so the ticker still writes a1 in the frame
    // that follows.
    eng::GameObject::Destroy(owner->gameObject());
    Frames(1);
    handle.Stop();
    handle.Start(Ticker(&steps, "b"));
    EXPECT_EQ(handle.item, 0u);
    EXPECT_TRUE(LogContains("its owner is gone"));
    Frames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"a0", "a1"}));
}

}  // namespace

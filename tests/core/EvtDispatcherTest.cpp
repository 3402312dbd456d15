/*
 * Drives the static event bus through adding, removing and raising, and checks who is called, in
 * which order and with what arguments. Listeners append their names to a list and logged errors
 * are captured in another, so a test compares whole sequences. Delivery walks from the newest
 * listener to the oldest, and several tests change the list in the middle of that walk. The bus is
 * static, so the fixture empties it before and after each test.
 */
#include "core/EvtDispatcher.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

class EvtDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        EvtDispatcher::RemoveAllListener();
        // The callback holds this fixture's address, so TearDown has to reset the log before the
        // fixture goes away. The text arrives as a view and is copied into a string to outlast the
        // call.
        eng::Log::SetCapture([this](eng::LogLevel level, std::string_view text) {
            if (level == eng::LogLevel::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override {
        EvtDispatcher::RemoveAllListener();
        eng::Log::Reset();
    }

    // A listener that records its name when called, identified by (this, tag).
    EvtListener Recorder(int tag, std::string name) {
        // The name is captured by value and plays no part in the identity, so a Recorder with the
        // same tag and an empty name can be used to remove this one.
        return EvtListener(this, tag, [this, name](EvtArgs) { calls.push_back(name); });
    }

    std::vector<std::string> calls;
    std::vector<std::string> errors;
};

// Stands in for an object with a member function as handler. It expects the currency in slot 0 and
// a float in slot 1; std::get throws if a slot holds another type. The field starts as Diamond so
// that reading Coin afterwards proves the handler wrote it.
struct Owner {
    int hits = 0;
    void OnCurrencyChange(EvtArgs args) {
        hits += 1;
        last = std::get<float>(args[1]);
        currency = std::get<CurrencyType>(args[0]);
    }
    float last = 0;
    CurrencyType currency = CurrencyType::Diamond;
};

TEST_F(EvtDispatcherTest, LastAddedRunsFirstAndArgumentsArriveBoxed) {
    EvtDispatcher::AddListener(Events::OnNewDay, Recorder(1, "A"));
    EvtDispatcher::AddListener(Events::OnNewDay, Recorder(2, "B"));
    EvtDispatcher::AddListener(Events::OnNewDay, Recorder(3, "C"));
    EvtDispatcher::Trigger(Events::OnNewDay);
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A"}));

    Owner owner;
    EvtDispatcher::AddListener(Events::OnCurrencyChange, EvtListener(&owner, &Owner::OnCurrencyChange));
    EvtDispatcher::Trigger(Events::OnCurrencyChange, CurrencyType::Coin, -50.0f);
    EXPECT_EQ(owner.hits, 1);
    EXPECT_EQ(owner.currency, CurrencyType::Coin);
    EXPECT_FLOAT_EQ(owner.last, -50.0f);
}

TEST_F(EvtDispatcherTest, ListenerIdentityIsHandlerAndOwner) {
    Owner a, b;
    EvtDispatcher::AddListener(Events::OnCurrencyChange, EvtListener(&a, &Owner::OnCurrencyChange));
    EvtDispatcher::AddListener(Events::OnCurrencyChange, EvtListener(&a, &Owner::OnCurrencyChange));
    EvtDispatcher::AddListener(Events::OnCurrencyChange, EvtListener(&b, &Owner::OnCurrencyChange));
    // One raise calls a twice and b once. After the removal the second raise reaches only b, which
    // leaves a at 2 and brings b to 2.
    EvtDispatcher::Trigger(Events::OnCurrencyChange, CurrencyType::Coin, 1.0f);
    EXPECT_EQ(a.hits, 2) << "no duplicate check: added twice runs twice";

    // A freshly built listener for the same handler and owner removes both registrations.
    EvtDispatcher::RemoveListener(Events::OnCurrencyChange, EvtListener(&a, &Owner::OnCurrencyChange));
    EvtDispatcher::Trigger(Events::OnCurrencyChange, CurrencyType::Coin, 1.0f);
    EXPECT_EQ(a.hits, 2);
    EXPECT_EQ(b.hits, 2);
}

TEST_F(EvtDispatcherTest, KeysStayUntilTheEventIsRemoved) {
    EXPECT_FALSE(EvtDispatcher::HasEvent(Events::OnTimeChange));
    EvtDispatcher::Trigger(Events::OnTimeChange);  // nobody ever listened: nothing happens
    EvtDispatcher::AddListener(Events::OnTimeChange, Recorder(1, "A"));
    EvtDispatcher::RemoveListener(Events::OnTimeChange, Recorder(1, "A"));
    // Removing the last listener leaves an empty entry behind, and HasEvent reports the entry, not
    // whether anybody listens. The overload without a listener drops the entry itself.
    EXPECT_TRUE(EvtDispatcher::HasEvent(Events::OnTimeChange));
    EvtDispatcher::RemoveListener(Events::OnTimeChange);
    EXPECT_FALSE(EvtDispatcher::HasEvent(Events::OnTimeChange));
}

TEST_F(EvtDispatcherTest, ChangesDuringDelivery) {
    // C removes itself, B adds D; A still runs, D waits for the next raise.
    EvtDispatcher::AddListener(Events::OnEatUnit, Recorder(1, "A"));
    EvtDispatcher::AddListener(Events::OnEatUnit, EvtListener(this, 2, [this](EvtArgs) {
        calls.push_back("B");
        if (calls.size() < 3) EvtDispatcher::AddListener(Events::OnEatUnit, Recorder(4, "D"));
    }));
    EvtDispatcher::AddListener(Events::OnEatUnit, EvtListener(this, 3, [this](EvtArgs) {
        calls.push_back("C");
        // A null handler is enough here: the owner and the tag pick out the entry to remove.
        EvtDispatcher::RemoveListener(Events::OnEatUnit, EvtListener(this, 3, nullptr));
    }));
    EvtDispatcher::Trigger(Events::OnEatUnit);
    // The list starts as A, B, C and is walked from the end. C takes itself out and B appends D,
    // yet A keeps its turn. The next raise starts from D, the newest.
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A"}));
    calls.clear();
    EvtDispatcher::Trigger(Events::OnEatUnit);
    EXPECT_EQ(calls, (std::vector<std::string>{"D", "B", "A"}));
}

TEST_F(EvtDispatcherTest, RemovingOthersOrEverythingDuringDeliveryIsSafe) {
    EvtDispatcher::AddListener(Events::OnEatUnit, Recorder(1, "A"));
    EvtDispatcher::AddListener(Events::OnEatUnit, Recorder(2, "B"));
    EvtDispatcher::AddListener(Events::OnEatUnit, EvtListener(this, 3, [this](EvtArgs) {
        calls.push_back("C");
        EvtDispatcher::RemoveListener(Events::OnEatUnit, Recorder(1, ""));
        EvtDispatcher::RemoveListener(Events::OnEatUnit, Recorder(2, ""));
    }));
    EvtDispatcher::Trigger(Events::OnEatUnit);
    // With A and B gone the list is just C. Position 1 no longer exists, and position 0 now holds
    // C, which has already run.
    EXPECT_EQ(calls, (std::vector<std::string>{"C"})) << "positions put out of range are skipped";

    // C removes A and adds D: the list keeps its length, yet C has moved into B's position.
    calls.clear();
    // Drops the event with its listeners, so the C registered above does not mix with the one
    // added below.
    EvtDispatcher::RemoveListener(Events::OnEatUnit);
    EvtDispatcher::AddListener(Events::OnEatUnit, Recorder(1, "A"));
    EvtDispatcher::AddListener(Events::OnEatUnit, Recorder(2, "B"));
    EvtDispatcher::AddListener(Events::OnEatUnit, EvtListener(this, 3, [this](EvtArgs) {
        calls.push_back("C");
        EvtDispatcher::RemoveListener(Events::OnEatUnit, Recorder(1, ""));
        EvtDispatcher::AddListener(Events::OnEatUnit, Recorder(4, "D"));
    }));
    EvtDispatcher::Trigger(Events::OnEatUnit);
    // A, B, C becomes B, C, D while C runs at position 2. Position 1 then holds C again, which is
    // passed over, and position 0 holds B, which still gets its call.
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B"})) << "no listener is called twice by one raise";
    calls.clear();
    EvtDispatcher::Trigger(Events::OnEatUnit);
    EXPECT_EQ(calls, (std::vector<std::string>{"D", "C", "B"})) << "the D added by this raise waits for the next";

    calls.clear();
    EvtDispatcher::AddListener(Events::OnNewDay, Recorder(1, "A"));
    EvtDispatcher::AddListener(Events::OnNewDay, EvtListener(this, 2, [this](EvtArgs) {
        calls.push_back("B");
        EvtDispatcher::RemoveAllListener();
    }));
    EvtDispatcher::Trigger(Events::OnNewDay);
    // B was added last and runs first. It empties the bus in the middle of the raise, so A is not
    // reached.
    EXPECT_EQ(calls, (std::vector<std::string>{"B"}));
}

TEST_F(EvtDispatcherTest, FailuresAreLoggedAndDeliveryGoesOn) {
    EvtDispatcher::AddListener(Events::OnCurrencyChange, Recorder(1, "A"));
    EvtDispatcher::AddListener(Events::OnCurrencyChange, EvtListener(this, 2, [](EvtArgs) {
        throw std::runtime_error("boom");
    }));
    EvtDispatcher::AddListener(Events::OnCurrencyChange, EvtListener(this, 3, [](EvtArgs args) {
        (void)std::get<int>(args[0]);  // wrong type: the bus reports it
    }));
    // A default-built listener has no handler. Being the last added it is visited first, which is
    // why its message is errors[0]; the wrong type follows, then the thrown "boom", and A runs
    // last.
    EvtDispatcher::AddListener(Events::OnCurrencyChange, EvtListener());
    EvtDispatcher::Trigger(Events::OnCurrencyChange, CurrencyType::Coin, 5.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "evt is NULL!!");
    // Tests the beginning only, since the rest is the text of the standard library's exception,
    // which differs between implementations.
    EXPECT_EQ(errors[1].rfind("Event is Trigger:OnCurrencyChange:", 0), 0u) << errors[1];
    EXPECT_EQ(errors[2], "Event is Trigger:OnCurrencyChange:boom");
}

TEST(EventsTest, NamesFollowTheNumbering) {
    EXPECT_EQ(EventName(Events::None), "None");
    EXPECT_EQ(EventName(Events::OnNewDay), "OnNewDay");
    EXPECT_EQ(static_cast<int>(Events::OnCurrencyChange), 16);
    EXPECT_EQ(static_cast<int>(Events::OnRewardADStateChange), 42);
    EXPECT_EQ(EventName(Events::OnRewardADStateChange), "OnRewardADStateChange");
    // 43 comes right after OnRewardADStateChange and has no name; the lookup answers with empty
    // text instead of reading past the names.
    EXPECT_EQ(EventName(static_cast<Events>(43)), "");
}

}  // namespace

/*
 * Checks when a component singleton is created, found, kept and replaced. The probe counts its own
 * init and awake calls on the instance, so a second object or a repeated init shows up in the
 * numbers. Each test starts with a reset, since the remembered instance is static and could
 * otherwise carry over from an earlier test.
 */
#include "CoreFixture.h"

#include "core/ComponentSingleton.h"
#include "core/ToolManager.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <gtest/gtest.h>

// Outside the anonymous namespace so that its object is named plainly after the type.
class SingletonProbe : public ComponentSingleton<SingletonProbe> {
public:
    int inits = 0;
    int awakeInstCalls = 0;

    void Awake() override {
        // Asking for the instance while it is being made must neither deadlock nor init twice.
        if (inst() == this) ++awakeInstCalls;
    }

protected:
    void OnInit() override { ++inits; }
};

namespace {

class ComponentSingletonTest : public CoreTest {
public:
    void SetUp() override {
        SingletonProbe::Reset();
        CoreTest::SetUp();
        engine->RegisterScene("Other", [] {});
    }
    void TearDown() override {
        CoreTest::TearDown();
        SingletonProbe::Reset();
    }
};

TEST_F(ComponentSingletonTest, CreatesOncePersistentAndNamedAfterTheType) {
    SingletonProbe* a = SingletonProbe::inst();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(SingletonProbe::inst(), a);
    EXPECT_EQ(a->inits, 1);
    EXPECT_EQ(a->awakeInstCalls, 1);
    EXPECT_EQ(a->gameObject()->name(), "SingletonProbe");
    EXPECT_EQ(a->gameObject()->scene(), &engine->persistentScene());
    EXPECT_EQ(ToolManager::inst()->gameObject()->name(), "ToolManager");

    engine->LoadScene("Other");
    Frames(2);
    EXPECT_EQ(SingletonProbe::inst(), a) << "survives the scene load";
    EXPECT_EQ(a->inits, 1);
    // The two roots are the probe and the ToolManager, which the name check above brought into
    // being by asking for its instance.
    EXPECT_EQ(engine->persistentScene().roots().size(), 2u);
}

TEST_F(ComponentSingletonTest, FindsAnExistingInstanceInTheLoadedScenes) {
    auto* holder = eng::GameObject::Create("holder");
    auto* existing = eng::GameObject::Create("deep", holder->transform())->AddComponent<SingletonProbe>();
    // Counted before the lookup: had inst() made a new object instead of finding the nested one,
    // this count or the persistent scene's would grow.
    const std::size_t roots = engine->activeScene().roots().size();
    EXPECT_EQ(SingletonProbe::inst(), existing);
    EXPECT_EQ(existing->inits, 1);
    EXPECT_EQ(engine->activeScene().roots().size(), roots);
    EXPECT_TRUE(engine->persistentScene().roots().empty());

    SingletonProbe::Reset();
    EXPECT_EQ(SingletonProbe::inst(), existing) << "found again after a reset";
    EXPECT_EQ(existing->inits, 1) << "OnInit runs once per instance";
}

TEST_F(ComponentSingletonTest, ForgetsAnInstanceOnceItIsDestroyed) {
    eng::Ref<SingletonProbe> first = SingletonProbe::inst();
    eng::GameObject::Destroy(first->gameObject());
    SingletonProbe* replacement = SingletonProbe::inst();
    EXPECT_NE(replacement, first.get()) << "one being destroyed is not handed out";
    // This frame completes the destruction, after which the Ref tests false while the replacement
    // stays the instance.
    Frames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(SingletonProbe::inst(), replacement);
    EXPECT_EQ(replacement->inits, 1);

    // A new engine: the old instance went with the old one.
    engine.reset();
    // The reset above comes first because a plain assignment would construct the new engine while
    // the old one still existed.
    engine = std::make_unique<eng::Engine>();
    SingletonProbe* fresh = SingletonProbe::inst();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->gameObject()->scene(), &engine->persistentScene());
    EXPECT_EQ(fresh->inits, 1);
}

}  // namespace

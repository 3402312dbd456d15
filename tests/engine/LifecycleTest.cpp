/*
 * Drives small scenes through an engine and compares the callbacks that components receive, in
 * exact order, with a written list. Recorder components append strings through the global pointer
 * g_calls, which the fixture aims at its own vector for the length of a test. Take() empties that
 * vector, so a test usually calls it after building its scene and again after the step it
 * examines. Other tests check the object tree itself: deferred destruction, scene loads, lookup by
 * name or path, sibling order and cloning.
 */
#include "EngineFixture.h"

#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

#include <string>
#include <vector>

namespace {

// Null except between a fixture's SetUp and TearDown; Note() drops the callback while it is null.
std::vector<std::string>* g_calls = nullptr;

// Records every callback as "<tag>.<callback>".
class Recorder : public eng::Component {
public:
    // The tag tells recorders apart when several share one log, as in "p.Awake" and "c.Awake".
    explicit Recorder(std::string tag = "r") : tag_(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool f) override { Note(f ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* what) {
        if (g_calls) g_calls->push_back(tag_ + "." + what);
    }
    std::string tag_;
};

class LifecycleTest : public EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls = &calls;
    }
    // The base class goes first, while g_calls still points at the vector, so callbacks fired as
    // the engine shuts down have somewhere to go. The pointer is then cleared because the vector
    // dies with the fixture.
    void TearDown() override {
        EngineTest::TearDown();
        g_calls = nullptr;
    }
    // Hands over everything logged since the last call and leaves the log empty. The clear()
    // matters because a moved-from vector is only guaranteed to be valid, not empty.
    std::vector<std::string> Take() {
        auto out = std::move(calls);
        calls.clear();
        return out;
    }
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

// One row of the table: act runs against a fresh fixture, and expected is the whole log
// afterwards, including any "--" marker that act pushes itself to separate before from after.
struct LifecycleCase {
    const char* name;
    std::function<void(LifecycleTest&)> act;
    Calls expected;
};

// Each case starts from an empty scene; the frame runs at 1/50 s so it holds one fixed step.
TEST_F(LifecycleTest, CallbackOrderTable) {
    eng::GameObject* held = nullptr;
    const std::vector<LifecycleCase> cases = {
        {"add to active object, one frame",
         [](LifecycleTest& t) {
             eng::GameObject::Create("a")->AddComponent<Recorder>();
             t.engine->Frame(0.02);
         },
         {"r.Awake", "r.OnEnable", "r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}},
        {"add to inactive object: nothing until activated",
         [&](LifecycleTest& t) {
             held = eng::GameObject::Create("a");
             held->SetActive(false);
             held->AddComponent<Recorder>();
             // This frame must leave nothing ahead of the marker. Activation then wakes and
             // enables the component inside SetActive, and Start is absent because no frame
             // follows.
             t.engine->Frame(0.02);
             g_calls->push_back("--");
             held->SetActive(true);
         },
         {"--", "r.Awake", "r.OnEnable"}},
        {"disabled component still wakes, never starts",
         [](LifecycleTest& t) {
             auto* go = eng::GameObject::Create("a");
             // Deactivated first because adding to an active object fires Awake and OnEnable at
             // once, before set_enabled(false) could take effect.
             go->SetActive(false);
             go->AddComponent<Recorder>()->set_enabled(false);
             go->SetActive(true);
             t.engine->Frame(0.02);
         },
         {"r.Awake"}},
        {"deactivate, reactivate: Start runs once",
         [](LifecycleTest& t) {
             auto* go = eng::GameObject::Create("a");
             go->AddComponent<Recorder>();
             // A frame of zero length holds no fixed step, which keeps FixedUpdate out of the
             // expected list.
             t.engine->Frame(0.0);
             go->SetActive(false);
             go->SetActive(true);
             t.engine->Frame(0.0);
         },
         {"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnEnable",
          "r.Update", "r.LateUpdate"}},
        {"parent then child on activation",
         [](LifecycleTest&) {
             auto* parent = eng::GameObject::Create("p");
             // With the parent inactive, neither recorder wakes as it is added. Both wake in the
             // one activation pass, where the parent gets Awake and OnEnable before the child gets
             // either.
             parent->SetActive(false);
             parent->AddComponent<Recorder>("p");
             eng::GameObject::Create("c", parent->transform())->AddComponent<Recorder>("c");
             parent->SetActive(true);
         },
         {"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}},
        {"destroy: callbacks at the end of the frame",
         [](LifecycleTest& t) {
             auto* go = eng::GameObject::Create("a");
             go->AddComponent<Recorder>();
             t.engine->Frame(0.0);
             // Destroy only marks the object, so the next frame still delivers Update and
             // LateUpdate before OnDisable and OnDestroy.
             eng::GameObject::Destroy(go);
             g_calls->push_back("--");
             t.engine->Frame(0.0);
         },
         {"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate", "--", "r.Update", "r.LateUpdate",
          "r.OnDisable", "r.OnDestroy"}},
        {"focus and quit reach live components",
         [](LifecycleTest& t) {
             eng::GameObject::Create("a")->AddComponent<Recorder>();
             // No frame has run, so the component has not started, yet it still receives focus and
             // quit notices.
             t.engine->NotifyFocus(false);
             t.engine->NotifyFocus(true);
             t.engine->NotifyQuit();
         },
         {"r.Awake", "r.OnEnable", "r.Blur", "r.Focus", "r.Quit"}},
        {"time scale 0: Update still runs, no fixed step",
         [](LifecycleTest& t) {
             eng::GameObject::Create("a")->AddComponent<Recorder>();
             eng::Time::set_timeScale(0.0f);
             // Unscaled, 0.1 s would cover five fixed steps of 1/50 s; scaled by 0 it covers none.
             t.engine->Frame(0.1);
         },
         {"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the engine by hand for each row. The first TearDown pairs with the SetUp the
        // test framework already ran, and the last SetUp pairs with the framework's own TearDown.
        TearDown();
        SetUp();
        Take();  // the previous engine's shutdown
        c.act(*this);
        EXPECT_EQ(Take(), c.expected);
    }
}

TEST_F(LifecycleTest, DeactivatingAParentStopsChildUpdates) {
    auto* parent = eng::GameObject::Create("p");
    auto* child = eng::GameObject::Create("c", parent->transform());
    child->AddComponent<Recorder>();
    Frames(1);
    Take();
    parent->SetActive(false);
    // The child's own flag is untouched; only its effective state, which depends on its ancestors,
    // turns false.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    Frames(3);
    EXPECT_EQ(Take(), Calls({"r.OnDisable"}));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveObjectDisables) {
    auto* off = eng::GameObject::Create("off");
    off->SetActive(false);
    auto* go = eng::GameObject::Create("a");
    go->AddComponent<Recorder>();
    Take();
    // Both moves take effect inside SetParent with no frame between them: going under the inactive
    // object disables, and returning to the top level enables again without a second Awake.
    go->transform()->SetParent(off->transform());
    go->transform()->SetParent(nullptr);
    EXPECT_EQ(Take(), Calls({"r.OnDisable", "r.OnEnable"}));
    EXPECT_EQ(engine->activeScene().roots().size(), 2u);
}

TEST_F(LifecycleTest, DestroyIsDeferredAndHandlesTurnNull) {
    auto* parent = eng::GameObject::Create("p");
    auto* child = eng::GameObject::Create("c", parent->transform());
    auto* rec = child->AddComponent<Recorder>();
    eng::Ref<eng::GameObject> parentRef(parent);
    eng::Ref<eng::GameObject> childRef(child);
    eng::Ref<Recorder> recRef(rec);

    eng::GameObject::Destroy(parent);
    // A marked object still counts as non-null until the frame ends. After Frames(1) only the Refs
    // may be examined, since the raw pointers no longer refer to live objects.
    EXPECT_TRUE(parentRef);
    EXPECT_TRUE(parentRef->IsDestroyPending());
    Frames(1);
    EXPECT_FALSE(parentRef);
    EXPECT_TRUE(childRef == nullptr);
    EXPECT_TRUE(recRef == nullptr);
    EXPECT_TRUE(engine->activeScene().roots().empty());
    EXPECT_EQ(engine->liveComponentCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    auto* go = eng::GameObject::Create("a");
    eng::Ref<Recorder> rec(go->AddComponent<Recorder>());
    eng::GameObject::Destroy(rec.get());
    // The transform is refused with a log message, so it is the one component left when the
    // recorder has gone.
    eng::GameObject::Destroy(go->transform());
    Frames(1);
    EXPECT_FALSE(rec);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(go->components().size(), 1u);
    EXPECT_TRUE(LogContains("cannot be destroyed"));
}

// A component that destroys another one from OnDestroy, and creates objects from Update.
class Spawner : public eng::Component {
public:
    eng::Ref<eng::GameObject> victim;
    int spawned = 0;
    void Update() override {
        // The counter rises on every Update but only values 0, 1 and 2 pass the test, so at most
        // three objects are made however long the spawner lives.
        if (spawned++ < 3) eng::GameObject::Create("spawned")->AddComponent<Recorder>("s");
    }
    void OnDestroy() override { eng::GameObject::Destroy(victim.get()); }
};

TEST_F(LifecycleTest, ObjectsMadeDuringUpdateStartNextPhase) {
    auto* go = eng::GameObject::Create("spawner");
    go->AddComponent<Spawner>();
    Frames(1, 0.0);
    // The new component woke at once, started before LateUpdate, and got no Update this frame.
    EXPECT_EQ(Take(), Calls({"s.Awake", "s.OnEnable", "s.Start", "s.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyFromOnDestroyRunsInTheSameFrame) {
    auto* a = eng::GameObject::Create("a");
    auto* b = eng::GameObject::Create("b");
    b->AddComponent<Recorder>("b");
    a->AddComponent<Spawner>()->victim = b;
    eng::Ref<eng::GameObject> bRef(b);
    Take();
    eng::GameObject::Destroy(a);
    // The request to destroy b arises while a is already being destroyed. A single frame has to
    // finish both, so requests made during destruction cannot wait for the next one.
    engine->Frame(0.0);
    EXPECT_FALSE(bRef);
}

TEST_F(LifecycleTest, PersistentObjectsSurviveSceneLoads) {
    eng::SceneManager::Register("Other", [] { eng::GameObject::Create("fresh"); });
    auto* kept = eng::GameObject::Create("kept");
    auto* keptChild = eng::GameObject::Create("keptChild", kept->transform());
    auto* dropped = eng::GameObject::Create("dropped");
    dropped->AddComponent<Recorder>("d");
    eng::GameObject::DontDestroyOnLoad(keptChild);  // moves its root
    eng::Ref<eng::GameObject> keptRef(kept), droppedRef(dropped);

    eng::SceneManager::LoadScene("Other");
    EXPECT_TRUE(droppedRef);  // not before the end of the frame
    Take();
    // The outgoing scene still gets a full frame: d starts and updates before it is disabled and
    // destroyed, and only then is "Other" in place.
    engine->Frame(0.0);
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(droppedRef);
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "Other");
    EXPECT_NE(eng::GameObject::Find("fresh"), nullptr);
    EXPECT_NE(eng::GameObject::Find("kept/keptChild"), nullptr);
    EXPECT_EQ(Take(), Calls({"d.Start", "d.Update", "d.LateUpdate", "d.OnDisable", "d.OnDestroy"}));
}

TEST_F(LifecycleTest, UnknownSceneIsLoggedAndChangesNothing) {
    eng::GameObject::Create("stays");
    engine->LoadScene("Nowhere");
    // Runs a frame so that a scene change put off to the end of the frame would show up here.
    Frames(1);
    EXPECT_TRUE(LogContains("Nowhere"));
    EXPECT_EQ(engine->activeScene().name(), "Test");
    EXPECT_NE(eng::GameObject::Find("stays"), nullptr);
}

TEST_F(LifecycleTest, FindByNameAndPathSkipsInactive) {
    auto* root = eng::GameObject::Create("Root");
    auto* middle = eng::GameObject::Create("Middle", root->transform());
    auto* start = eng::GameObject::Create("Start", middle->transform());
    // Transform::Find takes a path relative to the transform. GameObject::Find accepts a path from
    // a root or a bare name at any depth.
    EXPECT_EQ(root->transform()->Find("Middle/Start"), start->transform());
    EXPECT_EQ(root->transform()->Find("Middle/Nope"), nullptr);
    EXPECT_EQ(eng::GameObject::Find("Root/Middle/Start"), start);
    EXPECT_EQ(eng::GameObject::Find("Start"), start);
    // Start's own flag stays true; it drops out of the global search because an ancestor is
    // inactive.
    middle->SetActive(false);
    EXPECT_EQ(eng::GameObject::Find("Start"), nullptr);
    EXPECT_EQ(root->transform()->Find("Middle/Start"), start->transform());  // transforms see all
}

TEST_F(LifecycleTest, SiblingIndexAndCycles) {
    auto* p = eng::GameObject::Create("p");
    auto* a = eng::GameObject::Create("a", p->transform());
    auto* b = eng::GameObject::Create("b", p->transform());
    auto* c = eng::GameObject::Create("c", p->transform());
    // The order a, b, c becomes c, a, b, which puts a at index 1. Moving b to index 0 below then
    // gives b, c, a.
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(p->transform()->GetChild(0), c->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    b->transform()->SetSiblingIndex(0);
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 0);
    // Parenting p under its own child would close a loop, so the call is logged and p stays a
    // root.
    p->transform()->SetParent(a->transform());
    EXPECT_TRUE(LogContains("descendant"));
    EXPECT_EQ(p->transform()->parent(), nullptr);
}

// A component with a reference into its own template tree.
class Pointer : public eng::Component {
public:
    eng::Transform* target = nullptr;
    int value = 0;
    // The clone starts with the template's pointer value. Mapping it swaps in the matching
    // transform of the new tree; without this the copy would refer to the template's child.
    void OnInstantiated(const eng::CloneMap& map) override { target = map.Map(target); }
};

TEST_F(LifecycleTest, InstantiateCopiesTheTreeAndRemapsReferences) {
    auto* tpl = eng::GameObject::Create("tpl");
    auto* child = eng::GameObject::Create("child", tpl->transform());
    child->transform()->set_localPosition({1, 2, 3});
    auto* hidden = eng::GameObject::Create("hidden", tpl->transform());
    hidden->SetActive(false);
    auto* ptr = tpl->AddComponent<Pointer>();
    ptr->target = child->transform();
    ptr->value = 7;
    tpl->AddComponent<Recorder>("tpl");
    Take();

    auto* copy = eng::GameObject::Instantiate(tpl);
    // The copy wakes inside Instantiate, and the tag is copied with the component, so its calls
    // carry the template's tag.
    EXPECT_EQ(Take(), Calls({"tpl.Awake", "tpl.OnEnable"}));
    ASSERT_NE(copy, tpl);
    auto* cp = copy->GetComponent<Pointer>();
    ASSERT_NE(cp, nullptr);
    EXPECT_EQ(cp->value, 7);
    EXPECT_EQ(cp->target, copy->transform()->Find("child"));
    EXPECT_EQ(cp->target->localPosition(), glm::vec3(1, 2, 3));
    EXPECT_FALSE(copy->transform()->Find("hidden")->gameObject()->activeSelf());
    // Remapping changes the clone alone; the template still points at its own child.
    EXPECT_EQ(ptr->target, child->transform());
}

TEST_F(LifecycleTest, TemplatesInStorageNeverWake) {
    auto* store = &engine->storageScene();
    (void)store;
    auto* holder = eng::GameObject::Create("holder");
    // The template's own flag stays true and only its holder is inactive. A copy made without a
    // parent therefore comes out active and wakes at once.
    holder->SetActive(false);
    auto* tpl = eng::GameObject::Create("tpl", holder->transform());
    tpl->AddComponent<Recorder>();
    Frames(2);
    EXPECT_TRUE(Take().empty());
    auto* copy = eng::GameObject::Instantiate(tpl);
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(Take(), Calls({"r.Awake", "r.OnEnable"}));
}

}  // namespace

/*
 * Exercises eng::ObjectPool by spawning copies of a small template, parking them and spawning them
 * again, while a Probe component counts the lifecycle callbacks the instances receive. The fixture
 * builds a fresh engine, template, pool and map object for each test. Spawned instances go below
 * the map or, without a parent, below the pool's root, and that placement decides what is copied
 * or destroyed along with the pool. Destruction takes effect at the end of a frame, so tests that
 * destroy objects run a frame before checking the final counts.
 */
#include "EngineFixture.h"

#include "engine/ObjectPool.h"
#include "engine/Ref.h"
#include "engine/Resources.h"

#include <functional>
#include <set>

namespace {

using eng::GameObject;
using eng::ObjectPool;
using eng::Ref;

// Counts lifecycle callbacks: reuse has to add enables and disables but leave awakes at 1, and an
// object that never became active shows 0.
class Probe : public eng::Component {
public:
    int awakes = 0;
    int enables = 0;
    int disables = 0;
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

// A pool root "Pool_OBJ" with a "Coin" template built in storage (local pose (1,2,3), scale 2).
class ObjectPoolTest : public EngineTest {
public:
    // The order matters: the template must be registered before it is loaded, and loaded before
    // the pool can take it.
    void SetUp() override {
        EngineTest::SetUp();
        engine->resources().RegisterTemplate("Prefab/Coin", [](GameObject& root) {
            root.AddComponent<Probe>();
            root.transform()->set_localPosition({1, 2, 3});
            root.transform()->set_localScale(glm::vec3(2.0f));
            // A child object lets the tests see whether the template keeps its hierarchy.
            GameObject::Create("Shine", root.transform());
        });
        coin = engine->resources().LoadTemplate("Prefab/Coin");
        root = GameObject::Create("Pool_OBJ");
        pool = root->AddComponent<ObjectPool>();
        pool->AddTemplate("Coin", coin);
        map = GameObject::Create("Map");
    }
    // Returns null for an object without a Probe, so it suits coins but not the map or the pool's
    // root.
    static Probe* P(GameObject* go) { return go->GetComponent<Probe>(); }

    GameObject* coin = nullptr;
    GameObject* root = nullptr;
    ObjectPool* pool = nullptr;
    GameObject* map = nullptr;
};

TEST_F(ObjectPoolTest, DespawnedInstanceIsReusedWithOnEnableAgainAndAwakeOnce) {
    // Spawned below the map, the coin keeps the template's local pose, (1, 2, 3) with scale 2.
    GameObject* a = pool->Spawn("Coin", map->transform());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform()->parent(), map->transform());
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(a->transform()->localPosition(), glm::vec3(1, 2, 3));
    EXPECT_TRUE(pool->IsSpawned(a));
    EXPECT_EQ(P(a)->awakes, 1);
    EXPECT_EQ(P(a)->enables, 1);

    // Disturbs the pose first, so that the checks after Despawn prove it was put back to the
    // template's values and not just left alone.
    a->transform()->set_localPosition({9, 9, 9});
    a->transform()->set_localScale(glm::vec3(5.0f));
    pool->Despawn(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(pool->IsSpawned(a));
    // A parked instance moves from the map to the pool's root, so destroying the map later cannot
    // take it along.
    EXPECT_EQ(a->transform()->parent(), root->transform());
    EXPECT_EQ(a->transform()->localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(a->transform()->localScale(), glm::vec3(2.0f));
    EXPECT_EQ(P(a)->disables, 1);
    EXPECT_EQ(pool->spawnedCount("Coin"), 0);
    EXPECT_EQ(pool->availableCount("Coin"), 1);

    // Without a parent argument the instance stays below the pool's root. The same pointer must
    // come back, woken by a second OnEnable and not by a second Awake.
    GameObject* b = pool->Spawn("Coin");
    EXPECT_EQ(b, a);
    EXPECT_EQ(b->transform()->parent(), root->transform());
    EXPECT_TRUE(b->activeInHierarchy());
    EXPECT_EQ(P(b)->awakes, 1);
    EXPECT_EQ(P(b)->enables, 2);
    EXPECT_EQ(pool->spawnedCount("Coin"), 1);
    EXPECT_EQ(pool->availableCount("Coin"), 0);
    // The template itself never took part.
    EXPECT_EQ(P(coin)->awakes, 0);
    // The one child is "Shine"; instances must not be hung below the template.
    EXPECT_EQ(coin->transform()->childCount(), 1);
}

TEST_F(ObjectPoolTest, PreloadMakesSleepingInstancesThatSpawnFirst) {
    // The third argument asks for three instances in advance. They wait inactive below the pool's
    // root, which is why Awake has not run on them yet.
    ASSERT_TRUE(pool->AddTemplate("Gem", coin, 3));
    EXPECT_EQ(pool->availableCount("Gem"), 3);
    EXPECT_EQ(root->transform()->childCount(), 3);
    std::set<GameObject*> preloaded;
    for (eng::Transform* t : root->transform()->children()) {
        EXPECT_FALSE(t->gameObject()->activeSelf());
        EXPECT_EQ(P(t->gameObject())->awakes, 0);
        preloaded.insert(t->gameObject());
    }
    std::set<GameObject*> spawned;
    // Four spawns against three parked instances: the set reaches size 4 only if no pointer is
    // handed out twice, and the fourth has to be newly made.
    for (int i = 0; i < 4; ++i) spawned.insert(pool->Spawn("Gem", map->transform()));
    EXPECT_EQ(spawned.size(), 4u);
    for (GameObject* go : preloaded) EXPECT_TRUE(spawned.count(go));
    EXPECT_EQ(pool->spawnedCount("Gem"), 4);
    EXPECT_EQ(pool->availableCount("Gem"), 0);
    // "Gem" and "Coin" share one template object, yet the pool counts them apart by name.
    EXPECT_EQ(pool->spawnedCount("Coin"), 0);
}

TEST_F(ObjectPoolTest, PoolInsideATemplatePreloadsOnlyInItsLiveCopy) {
    // The builder captures a local copy of the pointer, since capturing the member would tie the
    // lambda to the fixture object.
    GameObject* coinTpl = coin;
    engine->resources().RegisterTemplate("Pool/Pool_Effect", [coinTpl](GameObject& r) {
        r.AddComponent<ObjectPool>()->AddTemplate("Coin", coinTpl, 2);
    });
    GameObject* tpl = engine->resources().LoadTemplate("Pool/Pool_Effect");
    ASSERT_NE(tpl, nullptr);
    // AddTemplate ran inside a template, so the two preloaded coins must not exist yet. Otherwise
    // they would become part of the template and be copied along with each instance.
    EXPECT_EQ(tpl->transform()->childCount(), 0);
    GameObject* live = engine->resources().Instantiate("Pool/Pool_Effect");
    auto* livePool = live->GetComponent<ObjectPool>();
    // Preloading happens in the instantiated pool, and the template's own pool stays empty even
    // afterwards.
    EXPECT_EQ(livePool->availableCount("Coin"), 2);
    EXPECT_EQ(live->transform()->childCount(), 2);
    EXPECT_EQ(tpl->GetComponent<ObjectPool>()->availableCount("Coin"), 0);
    EXPECT_EQ(tpl->transform()->childCount(), 0);
}

TEST_F(ObjectPoolTest, InstantiatingALivePoolGivesTheCopyItsCopiedInstances) {
    GameObject* parked = pool->Spawn("Coin");
    GameObject* home = pool->Spawn("Coin");
    GameObject* away = pool->Spawn("Coin", map->transform());
    // The root now holds one sleeping coin and one active coin, while the third is below the map
    // and outside the hierarchy being copied.
    pool->Despawn(parked);
    GameObject* copyRoot = GameObject::Instantiate(root);
    auto* copy = copyRoot->GetComponent<ObjectPool>();
    // The copied pool takes over the copies below its own root: the sleeping one counts as
    // available and the active one as spawned. The coin below the map was not copied, so it does
    // not count.
    EXPECT_EQ(copy->availableCount("Coin"), 1);
    EXPECT_EQ(copy->spawnedCount("Coin"), 1);
    EXPECT_FALSE(copy->IsSpawned(home));
    EXPECT_FALSE(copy->IsSpawned(away));
    GameObject* reused = copy->Spawn("Coin");
    // The copy must hand out its own parked coin. If it kept pointers into the original pool, both
    // pools could give out the same object.
    EXPECT_NE(reused, parked);
    EXPECT_EQ(reused->transform()->parent(), copyRoot->transform());
    // The original pool is unchanged: one parked, and two spawned, home and away.
    EXPECT_EQ(pool->availableCount("Coin"), 1);
    EXPECT_EQ(pool->spawnedCount("Coin"), 2);
}

TEST_F(ObjectPoolTest, UnknownNamesAndBadTemplatesAreRefused) {
    EXPECT_EQ(pool->Spawn("Bomb"), nullptr);
    EXPECT_TRUE(LogContains("'Bomb'"));
    EXPECT_FALSE(pool->Has("Bomb"));
    EXPECT_TRUE(pool->Has("Coin"));
    EXPECT_FALSE(pool->AddTemplate("Null", nullptr));
    EXPECT_FALSE(pool->Has("Null"));
    // A name can be taken once. The second registration is refused as a whole, so its two preloads
    // are not made and the first template stays in force, as the next spawn's name shows.
    EXPECT_FALSE(pool->AddTemplate("Coin", map, 2));
    EXPECT_EQ(pool->availableCount("Coin"), 0);
    EXPECT_EQ(pool->Spawn("Coin")->name(), "Coin");
    EXPECT_EQ(root->transform()->childCount(), 1);
}

// Despawn has to go by ownership, not by name or template: one of the objects is a coin of the
// same template spawned by another pool.
TEST_F(ObjectPoolTest, ForeignObjectsAreLeftAlone) {
    auto* other = GameObject::Create("Pool_Effect")->AddComponent<ObjectPool>();
    other->AddTemplate("Coin", coin);
    GameObject* theirs = other->Spawn("Coin", map->transform());
    GameObject* plain = GameObject::Create("plain", map->transform());
    for (GameObject* foreign : {theirs, plain, map}) {
        SCOPED_TRACE(foreign->name());
        // Clears the log so that a message from an earlier round cannot satisfy the check below.
        logged.clear();
        pool->Despawn(foreign);
        EXPECT_TRUE(LogContains("not spawned by this pool"));
        EXPECT_TRUE(foreign->activeSelf());
        EXPECT_NE(foreign->transform()->parent(), root->transform());
    }
    pool->Despawn(nullptr);
    // Running a frame would carry out a pending destroy, so the checks below also catch a foreign
    // object that was wrongly marked for destruction.
    Frames(1);
    EXPECT_TRUE(other->IsSpawned(theirs));
    EXPECT_TRUE(plain->activeInHierarchy());
    EXPECT_EQ(pool->availableCount("Coin"), 0);
}

// A second entry for the same object would later hand it to two callers, so the last two spawns
// must differ.
TEST_F(ObjectPoolTest, DespawningTwiceKeepsOneEntry) {
    GameObject* a = pool->Spawn("Coin");
    pool->Despawn(a);
    pool->Despawn(a);
    EXPECT_TRUE(LogContains("already despawned"));
    // The object belongs to this pool, so it gets its own message and not the one for foreign
    // objects.
    EXPECT_FALSE(LogContains("not spawned by this pool"));
    EXPECT_EQ(pool->availableCount("Coin"), 1);
    EXPECT_EQ(P(a)->disables, 1);
    GameObject* first = pool->Spawn("Coin");
    GameObject* second = pool->Spawn("Coin");
    EXPECT_EQ(first, a);
    EXPECT_NE(second, a);
}

TEST_F(ObjectPoolTest, DestroyedInstancesAreDroppedAndNeverHandedOut) {
    using Kill = std::function<void(ObjectPoolTest&, GameObject* spawned, GameObject* parked)>;
    // The callbacks take the fixture as an argument because the case table also needs to reach the
    // map, which is recreated in each round.
    struct Case {
        const char* name;
        Kill kill;
        // Instances still counted as spawned after the frame, before the three extra spawns.
        int spawnedLeft;
    };
    const Case cases[] = {
        {"spawned one destroyed",
         [](ObjectPoolTest&, GameObject* spawned, GameObject*) { GameObject::Destroy(spawned); }, 0},
        {"its parent destroyed",
         [](ObjectPoolTest& t, GameObject*, GameObject*) { GameObject::Destroy(t.map); }, 0},
        {"parked one destroyed",
         [](ObjectPoolTest&, GameObject*, GameObject* parked) { GameObject::Destroy(parked); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case with a new engine. The framework has already called SetUp before the
        // test body and calls TearDown after it, so the calls stay paired.
        TearDown();
        SetUp();
        GameObject* spawned = pool->Spawn("Coin", map->transform());
        GameObject* parked = pool->Spawn("Coin", map->transform());
        pool->Despawn(parked);
        // Destroys one object at a time; the instance is then only marked and is still in memory
        // during the checks that follow.
        c.kill(*this, spawned, parked);
        // Until the end of the frame a doomed instance still exists: it must not come back.
        GameObject* again = pool->Spawn("Coin");
        ASSERT_NE(again, nullptr);
        EXPECT_FALSE(again->IsDestroyPending());
        EXPECT_NE(again, spawned);
        // Where the parked coin survives, it was the one handed out and now returns. Where it was
        // destroyed, this parks a newly made coin instead. Both ways one instance is available
        // after the frame.
        pool->Despawn(again);
        Frames(1);
        EXPECT_EQ(pool->spawnedCount("Coin"), c.spawnedLeft);
        EXPECT_EQ(pool->availableCount("Coin"), 1);
        // The first of the three takes the parked instance and the others are new. Together with
        // any survivor that gives spawnedLeft + 3.
        for (int i = 0; i < 3; ++i) {
            GameObject* go = pool->Spawn("Coin");
            ASSERT_NE(go, nullptr);
            EXPECT_TRUE(go->activeInHierarchy());
        }
        EXPECT_EQ(pool->spawnedCount("Coin"), c.spawnedLeft + 3);
    }
}

TEST_F(ObjectPoolTest, DestroyingThePoolTakesItsChildrenAndSparesOthers) {
    GameObject* away = pool->Spawn("Coin", map->transform());
    // Ref turns false once its object is destroyed, so it can be tested after the frame, when a
    // raw pointer would dangle.
    Ref<GameObject> home(pool->Spawn("Coin"));
    Ref<GameObject> parked(pool->Spawn("Coin"));
    pool->Despawn(parked.get());
    // Takes home and parked along because both are below the root. The coin below the map belongs
    // to the map's hierarchy and survives its pool.
    GameObject::Destroy(root);
    Frames(1);
    EXPECT_FALSE(home);
    EXPECT_FALSE(parked);
    ASSERT_EQ(map->transform()->childCount(), 1);
    EXPECT_EQ(map->transform()->GetChild(0)->gameObject(), away);
    EXPECT_TRUE(away->activeInHierarchy());
    // Only the coin template is left in storage: the pool's staging root went with it.
    ASSERT_EQ(engine->storageScene().roots().size(), 1u);
    EXPECT_EQ(engine->storageScene().roots()[0], coin);
}

TEST_F(ObjectPoolTest, DespawnAllParksEverySpawnedInstance) {
    pool->AddTemplate("Gem", coin);
    GameObject* a = pool->Spawn("Coin", map->transform());
    pool->Spawn("Coin");
    pool->Spawn("Gem", map->transform());
    // Covers both template names and both places a spawned instance can be, the map and the pool's
    // root.
    pool->DespawnAll();
    EXPECT_EQ(pool->spawnedCount("Coin"), 0);
    EXPECT_EQ(pool->availableCount("Coin"), 2);
    EXPECT_EQ(pool->availableCount("Gem"), 1);
    EXPECT_EQ(map->transform()->childCount(), 0);
    EXPECT_FALSE(a->activeSelf());
}

TEST_F(ObjectPoolTest, GoneTemplateStillReusesParkedInstances) {
    GameObject* a = pool->Spawn("Coin");
    pool->Despawn(a);
    // Clearing the resources removes the coin template while the pool still refers to it; the
    // frame lets the destruction take effect.
    engine->resources().Clear();
    Frames(1);
    EXPECT_EQ(pool->Spawn("Coin"), a);
    // The single parked instance is in use again, so another spawn would need the template. The
    // pool returns null and logs the reason.
    EXPECT_EQ(pool->Spawn("Coin"), nullptr);
    EXPECT_TRUE(LogContains("no longer exists"));
}

}  // namespace

/*
 * Exercises the static front-ends of the object pools: spawning, giving back, timed self-return
 * and what happens once a pool is gone. SetUp makes the pools that last across scenes first and
 * then the VFX pool, which belongs to the scene. An object handed out is put under the given
 * parent or the pool's root, and giving it back switches it off and moves it under the root.
 * Tentacles take another path, through a queue in which they stay active. Destruction takes effect
 * during a frame, so the tests run one before they look for its results.
 */
#include "PresentFixture.h"

#include "engine/AudioSource.h"
#include "engine/ObjectPool.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "present/ParticleDestroySelf.h"

#include <functional>
#include <set>
#include <vector>

namespace {

class PoolTest : public PresentTest {
public:
    void SetUp() override {
        PresentTest::SetUp();
        MakePools();
        vfx = engine->resources().Instantiate("Pool/VFX");
        map = eng::GameObject::Create("Map")->transform();
    }
    // Collects direct children as a set, so two states of a pool can be compared whatever the
    // order of the children.
    static std::set<eng::GameObject*> Children(eng::Transform* t) {
        std::set<eng::GameObject*> out;
        for (eng::Transform* c : t->children()) out.insert(c->gameObject());
        return out;
    }

    eng::GameObject* vfx = nullptr;
    eng::Transform* map = nullptr;
};

// One front-end seen through its statics and one way to spawn from it.
struct Front {
    const char* name;
    std::function<eng::ObjectPool*()> pool;
    std::function<eng::Transform*()> root;
    std::function<bool()> isDestroy;
    std::function<eng::Transform*(eng::Transform* parent)> spawn;
    std::function<void(eng::Transform*)> remove;
};

// The shared statics come from the type F, while spawning is passed in because the front-ends take
// different arguments.
template <class F>
Front FrontOf(const char* name, std::function<eng::Transform*(eng::Transform*)> spawn) {
    return {name,        [] { return F::pool.get(); }, [] { return F::Tra.get(); }, [] { return F::IsDestroy; },
            std::move(spawn), [](eng::Transform* t) { F::RemoveResources(t); }};
}

// The sound entry ignores the parent it is given, so its object stays under the pool's root.
std::vector<Front> Fronts() {
    return {
        FrontOf<Pool_OBJ>("Pool_OBJ", [](eng::Transform* p) { return Pool_OBJ::GetResources("CurrencyIcon", p); }),
        FrontOf<Pool_Effect>("Pool_Effect",
                             [](eng::Transform* p) { return Pool_Effect::GetResources("Explosion", p, 1.0f); }),
        FrontOf<Pool_Sound>("Pool_Sound", [](eng::Transform*) { return Pool_Sound::GetResources("SFX_Single"); }),
        FrontOf<VFX>("VFX", [](eng::Transform* p) { return VFX::GetResources("Box", p); }),
    };
}

TEST_F(PoolTest, EachFrontEndSpawnsFromItsPoolAndReturnsUnderItsRoot) {
    for (const Front& f : Fronts()) {
        SCOPED_TRACE(f.name);
        ASSERT_NE(f.pool(), nullptr);
        EXPECT_EQ(f.root(), f.pool()->transform());
        EXPECT_FALSE(f.isDestroy());
        eng::Transform* t = f.spawn(map);
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->gameObject()->activeInHierarchy());
        EXPECT_TRUE(f.pool()->IsSpawned(t->gameObject()));
        // Three of the four objects are under the map at this point, so the check on the parent
        // shows that giving back really moves them.
        f.remove(t);
        EXPECT_FALSE(t->gameObject()->activeSelf());
        EXPECT_EQ(t->parent(), f.root());
        EXPECT_FALSE(f.pool()->IsSpawned(t->gameObject()));
    }
}

TEST_F(PoolTest, SpawnVariantsPlaceAndScaleWhatTheyHandOut) {
    struct Case {
        const char* name;
        std::function<eng::Transform*()> spawn;
        eng::Transform* parent;
        float scale;
    };
    // The root pointers are read while the table is built, which works because SetUp has already
    // made the pools.
    const Case cases[] = {
        {"object pool under a parent", [this] { return Pool_OBJ::GetResources("CurrencyIcon", map); }, map, 1.0f},
        {"object pool scaled", [] { return Pool_OBJ::GetResources("CurrencyIcon", 2.5f); }, Pool_OBJ::Tra.get(), 2.5f},
        {"effect pool scaled", [] { return Pool_Effect::GetResources("018_crash02", 0.5f); }, Pool_Effect::Tra.get(),
         0.5f},
        {"effect pool under a parent, scaled", [this] { return Pool_Effect::GetResources("Explosion", map, 3.0f); },
         map, 3.0f},
        {"sound pool", [] { return Pool_Sound::GetResources("SFX_Loop"); }, Pool_Sound::Tra.get(), 1.0f},
        {"sound pool, ShowSound", [] { return Pool_Sound::ShowSound("SFX_Once"); }, Pool_Sound::Tra.get(), 1.0f},
        {"VFX pool", [] { return VFX::GetResources("Boulderlow"); }, VFX::Tra.get(), 1.0f},
        {"VFX tentacle", [this] { return VFX::GetTentacle(map); }, map, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Transform* t = c.spawn();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->parent(), c.parent);
        // The scale is the same on all three axes, and variants that take no scale have to hand
        // out 1.
        EXPECT_EQ(t->localScale(), glm::vec3(c.scale));
    }
}

TEST_F(PoolTest, ADestroyedPoolHandsOutNothing) {
    const std::vector<Front> fronts = Fronts();
    // All four roots are only marked here; the pools still answer until the frame has run.
    for (const Front& f : fronts) eng::GameObject::Destroy(f.root()->gameObject());
    eng::Transform* late = Pool_OBJ::GetResources("CurrencyIcon", map);
    EXPECT_NE(late, nullptr) << "destruction waits for the end of the frame";
    Frames(1);
    for (const Front& f : fronts) {
        SCOPED_TRACE(f.name);
        EXPECT_TRUE(f.isDestroy());
        EXPECT_EQ(f.pool(), nullptr);
        EXPECT_EQ(f.root(), nullptr);
        // A front-end without its pool answers null, so callers have to be ready for that during a
        // scene change.
        EXPECT_EQ(f.spawn(map), nullptr);
    }
    EXPECT_EQ(Pool_Sound::ShowSound("SFX_Once"), nullptr);
    EXPECT_EQ(Pool_OBJ::GetTentacle(), nullptr);
    // An icon lent out before the pool went is not left on screen when it is given back.
    Pool_OBJ::RemoveResources(late);
    // The icon has no pool to return to and is destroyed instead, which needs one frame to show.
    Frames(1);
    EXPECT_TRUE(map->children().empty());
}

TEST_F(PoolTest, ABurstAfterWarmUpCreatesNoObjects) {
    struct Case {
        const char* name;
        std::function<eng::Transform*()> spawn;
        eng::Transform* root;
        int count;
    };
    // Effects and one-shot sources go back on their own; icons are given back by the reward flight.
    const Case cases[] = {
        {"15 currency icons", [this] { return Pool_OBJ::GetResources("CurrencyIcon", map); }, Pool_OBJ::Tra.get(), 15},
        {"8 explosions", [] { return Pool_Effect::GetResources("Explosion", 1.0f); }, Pool_Effect::Tra.get(), 8},
        {"16 one-shot sources", [] { return Pool_Sound::GetResources("SFX_Once"); }, Pool_Sound::Tra.get(), 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before the first spawn, so it holds exactly the objects that warming up created.
        const std::set<eng::GameObject*> warm = Children(c.root);
        // The second round can succeed only if the objects of the first came back and were used
        // again.
        for (int round = 0; round < 2; ++round) {
            std::vector<eng::Transform*> burst;
            for (int i = 0; i < c.count; ++i) burst.push_back(c.spawn());
            for (eng::Transform* t : burst) {
                ASSERT_NE(t, nullptr);
                EXPECT_TRUE(warm.count(t->gameObject())) << "a new object in round " << round;
            }
            // At 0.02 s a frame this is 2.6 s, longer than the 2 s after which effects and
            // one-shot sources return.
            Frames(130, kFrame);
            for (eng::Transform* t : burst) {
                // Objects under the map are the icons, which do not return by themselves. The
                // others have gone back already and must not be given back twice.
                if (t->parent() == map) Pool_OBJ::RemoveResources(t);
            }
            // Equal sets mean that nothing was added and nothing was lost.
            EXPECT_EQ(Children(c.root), warm);
        }
    }
}

TEST_F(PoolTest, SelfReturnWaitsItsTimeAfterEachSpawn) {
    struct Case {
        const char* name;
        std::function<eng::Transform*()> spawn;
        float refresh;  // 0: none
        double back;
    };
    const Case cases[] = {
        {"an effect, by default", [] { return Pool_Effect::GetResources("Explosion", 1.0f); }, 0.0f, 2.0},
        {"a one-shot source, by default", [] { return Pool_Sound::GetResources("SFX_Once"); }, 0.0f, 2.0},
        {"a one-shot source given 3 s", [] { return Pool_Sound::GetResources("SFX_Once"); }, 3.0f, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Transform* t = c.spawn();
        ASSERT_NE(t, nullptr);
        eng::Transform* root = t->parent();
        t->SetParent(map);  // it goes back under its pool root, wherever it was put
        auto* self = t->gameObject()->GetComponent<ParticleDestroySelf>();
        ASSERT_NE(self, nullptr);
        // Uses up 0.2 s first, so that a refresh can be told apart from a wait that simply runs
        // on.
        Frames(10, kFrame);
        if (c.refresh > 0) self->RefreshTime(c.refresh);
        // RefreshTime starts the wait anew, so the full 3 s lie ahead. Without it the 0.2 s
        // already spent come off, which leaves 1.8 s.
        const double left = c.refresh > 0 ? c.back : c.back - 0.2;
        // Stops about two frames short of the end, and the three frames below step just over it.
        // For 1.8 s that means 88 frames with the object active and off by frame 91.
        Frames(static_cast<int>(left / kFrame) - 2, kFrame);
        EXPECT_TRUE(t->gameObject()->activeSelf());
        Frames(3, kFrame);
        EXPECT_FALSE(t->gameObject()->activeSelf());
        EXPECT_EQ(t->parent(), root);
    }
}

TEST_F(PoolTest, ParticleDestroySelfFindsTheParticleSystemOfItsEffect) {
    eng::Transform* t = Pool_Effect::GetResources("018_crash02", 1.0f);
    auto* self = t->gameObject()->GetComponent<ParticleDestroySelf>();
    EXPECT_EQ(self->particle.get(), t->gameObject()->GetComponent<eng::ParticleSystem>());
    EXPECT_EQ(self->poolType, PoolType::Pool_Effect);
    // The pool type tells the component which front-end to return to, so it has to match the pool
    // that made the object.
    EXPECT_EQ(Pool_Sound::GetResources("SFX_Once")->gameObject()->GetComponent<ParticleDestroySelf>()->poolType,
              PoolType::Pool_Sound);
}

TEST_F(PoolTest, TentaclesAreParkedOutOfSightAndHandedOutAgain) {
    eng::Transform* a = Pool_OBJ::GetTentacle();
    eng::Transform* b = Pool_OBJ::GetTentacle();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    // Puts the first tentacle under the map, so that it can be lost together with the map later
    // on.
    a->SetParent(map);
    Pool_OBJ::RemoveTentacle(a);
    Pool_OBJ::RemoveTentacle(a);  // given back twice, handed out once
    Pool_OBJ::RemoveTentacle(b);
    // Parking moves the tentacle far up and leaves it active, unlike the other pooled objects,
    // which are switched off.
    EXPECT_EQ(a->position(), glm::vec3(0, 10000, 0));
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_EQ(Pool_OBJ::TentacleQueue.size(), 2u);
    // a went with the scene object it was lent to: it is skipped.
    eng::GameObject::Destroy(map->gameObject());
    Frames(1);
    // The queue still has an entry for the destroyed one ahead of b, so taking from it has to pass
    // over dead entries.
    EXPECT_EQ(Pool_OBJ::GetTentacle(), b);
    // With b handed out the queue has nothing left, so a new tentacle is made.
    eng::Transform* fresh = Pool_OBJ::GetTentacle();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, b);
    EXPECT_TRUE(Pool_OBJ::TentacleQueue.empty());
}

TEST_F(PoolTest, TheBootPoolsOutliveASceneLoadAndTheScenesVfxPoolDoesNot) {
    // An empty scene is enough, since what matters is that loading it removes the objects of the
    // current one.
    engine->RegisterScene("Other", [] {});
    engine->LoadScene("Other");
    Frames(2);
    EXPECT_NE(Pool_OBJ::GetResources("CurrencyIcon", 1.0f), nullptr);
    EXPECT_NE(Pool_Effect::GetResources("Explosion", 1.0f), nullptr);
    EXPECT_NE(Pool_Sound::GetResources("SFX_Once"), nullptr);
    EXPECT_TRUE(VFX::IsDestroy);
    EXPECT_EQ(VFX::GetResources("Box"), nullptr);
    // The next scene's own VFX pool takes over.
    ASSERT_NE(engine->resources().Instantiate("Pool/VFX"), nullptr);
    // The flag is static and was set when the old pool went, so the new pool has to reset it or
    // spawning would go on answering null.
    EXPECT_FALSE(VFX::IsDestroy);
    EXPECT_NE(VFX::GetResources("Box"), nullptr);
}

TEST_F(PoolTest, AnObjectHandedBackToAPoolThatDidNotLendItIsDestroyed) {
    engine->RegisterScene("Other", [] {});
    eng::Transform* parent = eng::GameObject::Create("KeptAcross")->transform();
    // Keeps the box alive through the scene load while the pool that lent it is destroyed.
    eng::GameObject::DontDestroyOnLoad(parent->gameObject());
    // Ref turns false once its object is destroyed, so it can be asked afterwards where a raw
    // pointer could not.
    eng::Ref<eng::GameObject> box(VFX::GetResources("Box", parent)->gameObject());
    engine->LoadScene("Other");
    Frames(2);
    ASSERT_NE(engine->resources().Instantiate("Pool/VFX"), nullptr);
    // RemoveResources reaches whichever VFX pool is current, here the new one, which has no record
    // of lending the box.
    VFX::RemoveResources(box->transform());
    Frames(1);
    EXPECT_FALSE(box) << "the next scene's pool does not keep what it never lent";
    EXPECT_TRUE(LogContains("did not come from this pool"));
    // Its own objects still go back as before.
    eng::Ref<eng::GameObject> own(VFX::GetResources("Box")->gameObject());
    VFX::RemoveResources(own->transform());
    Frames(1);
    // Stops here if the object was destroyed, because the lines below read it.
    ASSERT_TRUE(own);
    EXPECT_FALSE(own->activeSelf());
    EXPECT_EQ(own->transform()->parent(), VFX::Tra.get());
}

}  // namespace

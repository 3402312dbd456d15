// One physics step of a busy map, the engine's layer side by side with bare Bullet holding the
// same bodies, and the slime's overlap probe.
#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/PhysicsSystem.h"
#include "engine/Rigidbody.h"
#include "engine/SphereCollider.h"
#include "platform/PhysicsBaseline.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>

namespace {

// 1,000 unit boxes on a floor, 40 by 25, 2 apart: 700 kinematic (asleep while still), 300 dynamic
// and awake. A sphere trigger sweeps across them with about 200 inside.
constexpr int kColumns = 40;
constexpr int kRows = 25;
constexpr float kSpacing = 2.0f;
// One box per 2 by 2 cell gives about pi * 16 * 16 / 4 = 201 boxes inside. The centre stays within
// 10 of the middle, so the sphere reaches x 26 at most and never leaves the grid.
constexpr float kTriggerRadius = 16.0f;
constexpr float kDt = 0.02f;

// Three of every ten indices give 300 of 1,000. As 40 columns divide evenly by ten, the dynamic
// boxes fill the same columns in each row: 0 to 2, 10 to 12, 20 to 22 and 30 to 32.
bool IsDynamic(int i) { return i % 10 < 3; }
glm::vec3 UnitPosition(int i) {
    // The divisions are on integers, so i = 85 is column 5, row 2, at x -30, z -20. Height 0.5
    // rests a unit box on the floor's top at y 0.
    return {(i % kColumns - kColumns / 2) * kSpacing, 0.5f, (i / kColumns - kRows / 2) * kSpacing};
}
// Back and forth along x, half a unit a step.
glm::vec3 TriggerPosition(int step) {
    // The path repeats every 80 steps: step 0 gives x -10, step 40 gives 10, step 60 gives 0 on
    // the way back, and step 80 is at -10 again.
    const float x = std::fmod(static_cast<float>(step) * 0.5f, 40.0f);
    return {x < 20.0f ? x - 10.0f : 30.0f - x, 0.5f, 0.0f};
}

class Counter : public eng::Component {
public:
    int enters = 0;
    int exits = 0;
    void OnTriggerEnter(eng::Collider*) override { ++enters; }
    void OnTriggerExit(eng::Collider*) override { ++exits; }
};

// The engine owns the objects; the other members are plain pointers into its scene, valid while it
// lives.
struct EngineScene {
    std::unique_ptr<eng::Engine> engine;
    std::vector<eng::Rigidbody*> dynamic;
    eng::Transform* trigger = nullptr;
    Counter* counter = nullptr;

    EngineScene() {
        eng::Log::SetStderrLevel(eng::LogLevel::Error);
        engine = std::make_unique<eng::Engine>();
        engine->RegisterScene("Bench", [] {});
        engine->LoadSceneNow("Bench");
        auto* floor = eng::GameObject::Create("floor");
        floor->transform()->set_position({0, -0.5f, 0});
        floor->AddComponent<eng::BoxCollider>()->set_size({200, 1, 200});
        for (int i = 0; i < kColumns * kRows; ++i) {
            auto* unit = eng::GameObject::Create("unit");
            // The overlap probe's mask selects this layer, which keeps the floor and the trigger
            // out of its hits.
            unit->set_layer(7);
            unit->transform()->set_position(UnitPosition(i));
            unit->AddComponent<eng::BoxCollider>();
            auto* body = unit->AddComponent<eng::Rigidbody>();
            body->set_isKinematic(!IsDynamic(i));
            if (IsDynamic(i)) dynamic.push_back(body);
        }
        auto* zone = eng::GameObject::Create("trigger");
        zone->transform()->set_position(TriggerPosition(0));
        auto* sphere = zone->AddComponent<eng::SphereCollider>();
        sphere->set_radius(kTriggerRadius);
        sphere->set_isTrigger(true);
        counter = zone->AddComponent<Counter>();
        trigger = zone->transform();
        for (int i = 0; i < 200; ++i) Step(i);  // settle: the kinematic boxes fall asleep
        // Drops the events of the settling steps, so that enters/step covers just the timed ones.
        counter->enters = counter->exits = 0;
    }
    void Step(int step) {
        trigger->set_position(TriggerPosition(step));
        // Bodies at rest would otherwise be put to sleep and the step would become cheaper as the
        // run goes on.
        for (eng::Rigidbody* b : dynamic) b->WakeUp();
        // Steps the physics directly instead of through Engine::Frame, so the rest of the frame is
        // not timed.
        physics().FixedStep(kDt);
    }
    eng::PhysicsSystem& physics() { return engine->Service<eng::PhysicsSystem>(); }
};

void BM_PhysicsStep(benchmark::State& state) {
    EngineScene scene;
    // Carries on after settling steps 0 to 199, so the trigger moves from x 9.5 to 10 without a
    // jump.
    int step = 200;
    for (auto _ : state) scene.Step(step++);
    state.counters["contacts"] = static_cast<double>(scene.physics().contactCount());
    // The total is divided by the iteration count when reported.
    state.counters["enters/step"] =
        benchmark::Counter(scene.counter->enters, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

// Mirrors EngineScene body for body and step for step; a change to one must be made to the other
// or the overhead figure compares different work. Bodies are kept as indices into the world.
struct BareScene {
    plat::PhysicsBaseline world;
    std::vector<int> dynamic;
    int trigger = 0;

    BareScene() {
        // Sizes here are half extents, so this matches the engine floor of 200 by 1 by 200, and
        // 0.5 below matches its unit boxes.
        world.AddBox({100, 0.5f, 100}, {0, -0.5f, 0}, 0.0f, false);
        for (int i = 0; i < kColumns * kRows; ++i) {
            const int index = world.AddBox({0.5f, 0.5f, 0.5f}, UnitPosition(i), 1.0f, !IsDynamic(i));
            if (IsDynamic(i)) dynamic.push_back(index);
        }
        trigger = world.AddSphereTrigger(kTriggerRadius, TriggerPosition(0));
        for (int i = 0; i < 200; ++i) Step(i);
    }
    void Step(int step) {
        world.Move(trigger, TriggerPosition(step));
        for (int d : dynamic) world.WakeUp(d);
        world.Step(kDt);
    }
};

void BM_BareBulletStep(benchmark::State& state) {
    BareScene scene;
    int step = 200;
    for (auto _ : state) scene.Step(step++);
}
BENCHMARK(BM_BareBulletStep)->Unit(benchmark::kMicrosecond);

// Both worlds stepped in turn, so that whatever else the machine does weighs on both alike.
void BM_LayerOverhead(benchmark::State& state) {
    EngineScene layer;
    BareScene bare;
    using Clock = std::chrono::steady_clock;
    Clock::duration layerTime{}, bareTime{};
    int step = 200;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        // Both scenes get the same step number, so their triggers stand at the same place.
        layer.Step(step);
        // One reading ends the layer's span and starts the bare one, leaving no gap between them.
        const auto t1 = Clock::now();
        bare.Step(step);
        const auto t2 = Clock::now();
        layerTime += t1 - t0;
        bareTime += t2 - t1;
        ++step;
    }
    const double n = static_cast<double>(state.iterations());
    const double layerUs = std::chrono::duration<double, std::micro>(layerTime).count() / n;
    const double bareUs = std::chrono::duration<double, std::micro>(bareTime).count() / n;
    state.counters["layer_us"] = layerUs;
    state.counters["bare_us"] = bareUs;
    // A layer step of 150 us against a bare one of 120 us reads as 25. The benchmark's own time is
    // the sum of both, so these counters carry the comparison.
    state.counters["overhead_%"] = (layerUs / bareUs - 1.0) * 100.0;
}
BENCHMARK(BM_LayerOverhead)->Unit(benchmark::kMicrosecond);

void BM_OverlapSphere200(benchmark::State& state) {
    EngineScene scene;
    // Larger than the roughly 200 expected hits, so the buffer does not limit the count.
    std::array<eng::Collider*, 256> found{};
    // Settling ended on step 199, which leaves the trigger at x 9.5. Nothing is stepped in the
    // loop, so the same query runs against a still world.
    const glm::vec3 centre = scene.trigger->position();
    int hits = 0;
    for (auto _ : state) {
        // Boxes reach half a unit from their centres, so a radius of 15.5 touches those centred up
        // to about 16 away, close to the trigger's own count.
        hits = eng::Physics::OverlapSphereNonAlloc(centre, 15.5f, found, 1u << 7);
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
}
BENCHMARK(BM_OverlapSphere200)->Unit(benchmark::kMicrosecond);

}  // namespace

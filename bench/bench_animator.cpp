// Frame cost of many animated units sharing one controller.
#include "engine/AnimationClip.h"
#include "engine/AnimationEventReceiver.h"
#include "engine/Animator.h"
#include "engine/AnimatorControllerBuilder.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MeshBuilder.h"
#include "engine/MeshRenderer.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Counts heap allocations, so the benchmarks can show what a frame allocates.
namespace {
// Times whole engine frames over a crowd of units and reports how many heap allocations each frame
// makes. The replaced global operator new feeds one process-wide counter, and AllocationCounter
// turns its growth into a per-frame figure. MakeWorld builds the engine, scene and units, and the
// benchmarks then set controller parameters and call Frame in the timed loop. Setup and warm-up
// frames must come before the AllocationCounter is constructed, or their allocations would be
// charged to the timed frames.
std::atomic<long> gAllocations{0};
}  // namespace

// Replaces the allocator for the whole program, so engine and library code is counted along with
// this file's. The standard array form forwards here and is counted too. Relaxed order is enough
// because only the total matters and no other data is published through it.
[[gnu::noinline]] void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be taken for exhaustion, so a zero-size request asks
    // for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Memory comes from malloc above, so both forms of delete must hand it to free; the sized form has
// no use for the size.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Reports the allocations of the timed frames, per frame.
class AllocationCounter {
public:
    // Takes the starting count, so it is declared directly before the timed loop.
    explicit AllocationCounter(benchmark::State& state) : state_(state), start_(gAllocations.load()) {}
    ~AllocationCounter() {
        // Runs when the benchmark function returns, after the loop has fixed the iteration count.
        // A growth of 500 over 250 frames reads as 2; with no iterations it reports 0 instead of
        // dividing by zero.
        const auto frames = static_cast<double>(state_.iterations());
        state_.counters["allocs/frame"] = frames > 0 ? static_cast<double>(gAllocations.load() - start_) / frames : 0.0;
    }

private:
    benchmark::State& state_;
    long start_;
};

// Parents stand before their children, because MakeWorld looks each parent up among the parts
// already created. The run clip also relies on the limbs being entries 2 to 5.
constexpr const char* kParts[] = {"Body", "Body/Head", "Body/ArmL", "Body/ArmR", "Body/LegL", "Body/LegR"};

class StepCounter : public eng::AnimatorStateBehaviour {
public:
    void OnStateUpdate(eng::Animator&, const eng::AnimatorStateInfo&) override { ++updates; }
    int updates = 0;
};

class FootSteps : public eng::Component, public eng::AnimationEventReceiver {
public:
    // The count is raised before the test, so the first event already returns true.
    bool OnAnimationEvent(std::string_view, const std::string&) override { return ++steps > 0; }
    int steps = 0;
};

// Idle sways the body and head; Run swings the limbs too, with two footstep events a loop.
std::shared_ptr<const eng::AnimatorController> MakeController() {
    auto idle = std::make_shared<eng::AnimationClip>("Idle", 1.2f, true);
    idle->AddScaleKey("Body", 0.0f, {1, 1, 1}).AddScaleKey("Body", 0.5f, {1.05f, 0.95f, 1.05f}).AddScaleKey("Body", 1.0f, {1, 1, 1});
    idle->AddEulerKey("Body/Head", 0.0f, {0, -10, 0}).AddEulerKey("Body/Head", 0.5f, {0, 10, 0}).AddEulerKey("Body/Head", 1.0f, {0, -10, 0});
    auto run = std::make_shared<eng::AnimationClip>("Run", 0.6f, true);
    for (int i = 2; i < 6; ++i) {
        // Neighbouring entries get opposite signs: ArmL (2) and LegL (4) start at -40, ArmR (3)
        // and LegR (5) at 40. The middle key reverses the angle and the last repeats the first, so
        // the loop closes without a jump.
        const float s = i % 2 ? 40.0f : -40.0f;
        run->AddEulerKey(kParts[i], 0.0f, {s, 0, 0}).AddEulerKey(kParts[i], 0.5f, {-s, 0, 0}).AddEulerKey(kParts[i], 1.0f, {s, 0, 0});
    }
    run->AddPositionKey("Body", 0.0f, {0, 0, 0}).AddPositionKey("Body", 0.25f, {0, 0.1f, 0}).AddPositionKey("Body", 0.5f, {0, 0, 0});
    run->AddEvent(0.0f, "Step", "L").AddEvent(0.5f, "Step", "R");
    eng::AnimatorControllerBuilder b("Unit");
    b.AddBool("IsRun").AddTrigger("Death");
    b.AddState("Idle", idle);
    b.AddState("Run", run).AddBehaviour(StepCounter{});
    // Has no clip, and no benchmark here sets the trigger that leads to it; it adds an any-state
    // transition to the controller.
    b.AddState("Death");
    b.AddTransition("Idle", "Run").If("IsRun").Duration(0.2f);
    b.AddTransition("Run", "Idle").IfNot("IsRun").Duration(0.2f);
    b.AddAnyStateTransition("Death").If("Death");
    return b.Build();
}

// The engine is owned here, while the animators are plain pointers to components in its scene,
// usable only as long as the engine lives.
struct World {
    std::unique_ptr<eng::Engine> engine;
    std::vector<eng::Animator*> animators;
};

World MakeWorld(int units, eng::AnimatorCullingMode mode, bool withAnimators = true, bool withReceivers = true) {
    eng::Log::SetStderrLevel(eng::LogLevel::Error);
    World w;
    w.engine = std::make_unique<eng::Engine>();
    w.engine->RegisterScene("Bench", [] {});
    // Objects are created further down, so a scene has to be active first.
    w.engine->LoadSceneNow("Bench");
    const auto controller = MakeController();
    std::shared_ptr<eng::Mesh> box;
    // Only the culling mode needs something to be seen by and something to see, so the other modes
    // leave box null and no renderer is added.
    if (mode == eng::AnimatorCullingMode::CullCompletely) {
        eng::GameObject::Create("Camera")->AddComponent<eng::Camera>()->transform()->set_position({0, 0, -50});
        box = eng::MeshBuilder().Box().Build("Box");
    }
    for (int i = 0; i < units; ++i) {
        auto* unit = eng::GameObject::Create("Unit");
        // Half in front of the camera, half behind it.
        unit->transform()->set_position({static_cast<float>(i % 20), 0, (i % 2 ? 1.0f : -1.0f) * 60.0f});
        for (const char* path : kParts) {
            const std::string_view p(path);
            const auto slash = p.rfind('/');
            // "Body/Head" splits at index 4: the parent is found as "Body" and the new object is
            // named "Head". "Body" has no slash and hangs directly from the unit.
            eng::Transform* parent = slash == std::string_view::npos ? unit->transform() : unit->transform()->Find(p.substr(0, slash));
            auto* part = eng::GameObject::Create(std::string(slash == std::string_view::npos ? p : p.substr(slash + 1)), parent);
            if (box && p == "Body") part->AddComponent<eng::MeshRenderer>()->set_mesh(box);
        }
        // Skips the receiver as well as the animator, so such a world has an empty animators list
        // whatever withReceivers says.
        if (!withAnimators) continue;
        if (withReceivers) unit->AddComponent<FootSteps>();
        auto* a = unit->AddComponent<eng::Animator>();
        a->cullingMode = mode;
        a->set_runtimeAnimatorController(controller);
        w.animators.push_back(a);
    }
    // Runs one frame here so that the first-frame work of the new objects stays out of the timing.
    w.engine->Frame(1.0 / 120.0);
    return w;
}

// Every unit plays its looping state; half of them run.
void BM_AnimatorsPlaying(benchmark::State& state) {
    World w = MakeWorld(static_cast<int>(state.range(0)), eng::AnimatorCullingMode::AlwaysAnimate);
    for (std::size_t i = 0; i < w.animators.size(); i += 2) w.animators[i]->SetBool("IsRun", true);
    // Sixty frames are half a second, enough for the 0.2 blend into Run to finish before timing
    // starts.
    for (int i = 0; i < 60; ++i) w.engine->Frame(1.0 / 120.0);
    AllocationCounter allocations(state);
    for (auto _ : state) w.engine->Frame(1.0 / 120.0);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorsPlaying)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Every unit runs, but nothing takes its footstep events, and each frame it is told a parameter
// its controller lacks: both are logged once, and after that must cost little.
void BM_AnimatorsUnheard(benchmark::State& state) {
    World w = MakeWorld(static_cast<int>(state.range(0)), eng::AnimatorCullingMode::AlwaysAnimate, true, false);
    for (auto* a : w.animators) a->SetBool("IsRun", true);
    for (int i = 0; i < 60; ++i) w.engine->Frame(1.0 / 120.0);
    AllocationCounter allocations(state);
    for (auto _ : state) {
        // The controller declares just IsRun and Death, so this name takes the unknown-parameter
        // path for each unit on each frame.
        for (auto* a : w.animators) a->SetBool("IsEat", true);
        w.engine->Frame(1.0 / 120.0);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorsUnheard)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Units switch between idling and running every quarter second, so most frames blend.
void BM_AnimatorsBlending(benchmark::State& state) {
    World w = MakeWorld(static_cast<int>(state.range(0)), eng::AnimatorCullingMode::AlwaysAnimate);
    int frame = 0;
    bool run = false;
    AllocationCounter allocations(state);
    for (auto _ : state) {
        // The flag first turns true on frame 30 and false again on frame 60; at 120 frames a
        // second that is 0.25 s apart. No warm-up is needed, since the switching itself is what is
        // timed.
        if (++frame % 30 == 0) {
            run = !run;
            for (auto* a : w.animators) a->SetBool("IsRun", run);
        }
        w.engine->Frame(1.0 / 120.0);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorsBlending)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Culling when unseen, half of the units behind the camera; the frame includes drawing the
// boxes with the null renderer. BM_SceneWithoutAnimators is the same scene without animators.
void BM_AnimatorsCulled(benchmark::State& state) {
    // No parameter is set, so the units stay out of Run and the visible half only idles.
    World w = MakeWorld(static_cast<int>(state.range(0)), eng::AnimatorCullingMode::CullCompletely);
    AllocationCounter allocations(state);
    for (auto _ : state) w.engine->Frame(1.0 / 120.0);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorsCulled)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_SceneWithoutAnimators(benchmark::State& state) {
    // Passes the same culling mode to get the same camera and boxes; subtracting this result from
    // BM_AnimatorsCulled leaves the cost of the animators and their receivers.
    World w = MakeWorld(static_cast<int>(state.range(0)), eng::AnimatorCullingMode::CullCompletely, false);
    AllocationCounter allocations(state);
    for (auto _ : state) w.engine->Frame(1.0 / 120.0);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SceneWithoutAnimators)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

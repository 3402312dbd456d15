/*
 * Drives the game frame by frame and owns the scenes, clock and services that components reach
 * through the current engine. Frame advances time, runs starts, fixed steps, updates, routines,
 * tweens, late updates and rendering, and leaves destruction, scene changes and list compaction to
 * its end. AddLive appends to live_ and RemoveLive leaves a hole instead of shifting entries, so
 * callbacks may enable or disable components during a pass.
 */
#include "engine/Engine.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/RoutineScheduler.h"
#include "engine/SpriteLoader.h"
#include "engine/System.h"
#include "engine/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace eng {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine(const EngineSettings& settings)
    : settings_(settings),
      random_(settings.seed),
      routines_(std::make_unique<RoutineScheduler>()),
      tweens_(std::make_unique<TweenManager>()),
      resources_(std::make_unique<Resources>()),
      activeOwner_(std::make_unique<Scene>("", true)),
      screenWidth_(settings.screenWidth),
      screenHeight_(settings.screenHeight),
      previous_(g_current) {
    active_ = activeOwner_.get();
    time_.fixedDeltaTime = settings.fixedDeltaTime;
    SpriteLoader::Install(*resources_);
    g_current = this;
}

Engine::~Engine() {
    shuttingDown_ = true;
    // Scenes go while the routines, tweens and services still exist, because OnDestroy and the
    // component destructor call back into the engine. For the same reason g_current is restored
    // last.
    ClearScene(*active_);
    ClearScene(persistent_);
    resources_->Clear();
    ClearScene(storage_);
    tweens_->Clear();
    routines_.reset();
    systems_.clear();
    while (!services_.empty()) services_.pop_back();  // newest first: later services may use older ones
    g_current = previous_;
}

Engine* Engine::Current() { return g_current; }

Engine& Engine::Get() {
    if (!g_current) {
        std::fprintf(stderr, "no engine is running\n");
        std::abort();
    }
    return *g_current;
}

void Engine::RegisterScene(std::string name, std::function<void()> builder) {
    sceneBuilders_[std::move(name)] = std::move(builder);
}

bool Engine::HasScene(std::string_view name) const { return sceneBuilders_.find(name) != sceneBuilders_.end(); }

std::vector<std::string> Engine::SceneNames() const {
    std::vector<std::string> names;
    names.reserve(sceneBuilders_.size());
    for (const auto& entry : sceneBuilders_) names.push_back(entry.first);
    return names;
}

void Engine::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("LoadScene: unknown scene '{}'", name);
        return;
    }
    // Only records the request; a later one in the same frame replaces it.
    pendingScene_ = std::string(name);
}

bool Engine::LoadSceneNow(std::string_view name) {
    LoadScene(name);
    if (pendingScene_.empty()) return false;
    ProcessSceneLoad();
    return true;
}

void Engine::SetScreenSize(int width, int height) {
    screenWidth_ = std::max(1, width);
    screenHeight_ = std::max(1, height);
}

void Engine::AddSystem(System* system) {
    if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.push_back(system);
}

void Engine::RemoveSystem(System* system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

std::size_t Engine::liveComponentCount() const { return live_.size() - liveHoles_; }

void Engine::AddLive(Component* c) {
    c->liveSlot_ = static_cast<std::int32_t>(live_.size());
    live_.push_back(c);
    // Disabling and enabling again before the first Start queues the component twice; FlushStarts
    // skips the second entry through started_.
    if (!c->started_) pendingStarts_.push_back(c);
}

void Engine::RemoveLive(Component* c) {
    // The destructor may call this after SyncLiveState already has; the slot of -1 keeps a hole
    // from being counted twice.
    if (c->liveSlot_ < 0) return;
    live_[static_cast<std::size_t>(c->liveSlot_)] = nullptr;
    c->liveSlot_ = -1;
    ++liveHoles_;
}

void Engine::CancelStart(Component* c) {
    if (c->started_) return;
    pendingStarts_.erase(std::remove(pendingStarts_.begin(), pendingStarts_.end(), c), pendingStarts_.end());
}

void Engine::FlushStarts() {
    // Start may enable further components; they start in this flush too.
    while (!pendingStarts_.empty()) {
        // Swapped out first, because Start may append to pendingStarts_ and would invalidate a
        // loop over it.
        std::vector<Component*> batch;
        batch.swap(pendingStarts_);
        for (std::size_t i = 0; i < batch.size(); ++i) {
            Component* c = batch[i];
            if (c->started_) continue;
            // The entry is dropped here, but started_ stays false, so AddLive queues the component
            // again.
            if (!c->liveState_) continue;  // starts when it is next enabled
            c->started_ = true;
            c->Start();
        }
    }
}

template <class F>
void Engine::ForEachLive(F&& f) {
    // Components enabled during the pass wait for the next one.
    const std::size_t n = live_.size();
    // Loops by index because f may enable components and so reallocate live_.
    for (std::size_t i = 0; i < n; ++i) {
        if (Component* c = live_[i]) f(*c);
    }
}

// Closes the holes in place, keeping the order: A, null, B becomes A in slot 0 and B in slot 1. It
// changes slots, so it must not run during a pass over live_.
void Engine::Compact() {
    if (liveHoles_ == 0) return;
    std::size_t out = 0;
    for (Component* c : live_) {
        if (!c) continue;
        c->liveSlot_ = static_cast<std::int32_t>(out);
        live_[out++] = c;
    }
    live_.resize(out);
    liveHoles_ = 0;
}

void Engine::Frame(double realSeconds) {
    // The negated comparison also catches NaN; a bad duration counts as a frame of zero length.
    if (!(realSeconds >= 0.0) || !std::isfinite(realSeconds)) realSeconds = 0.0;
    TimeState& t = time_;
    t.frameCount += 1;
    t.unscaledDeltaTime = static_cast<float>(realSeconds);
    t.unscaledTime += realSeconds;
    t.realtimeSinceStartup += realSeconds;
    // With the default limit a one-second hitch moves game time by 1/3 s at most at normal scale,
    // while the unscaled clocks take the full second.
    const double clamped = std::min(realSeconds, static_cast<double>(settings_.maximumDeltaTime));
    const double scaled = clamped * t.timeScale;
    t.deltaTime = static_cast<float>(scaled);
    t.time += scaled;

    FlushStarts();

    fixedAccumulator_ += scaled;
    const double step = t.fixedDeltaTime;
    int steps = 0;
    // The small tolerance keeps rounding from delaying a step that is due.
    while (fixedAccumulator_ + 1e-9 >= step && steps < settings_.maxFixedStepsPerFrame) {
        fixedAccumulator_ -= step;
        t.fixedTime += step;
        t.inFixedStep = true;
        ForEachLive([](Component& c) { c.FixedUpdate(); });
        // Iterates over a copy, so a system may add or remove systems during the step.
        for (System* s : std::vector<System*>(systems_)) s->FixedStep(t.fixedDeltaTime);
        t.inFixedStep = false;
        ++steps;
        FlushStarts();
    }
    // A frame too long for the step cap drops the backlog instead of carrying it forward.
    if (fixedAccumulator_ >= step) fixedAccumulator_ = std::fmod(fixedAccumulator_, step);

    FlushStarts();
    ForEachLive([](Component& c) { c.Update(); });
    routines_->Update();
    tweens_->Update(t.deltaTime, t.unscaledDeltaTime);
    FlushStarts();
    ForEachLive([](Component& c) { c.LateUpdate(); });
    for (System* s : std::vector<System*>(systems_)) s->Render();

    // Destruction waits until rendering is done, so pointers used during the passes stay valid.
    // Compact comes last, when the other steps have finished making holes.
    ProcessDestroys();
    ProcessSceneLoad();
    input_.EndFrame();
    Compact();
}

void Engine::NotifyFocus(bool focused) {
    ForEachLive([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::NotifyQuit() {
    ForEachLive([](Component& c) { c.OnApplicationQuit(); });
    quitRequested_ = true;
}

void Engine::QueueDestroy(Object* object) { destroyQueue_.emplace_back(object); }

void Engine::ProcessDestroys() {
    // OnDestroy may destroy more; those go in the same pass.
    while (!destroyQueue_.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(destroyQueue_);
        for (const Ref<Object>& ref : batch) {
            Object* o = ref.get();
            // Already gone, for example queued twice, or a component whose game object was
            // destroyed first.
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyNow(go);
                continue;
            }
            // The cast is unchecked: whatever is queued and is not a GameObject must be a
            // Component.
            auto* c = static_cast<Component*>(o);
            GameObject* owner = c->gameObject();
            // Set before the sync, so a live component is forced out of the live state and gets
            // OnDisable before OnDestroy.
            c->dying_ = true;
            c->SyncLiveState();
            if (c->awoken_) c->OnDestroy();
            auto& comps = owner->components_;
            for (std::size_t i = 0; i < comps.size(); ++i) {
                if (comps[i].get() == c) {
                    comps.erase(comps.begin() + static_cast<std::ptrdiff_t>(i));
                    // cloners_ runs parallel to components_, so the same index must leave both.
                    owner->cloners_.erase(owner->cloners_.begin() + static_cast<std::ptrdiff_t>(i));
                    break;
                }
            }
        }
    }
}

// Works in passes over the whole subtree, listed parents first: mark everything as dying, then
// disable, then call OnDestroy. Marking first means no callback can bring a member of the subtree
// back to life.
void Engine::DestroyNow(GameObject* go) {
    std::vector<GameObject*> subtree;
    std::function<void(GameObject*)> collect = [&](GameObject* g) {
        subtree.push_back(g);
        for (Transform* c : g->transform()->children()) collect(c->gameObject());
    };
    collect(go);
    for (GameObject* g : subtree) {
        g->MarkDestroyPending();
        for (auto& c : g->components_) c->dying_ = true;
    }
    for (GameObject* g : subtree) {
        // Loops by index because OnDisable may add components to the object.
        for (std::size_t i = 0; i < g->components_.size(); ++i) g->components_[i]->SyncLiveState();
    }
    for (GameObject* g : subtree) {
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->awoken_) c->OnDestroy();
        }
    }
    go->transform()->DetachFromParent();
    delete go;
}

void Engine::ClearScene(Scene& scene) {
    while (!scene.roots().empty()) {
        const std::size_t before = scene.roots().size();
        DestroyNow(scene.roots().back());
        if (scene.roots().size() == before) scene.RemoveRoot(scene.roots().back());
    }
}

void Engine::ProcessSceneLoad() {
    if (pendingScene_.empty()) return;
    const std::string name = std::move(pendingScene_);
    // Cleared before the builder runs, so a LoadScene call made by the builder survives as the
    // next request.
    pendingScene_.clear();
    ClearScene(*active_);
    activeOwner_ = std::make_unique<Scene>(name, true);
    active_ = activeOwner_.get();
    Log::Info("scene '{}' loaded", name);
    // The new scene is already active, so the builder fills that one. The lookup cannot miss:
    // LoadScene accepts only registered names, and builders are not removed.
    sceneBuilders_.find(name)->second();
}

}  // namespace eng

#pragma once
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/System.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Component;
class GameObject;
class RoutineScheduler;
class TweenManager;
class Resources;

struct EngineSettings {
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int maxFixedStepsPerFrame = 8;
    std::uint64_t seed = 1;
    int screenWidth = 540;
    int screenHeight = 1170;
};

// Clock of the running game; read it through eng::Time.
struct TimeState {
    float deltaTime = 0.0f;           // scaled and clamped
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    double time = 0.0;                // scaled seconds since start
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;
    double fixedTime = 0.0;
    float fixedDeltaTime = 0.02f;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

// The runtime: scenes, the frame loop and the services components reach. One engine is current
// at a time (the one constructed last); tests make a fresh one per case.
class Engine {
public:
    explicit Engine(const EngineSettings& settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();
    // The current engine; aborts with a message when there is none.
    static Engine& Get();

    // Scenes are builder functions that create their objects in the freshly loaded scene.
    void RegisterScene(std::string name, std::function<void()> builder);
    bool HasScene(std::string_view name) const;
    // The registered scene names, sorted.
    std::vector<std::string> SceneNames() const;
    // Replaces the active scene at the end of the frame; an unknown name is logged and ignored.
    void LoadScene(std::string_view name);
    // Loads at once, for start-up before the first frame.
    bool LoadSceneNow(std::string_view name);
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return persistent_; }
    Scene& storageScene() { return storage_; }

    // Runs one frame that took realSeconds of wall-clock time.
    void Frame(double realSeconds);
    void NotifyFocus(bool focused);
    void NotifyQuit();
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    void AddSystem(System* system);
    void RemoveSystem(System* system);
    // A system of type T owned by the engine, made on first use (physics, audio, rendering).
    // Owned systems outlive every scene, so components may reach them in OnDestroy.
    template <class T>
    T& Service();
    template <class T>
    T* FindService() const;

    TimeState& time() { return time_; }
    Input& input() { return input_; }
    Random& random() { return random_; }
    RoutineScheduler& routines() { return *routines_; }
    TweenManager& tweens() { return *tweens_; }
    Resources& resources() { return *resources_; }
    const EngineSettings& settings() const { return settings_; }
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height);

    // Number of components currently receiving updates.
    std::size_t liveComponentCount() const;

private:
    friend class Component;
    friend class GameObject;

    void AddLive(Component* c);
    void RemoveLive(Component* c);
    void CancelStart(Component* c);
    void FlushStarts();
    template <class F>
    void ForEachLive(F&& f);
    void QueueDestroy(Object* object);
    void ProcessDestroys();
    void DestroyNow(GameObject* go);
    void ProcessSceneLoad();
    void ClearScene(Scene& scene);
    void Compact();

    EngineSettings settings_;
    TimeState time_;
    Input input_;
    Random random_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<Resources> resources_;
    std::map<std::string, std::function<void()>, std::less<>> sceneBuilders_;
    std::unique_ptr<Scene> activeOwner_;
    Scene* active_ = nullptr;
    Scene persistent_{"DontDestroyOnLoad", true};
    Scene storage_{"Storage", false};
    std::string pendingScene_;
    std::vector<Component*> live_;
    std::size_t liveHoles_ = 0;
    std::vector<Component*> pendingStarts_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<System*> systems_;
    std::vector<std::unique_ptr<System>> services_;
    double fixedAccumulator_ = 0.0;
    int screenWidth_;
    int screenHeight_;
    bool quitRequested_ = false;
    bool shuttingDown_ = false;
    Engine* previous_ = nullptr;
};

template <class T>
T* Engine::FindService() const {
    for (const auto& s : services_) {
        if (auto* t = dynamic_cast<T*>(s.get())) return t;
    }
    return nullptr;
}

template <class T>
T& Engine::Service() {
    if (T* t = FindService<T>()) return *t;
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    services_.push_back(std::move(owned));
    AddSystem(&ref);
    return ref;
}

}  // namespace eng

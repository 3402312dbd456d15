#pragma once
#include "run/RunSceneFixture.h"

#include "run/Door.h"
#include "run/TrackTemplates.h"

#include <nlohmann/json.hpp>

#include <string>

// The runner scene on a small track of the shipped format made here: the objects given (and the
// end trigger at z 140 with the reward area behind it), no food unless given. The run starts with
// the slime running on by itself, its lane set by the test.
class TrackSceneTest : public RunSceneTest {
public:
    static constexpr float kEndZ = 140.0f;

    static nlohmann::json Object(const char* type, const char* name, float x, float z, nlohmann::json fields = nlohmann::json::object()) {
        fields["Type"] = type;
        fields["Name"] = name;
        fields["Position"] = {x, 0, z};
        return fields;
    }

    // Loads and starts a run on the track; the slime runs forward in the lane x.
    RunGameControl* StartTrack(nlohmann::json objects, nlohmann::json units = nlohmann::json::array(), float x = 0, int levelIndex = 0) {
        objects.push_back(Object("End", "End", 0, kEndZ));
        objects.push_back(Object("RewardArea", "RewardArea", 0, kEndZ + 5));
        track_ = {{"Length", 150}, {"Units", std::move(units)}, {"Objects", std::move(objects)}};
        EXPECT_EQ(TrackTemplates::Validate(track_), "");
        engine->resources().RegisterTemplate(std::string(RunGameControl::TrackPrefix) + kTrack,
                                             [this](eng::GameObject& root) { TrackTemplates::Build(root, track_, kTrack); });
        RunGameControl* control = StartRun(levelIndex);
        if (!control || !Move()) return control;
        if (control->Doors.empty()) {
            // As the controller does after loading a track.
            for (Door* d : control->Map->gameObject()->GetComponentsInChildren<Door>(true)) control->Doors.emplace_back(d);
            for (const auto& d : control->Doors) d->CheckNearDoor();
        }
        Move()->m_AutoMoveForward = true;
        Lane(x);
        return control;
    }
    void Lane(float x) {
        Move()->m_XPos = x;
        Move()->m_TargetPosition = x;
    }
    // seconds of game time (the runner fixture's Run() is its model)
    void Wait(double seconds) { PlaySceneTest::Run(seconds); }
    // Frames until the slime has passed z (at most seconds of game time); whether it did.
    bool RunPast(float z, double seconds = 10) {
        return RunUntilDone([&] { return RunnerPos().z > z; }, seconds);
    }
    template <class T = eng::Component>
    T* Find(const char* name) const {
        eng::Transform* t = RunGameControl::Inst->Map->Find(std::string("Objects/") + name);
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }

private:
    nlohmann::json track_;
};

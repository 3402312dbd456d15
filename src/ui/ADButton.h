#pragma once
#include "core/EvtDispatcher.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <functional>
#include <string>

namespace eng {
class Button;
class GameObject;
}  // namespace eng

// A rewarded-video button: pressable, with its "Active" look, while a video is ready, and greyed
// out with its "UnActive" look while none is. It follows the ad bridge's availability reports.
class ADButton : public eng::Component {
public:
    eng::Ref<eng::Button> Btn;
    eng::Ref<eng::GameObject> Active;
    eng::Ref<eng::GameObject> UnActive;

    void CheckState();
    // Shows a video for the placement evtName (lowercased) and hands cb whether it was watched to
    // the end. The button stays off until the bridge reports availability again.
    void ShowRewardAD(const std::string& evtName, std::function<void(bool)> cb);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnStateChange(EvtArgs args);

    bool subscribed_ = false;
};

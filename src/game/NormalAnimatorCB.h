#pragma once
#include "engine/AnimationEventReceiver.h"
#include "engine/Component.h"
#include "engine/Signal.h"

#include <string>
#include <string_view>

// Animation events of objects that are not characters, raised as signals the scene binds to.
class NormalAnimatorCB : public eng::Component, public eng::AnimationEventReceiver {
public:
    eng::Signal<const std::string&> OnStartEvt;
    eng::Signal<const std::string&> OnEndEvt;
    eng::Signal<const std::string&> OnCustomEventEvt;

    void OnStart(const std::string& key) { OnStartEvt.Invoke(key); }
    void OnEnd(const std::string& key) { OnEndEvt.Invoke(key); }
    void CustomEvent(const std::string& key) { OnCustomEventEvt.Invoke(key); }
    void OnAttack(const std::string& /*key*/) {}

    // By operation name: "OnStart", "OnAttack", "OnEnd", "CustomEvent".
    bool OnAnimationEvent(std::string_view function, const std::string& key) override;
};

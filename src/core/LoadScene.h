#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

#include <string_view>

// The component of the intermediate scene "LoadScene" of the masked switch: at its first frame it
// waits kWait s, loads GameSupport::SceneName and fades the mask out over kFade s.
class LoadScene : public eng::Component {
public:
    static constexpr std::string_view kSceneName{"LoadScene"};
    static constexpr float kWait = 0.5f;
    static constexpr float kFade = 0.5f;

protected:
    void Start() override;

private:
    eng::Routine ILoad();
};

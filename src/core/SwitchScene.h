#pragma once
#include "engine/Component.h"

// The runner test entry, placed in a test scene: at its first frame it sets DataContral::TestLv
// to SelectLv and loads the boot scene, which then boots straight into the runner.
class SwitchScene : public eng::Component {
public:
    int SelectLv = 1;

protected:
    void Start() override;
};

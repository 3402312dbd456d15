/*
 * Passes the test level through the static DataContral::TestLv, which must be set before the boot
 * scene loads.
 */
#include "core/SwitchScene.h"

#include "engine/Engine.h"
#include "model/DataContral.h"

void SwitchScene::Start() {
    DataContral::TestLv = SelectLv;
    eng::Engine::Get().LoadScene("S0");
}

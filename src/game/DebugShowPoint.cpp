/*
 * Picks points at random in a square centred on the object's position, from the engine's shared
 * random source.
 */
#include "game/DebugShowPoint.h"

#include "engine/Engine.h"
#include "engine/Transform.h"

glm::vec3 DebugShowPoint::RandomPosXY() const {
    eng::Random& r = eng::Engine::Get().random();
    // Separate statements fix the order of the draws; inside one call's arguments it would be
    // unspecified.
    const float x = r.Range(-W, W);
    const float y = r.Range(-W, W);
    return Pos() + glm::vec3(x, y, 0.0f);
}

glm::vec3 DebugShowPoint::RandomPosXZ() const {
    eng::Random& r = eng::Engine::Get().random();
    const float x = r.Range(-W, W);
    const float z = r.Range(-W, W);
    return Pos() + glm::vec3(x, 0.0f, z);
}

glm::vec3 DebugShowPoint::Pos() const { return transform()->position(); }

/*
 * Sets a unit up at the mouth and computes the two points that bend its flight. It only places the
 * unit and returns the path; moving it along is the caller's job.
 */
#include "game/UnitShot.h"

#include "core/ToolManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/BaseBoss.h"
#include "game/BaseUnit.h"

#include <cmath>

#include <glm/geometric.hpp>

std::array<glm::vec3, 2> UnitShot::Launch(BaseUnit& unit, eng::Transform* pool, const glm::vec3& mouth, BaseBoss* boss) {
    eng::Transform* t = unit.transform();
    eng::Random& r = eng::Engine::Get().random();
    unit.gameObject()->SetActive(true);
    t->SetParent(pool);
    t->set_localScale(glm::vec3(0.001f));
    // Position and rotation are set after the parent change, so the pool's own transform does not
    // shift the starting pose.
    t->set_position(mouth);
    t->set_rotation(eng::Transform::Euler({r.Range(0.0f, 360.0f), r.Range(0.0f, 360.0f), r.Range(0.0f, 360.0f)}));

    // Each call to the boss's attack position picks a new spot: the lifted point aims at one, the
    // landing at another.
    auto aim = [&] { return boss ? boss->AttackPos() : mouth + glm::vec3(0.0f, 0.0f, BaseBoss::AttackLine); };
    const glm::vec3 target = aim();
    // The sideways and upward spread is 5% of the distance: a target 40 away gives 2.
    const float a = glm::distance(mouth, target) * 0.05f;
    const glm::vec3 o = ToolManager::GetRandomPos_XY(a, a);
    const float along = r.Range(0.6f, 0.8f);
    // The point lies 60 to 80% of the way along; taking the absolute y keeps it from dropping
    // below the straight line.
    const glm::vec3 p1 = mouth + (target - mouth) * along + glm::vec3(o.x, std::abs(o.y), o.z);
    return {p1, aim()};
}

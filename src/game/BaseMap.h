#pragma once
#include "engine/Component.h"

#include <glm/vec3.hpp>

// The root of a map: where the slime starts and how many units there are to eat. The game
// controller calls Init at scene start and StartGame at game start; variants add set pieces.
class BaseMap : public eng::Component {
public:
    glm::vec3 PlayerPos{0};
    int AllUnitNum = 0;  // food units that enter the slime's stock when eaten, counted by the baker

    BaseMap() = default;
    BaseMap(const BaseMap&) = default;

    virtual void Init() {}
    virtual void StartGame() {}

    // Authoring: AllUnitNum = the active food units in the map's hierarchy (the root included).
    // A slot box is eaten but never enters the stock, so it is not counted: counting it would
    // leave the map impossible to empty.
    void ChackNum();
    // Authoring: logs "HideUnitNum:" and the number of inactive objects in the hierarchy.
    int ChackHideNum() const;

    void OnDestroy() override { OnMapDestroy(); }

protected:
    virtual void OnMapDestroy() {}
};

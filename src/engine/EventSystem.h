#pragma once
#include "engine/Component.h"
#include "engine/GraphicRaycaster.h"
#include "engine/PointerHandler.h"
#include "engine/Ref.h"

#include <glm/glm.hpp>

#include <vector>

namespace eng {

class Camera;

// Turns the pointer of eng::Input into GUI events, once per frame in its Update. It raycasts the
// pointer against the raycast targets of every canvas with a GraphicRaycaster, front to back
// (higher sorting order first, then what is drawn later); the front one is the hit and nothing
// behind it is. Enter and exit go to the objects the pointer comes over or leaves; down to the
// first object from the hit upwards that takes it; up to that object; click to it when the
// pointer also comes up over it (a drag by another object, a scroll view, cancels the click; so
// does hiding the pressed object).
// Only the event system enabled last works.
class EventSystem : public Component {
public:
    static EventSystem* current();

    // Pixels a pointer must move before a drag begins.
    float pixelDragThreshold = 10.0f;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* object) { selected_ = object; }
    // Whether the pointer is over a raycast target (as of this frame's pass).
    bool IsPointerOverGameObject() const { return enter_.get() != nullptr; }
    GameObject* hoveredObject() const { return enter_.get(); }
    // The object holding the press, while the pointer is down.
    GameObject* pressedObject() const { return press_.get(); }
    // The front raycast target under a screen point, with the camera of its canvas; null if none.
    GameObject* Raycast(glm::vec2 screen, const Camera** camera = nullptr);

    void Update() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    PointerEventData MakeData() const;
    void UpdateHover(GameObject* over);
    void Press(GameObject* over);
    void Drag();
    void Release(GameObject* over);

    Ref<GameObject> enter_, press_, drag_, selected_;
    Ref<const Camera> enterCamera_, pressCamera_;
    std::vector<Ref<GameObject>> hovered_;
    std::vector<GraphicRaycaster::Hit> hits_;
    glm::vec2 position_{0.0f}, lastPosition_{0.0f}, delta_{0.0f}, pressPosition_{0.0f};
    bool pressing_ = false;
    bool dragging_ = false;
    bool eligibleForClick_ = false;
    bool useDragThreshold_ = true;
};

}  // namespace eng

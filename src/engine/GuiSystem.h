#pragma once
#include "engine/System.h"

#include <vector>

namespace eng {

class Canvas;
class EventSystem;
class GraphicRaycaster;

// The GUI's registry in the current engine: the live canvases in the order they came (the order
// the renderer keeps for equal sorting orders), the live raycasters and the event systems.
class GuiSystem : public System {
public:
    static GuiSystem& Get();
    // Null when the current engine has none yet (or there is no engine).
    static GuiSystem* Find();

    void Add(Canvas* canvas);
    void Remove(Canvas* canvas);
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    // Position among the live canvases, -1 when not live.
    int IndexOf(const Canvas* canvas) const;

    void Add(GraphicRaycaster* raycaster);
    void Remove(GraphicRaycaster* raycaster);
    const std::vector<GraphicRaycaster*>& raycasters() const { return raycasters_; }

    void Add(EventSystem* eventSystem);
    void Remove(EventSystem* eventSystem);
    // The event system enabled last.
    EventSystem* eventSystem() const { return eventSystems_.empty() ? nullptr : eventSystems_.back(); }

private:
    std::vector<Canvas*> canvases_;
    std::vector<GraphicRaycaster*> raycasters_;
    std::vector<EventSystem*> eventSystems_;
};

}  // namespace eng

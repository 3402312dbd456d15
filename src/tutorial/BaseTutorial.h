#pragma once

class TutorialPanel;

// One step of a tutorial sequence, played by the overlay that owns it: the overlay starts it,
// polls IsFinish every frame, then ends it and starts the next.
class BaseTutorial {
public:
    explicit BaseTutorial(TutorialPanel* owner) : panel(owner) {}
    virtual ~BaseTutorial() = default;
    BaseTutorial(const BaseTutorial&) = delete;
    BaseTutorial& operator=(const BaseTutorial&) = delete;

    TutorialPanel* panel;
    bool isFinish = false;

    virtual bool IsFinish() const { return isFinish; }
    virtual void Start() {}
    virtual void End() {}
};

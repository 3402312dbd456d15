#pragma once
#include "engine/Color.h"
#include "run/BaseTrap.h"

#include <string>

namespace eng {
class Image;
class Text;
}  // namespace eng

// A door across part of the track that changes the runner's size level by Value. Doors at the
// same z form a pair of which only one can be taken.
class Door : public BaseTrap {
public:
    static constexpr float MoveX = 1.76f;  // a moving door sweeps -MoveX..MoveX
    static constexpr float PairDistance = 0.5f;

    BaseDoorType DoorType = BaseDoorType::Level;
    int Value = 0;
    bool IsMove = false;
    float MoveTime = 3;
    bool IsAD = false;
    float InitZ = 0;
    eng::Ref<eng::Text> Num;
    eng::Ref<eng::Text> Name;
    eng::Ref<eng::Image> DoorColor;
    eng::Ref<Door> NearDoor;
    eng::Color Green{10 / 255.0f, 1.0f, 0.0f, 1.0f};
    eng::Color Red{1.0f, 11 / 255.0f, 0.0f, 1.0f};

    Door() { ItemType = TriggerType::Door; }
    Door(const Door&) = default;

    static std::string TypeName(BaseDoorType type);
    // "+3" for gains, "-2" for losses and "-0" for a door that changes nothing.
    static std::string ValueText(int value);

    void Awake() override;
    void Start() override;
    virtual void RefreshUI();
    // Pairs this door with the other door of the track standing at its z.
    void CheckNearDoor();
    void Trigger() override;
    void Reward();
    void Hide() override;

    bool Taken() const { return taken_; }

private:
    bool taken_ = false;  // this door or its partner was taken
};

#pragma once
#include "core/EvtDispatcher.h"
#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Ref.h"
#include "game/BaseUnitType.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace eng {
class Collider;
class MeshRenderer;
}  // namespace eng

// An edible object of a map. Its worth is fixed when it wakes (the current level's unit
// experience at its size level); its outline and see-through looks are wanted at any time and
// applied by the frame hub's free-update scheduler, so a crowd of units costs one look change per
// unit per pass at most. Eating it takes it off the scheduler, turns its physics off and puts its
// own material back at once.
class BaseUnit : public eng::Component {
public:
    std::string Name;
    float BoundBoxSize = 0;  // diagonal of the mesh bounds in world scale; sizes spat units
    int SizeLV = 1;          // a slime of at least this level eats it
    bool IsCollision = true; // the mesh collider is solid (else a trigger)
    bool IsStand = false;    // the body is kinematic (else it falls and can be pushed)
    BaseUnitType UnitType = BaseUnitType::Food;
    bool IsSelect = false, SelectState = false;  // outline shown, outline wanted
    std::shared_ptr<eng::Material> InitMat;
    eng::Ref<eng::MeshRenderer> Renderer;
    float exp = 0;
    bool HasCB = false;  // registered with the free-update scheduler (never twice)
    glm::vec3 InitScale{1};
    std::vector<eng::Ref<eng::Collider>> Colliders;
    bool IsShow = true, ShowState = true;  // own look shown, own look wanted

    BaseUnit() = default;
    BaseUnit(const BaseUnit&) = default;

    // The unit experience of the current level at size level lv; 0 without a current level.
    virtual float GetEXP(int lv);
    virtual void SetSelectMat(bool isSelect);
    virtual void SetShowMat(bool isShow);

    glm::vec3 Pos() const;
    float EXP() const { return exp; }

    void SetSelectState(bool state);
    void Hide();
    void Show();
    // Off the free-update scheduler for good: pending look changes are dropped.
    void Eat();
    // No more contacts, the body frozen, a fixed joint let go.
    void CloseCollider();
    void ResetMat();
    void ResetScale();
    // A trail behind the flying unit (one per unit: a second call sets the same trail again).
    void AddTrail(float size);
    // Recomputes exp from SizeLV.
    void Init();

    // Authoring operations, run by the map baker on a unit built headless.
    void GetName();
    // Logs the name (there is no clipboard to put it on).
    void CopyName();
    // Unit layer; a convex mesh collider of the rendered mesh when there is no collider; a body.
    void AddCollider();
    // Body mass from the sampled volume of the mesh collider, times 10000.
    void GetMass(int sampleCount);
    void GetBound();
    // Enables a disabled mesh collider and disables every box collider of the unit.
    void Custom();
    void ChangeIsCollision();
    void ChangeIsStand();

    void Awake() override;
    void OnDestroy() override;

private:
    void Register();
    void FreeUpdate();
    EvtListener FreeUpdateListener();
};

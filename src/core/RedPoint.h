#pragma once
#include "core/RedPointNode.h"
#include "core/TaggedCallback.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {
class GameObject;
class Text;
}

// The badge on a button: bound to a node of the badge tree, its first child (the icon) is shown
// while the node's count is above 0, and the count can be shown as a label on the icon.
class RedPoint : public eng::Component {
public:
    using StateListener = TaggedCallback<bool>;

    RedPoint() = default;
    // Copies the scene settings only: a copy is bound when it wakes.
    RedPoint(const RedPoint& other);

    void Awake() override;
    void OnDestroy() override;

    // Binds to the node, leaving the one bound before, and shows its count at once.
    void InitRedPoint(std::string_view name);
    // Unbinds and binds again (after a tree reset, for instance).
    void RefreshRedPoint(std::string_view name);
    // Adds a lit-state listener; when the widget is bound it hears the current state at once.
    void AddStateChangeEvt(StateListener listener);
    void RemoveStateChangeEvt(const StateListener& listener);

    bool State() const { return state; }
    const std::string& PointNodeName() const { return pointNodeName; }
    eng::GameObject* Icon() const { return icon.get(); }
    // The "Num" child of the icon, shown only with ShowNum.
    eng::GameObject* Value() const { return value.get(); }
    // What the count label shows: the count, or "99+" from 100.
    const std::string& ValueText() const { return valueText; }

    // Set in the scene.
    bool ShowNum = false;
    std::string InputNodeName;

private:
    RedPointNode::CallBack CountCallBack();
    void OnCountChange(int count);

    bool state = false;
    std::string pointNodeName;
    eng::Ref<eng::GameObject> icon;
    eng::Ref<eng::GameObject> value;
    eng::Ref<eng::Text> label;  // the text on value, if it has one
    std::string valueText;
    std::vector<StateListener> OnStateChangeEvt;
};

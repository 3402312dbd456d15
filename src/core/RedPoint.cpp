/*
 * Shows one tree node's count as a badge and passes the lit state on to listeners. Awake finds the
 * icon and label under the object, then InitRedPoint registers a callback with the tree; from then
 * on each count change arrives in OnCountChange, which redraws and notifies. The callback captures
 * this widget, so it has to be taken off the tree before the widget goes.
 */
#include "core/RedPoint.h"

#include "core/GameExtension.h"
#include "core/RedPointTree.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

#include <string>

RedPoint::RedPoint(const RedPoint& other)
    : eng::Component(other), ShowNum(other.ShowNum), InputNodeName(other.InputNodeName) {}

void RedPoint::Awake() {
    eng::Transform* t = transform();
    if (t->childCount() > 0) {
        icon = t->GetChild(0)->gameObject();
        if (eng::Transform* num = t->GetChild(0)->Find("Num")) {
            value = num->gameObject();
            label = value->GetComponent<eng::Text>();
        }
    }
    if (value) GameExtension::SetActiveBetter(value.get(), ShowNum);
    if (InputNodeName.empty()) {
        gameObject()->SetActive(false);
        return;
    }
    InitRedPoint(InputNodeName);
}

void RedPoint::OnDestroy() {
    if (!pointNodeName.empty()) RedPointTree::Inst().RemoveCallBack(pointNodeName, CountCallBack());
    OnStateChangeEvt.clear();
}

// Builds an equal callback on every call: owner and tag identify it, so removal works without
// keeping the one that was added.
RedPointNode::CallBack RedPoint::CountCallBack() {
    return RedPointNode::CallBack(this, 0, [this](int count) { OnCountChange(count); });
}

void RedPoint::InitRedPoint(std::string_view name) {
    RedPointTree& tree = RedPointTree::Inst();
    if (!pointNodeName.empty()) tree.RemoveCallBack(pointNodeName, CountCallBack());
    pointNodeName = std::string(name);
    tree.AddCallBack(pointNodeName, CountCallBack());
    // Registering does not report the current count, so it is fetched and shown here.
    OnCountChange(tree.GetRedPointCnt(pointNodeName));
}

void RedPoint::RefreshRedPoint(std::string_view name) { InitRedPoint(name); }

void RedPoint::AddStateChangeEvt(StateListener listener) {
    const StateListener now = listener;
    OnStateChangeEvt.push_back(std::move(listener));
    if (!pointNodeName.empty()) now(state);
}

void RedPoint::RemoveStateChangeEvt(const StateListener& listener) {
    std::erase(OnStateChangeEvt, listener);
}

void RedPoint::OnCountChange(int count) {
    state = count > 0;
    GameExtension::SetActiveBetter(icon.get(), state);
    if (ShowNum) {
        valueText = count >= 100 ? "99+" : std::to_string(count);
        if (label) label->set_text(valueText);
    }
    StateListener::CallAll(OnStateChangeEvt, state, pointNodeName);
}

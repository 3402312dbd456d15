#pragma once
#include "config/AttributeTypeData.h"
#include "config/ConfigEnums.h"
#include "core/EvtDispatcher.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng {
class Text;
}

// An attribute's name (its own text) and the current world's total of it ("Value"), kept up to
// date while the total changes.
class AttributeUI : public eng::Component {
public:
    AttributeUI() = default;
    explicit AttributeUI(AttributeType attribute) : Attribute(attribute) {}
    AttributeUI(const AttributeUI& other) : eng::Component(other), Attribute(other.Attribute) {}

    AttributeType Attribute = AttributeType::InitLevel;
    eng::Ref<eng::Text> Name;
    eng::Ref<eng::Text> Value;
    AttributeTypeData Data;

    void Refresh();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnAttributeRefresh(EvtArgs args);

    bool subscribed_ = false;
};

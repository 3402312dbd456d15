#pragma once
#include "config/AttributeTypeData.h"
#include "config/ConfigEnums.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace eng {
class Image;
class Text;
}  // namespace eng

// One attribute line of a bonus list: its name in its own text, a value the screen hands it in
// "Value" ("+25%" for a fraction, "+3" otherwise) and, when the line has an "Icon", the
// attribute's picture.
class BaseAttributeItem : public eng::Component {
public:
    BaseAttributeItem() = default;
    explicit BaseAttributeItem(AttributeType attribute) : Attribute(attribute) {}
    BaseAttributeItem(const BaseAttributeItem& other) : eng::Component(other), Attribute(other.Attribute) {}

    AttributeType Attribute = AttributeType::InitLevel;
    eng::Ref<eng::Text> Name;
    eng::Ref<eng::Text> Value;
    AttributeTypeData Data;
    eng::Ref<eng::Image> IconImg;

    void RefreshValue(float value);

    // The attribute's row of the current world's upgrades (logged and empty when there is none).
    static AttributeTypeData FindData(AttributeType attribute);
    // "25%" for a fraction (0.25), the compact number with up to two decimals otherwise.
    static std::string ValueText(const AttributeTypeData& data, float value);

    void Awake() override;

private:
    // Finds the parts and the attribute's row once: at wake-up, or at the first value when the
    // line is handed one while still hidden.
    void SetUp();

    bool isSetUp_ = false;
};

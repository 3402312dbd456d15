/*
 * Fills one attribute line and supplies the lookup and number format that AttributeUI shares.
 * SetUp finds the texts, the data row and the icon; RefreshValue runs it first and then writes the
 * value with a plus sign. FindData and ValueText are static and keep no state, so they work
 * without a line.
 */
#include "ui/BaseAttributeItem.h"

#include "core/GameExtension.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/WidgetLookup.h"
#include "model/DataContral.h"
#include "model/EvolveModel.h"

#include <string>

AttributeTypeData BaseAttributeItem::FindData(AttributeType attribute) {
    const EvolveModel* evolve = DataContral::EvolveSystem();
    if (const AttributeTypeData* row = evolve ? evolve->GetAttributeData(attribute) : nullptr) return *row;
    eng::Log::Error("no attribute data for {} ({})", static_cast<int>(attribute),
                    evolve ? "not in the table" : "no world loaded");
    // An empty row lets callers go on with a default name and format instead of testing for null.
    return {};
}

std::string BaseAttributeItem::ValueText(const AttributeTypeData& data, float value) {
    // A scale attribute is stored as a fraction, so 0.25 is multiplied to 25 before the percent
    // sign is added.
    if (data.IsScale) return std::to_string(GameExtension::NumRound(value * 100.0f)) + "%";
    return GameExtension::ToNumString(value, 2);
}

void BaseAttributeItem::Awake() { SetUp(); }

void BaseAttributeItem::SetUp() {
    if (isSetUp_) return;
    // Set before the lookups, so a part or row not found the first time is not searched for again.
    isSetUp_ = true;
    Name = gameObject()->GetComponent<eng::Text>();
    Value = eng::WidgetLookup::Find<eng::Text>(*transform(), "Value");
    Data = FindData(Attribute);
    if (eng::Text* name = Name.get()) name->set_text(Data.Name);
    if (eng::Transform* icon = transform()->Find("Icon")) IconImg = icon->gameObject()->GetComponent<eng::Image>();
    if (eng::Image* icon = IconImg.get()) {
        // A missing picture is logged by the lookup and the line keeps the one it was made with.
        if (auto sprite = eng::Resources::Load<eng::Sprite>("Icon/Attribute/" + std::string(EnumName(Attribute)))) {
            icon->set_sprite(std::move(sprite));
        }
    }
}

void BaseAttributeItem::RefreshValue(float value) {
    SetUp();
    if (eng::Text* text = Value.get()) text->set_text(std::string("+").append(ValueText(Data, value)));
}

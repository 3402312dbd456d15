/*
 * Shows one attribute's name and its current total. Awake looks up the texts and the attribute's
 * data row and subscribes to OnAttributeRefresh; Refresh then formats the total from EvolveModel
 * with that row, on enabling and on each matching event.
 */
#include "ui/AttributeUI.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/WidgetLookup.h"
#include "model/DataContral.h"
#include "model/EvolveModel.h"
#include "ui/BaseAttributeItem.h"

#include <variant>

void AttributeUI::Awake() {
    Name = gameObject()->GetComponent<eng::Text>();
    Value = eng::WidgetLookup::Find<eng::Text>(*transform(), "Value");
    Data = BaseAttributeItem::FindData(Attribute);
    if (eng::Text* name = Name.get()) name->set_text(Data.Name);
    EvtDispatcher::AddListener(Events::OnAttributeRefresh, EvtListener(this, &AttributeUI::OnAttributeRefresh));
    subscribed_ = true;
}

void AttributeUI::OnEnable() { Refresh(); }

void AttributeUI::OnDestroy() {
    if (subscribed_) EvtDispatcher::RemoveListener(Events::OnAttributeRefresh, EvtListener(this, &AttributeUI::OnAttributeRefresh));
    subscribed_ = false;
}

void AttributeUI::OnAttributeRefresh(EvtArgs args) {
    if (args.empty()) return;
    // An argument of another type gives null here and is ignored, as is a change of some other
    // attribute.
    const AttributeType* type = std::get_if<AttributeType>(&args[0]);
    if (type && *type == Attribute) Refresh();
}

void AttributeUI::Refresh() {
    const EvolveModel* evolve = DataContral::EvolveSystem();
    eng::Text* text = Value.get();
    // With no world loaded the old text stays.
    if (!evolve || !text) return;
    text->set_text(BaseAttributeItem::ValueText(Data, evolve->GetAttribute(Attribute)));
}

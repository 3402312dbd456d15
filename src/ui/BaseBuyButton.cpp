/*
 * Keeps a priced button in step with the current world's currency. Setting the price or the extra
 * condition, and a change event for the button's own currency, all lead to Refresh, which rewrites
 * the price text and decides whether the button can be pressed. A click goes to Pay, which charges
 * the price through the world model.
 */
#include "ui/BaseBuyButton.h"

#include "core/GameExtension.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/WidgetLookup.h"
#include "model/DataContral.h"
#include "model/EvtArgRead.h"

void BaseBuyButton::Awake() {
    Btn = gameObject()->GetComponent<eng::Button>();
    if (!Btn) eng::Log::Error("BaseBuyButton on '{}' has no button", gameObject()->name());
    NumTmp = eng::WidgetLookup::Find<eng::Text>(*transform(), "Num");
    EvtDispatcher::AddListener(Events::OnCurrencyChange, EvtListener(this, &BaseBuyButton::OnCurrencyChange));
    if (Btn) clickId_ = Btn->onClick.AddListener([this] { Pay(); });
    // A price set while the button was still hidden has had nothing to show on until now.
    Refresh();
}

void BaseBuyButton::OnDestroy() {
    EvtDispatcher::RemoveListener(Events::OnCurrencyChange, EvtListener(this, &BaseBuyButton::OnCurrencyChange));
    if (eng::Button* b = Btn.get()) b->onClick.RemoveListener(clickId_);
    clickId_ = 0;
    CustomState = nullptr;
}

void BaseBuyButton::SetConsoume(CurrencyType type, float num) {
    currencyType = type;
    Num = num;
    Refresh();
}

void BaseBuyButton::AddCustomState(std::function<bool()> func) {
    CustomState = std::move(func);
    Refresh();
}

void BaseBuyButton::Refresh() {
    if (eng::Text* text = NumTmp.get()) text->set_text(GameExtension::ToNumString(Num, 0));
    eng::Button* button = Btn.get();
    if (!button) return;
    const WorldModel* world = DataContral::CurrentWorld();
    // No current world counts as unable to pay. The extra condition runs only after the price test
    // has passed, so it can narrow the result but not widen it.
    bool can = world && world->IsCurrencyEnough(currencyType, Num);
    if (can && CustomState) can = CustomState();
    button->set_interactable(can);
}

void BaseBuyButton::OnCurrencyChange(EvtArgs args) {
    if (EvtArgRead::Currency(args, 0) == currencyType) Refresh();
}

void BaseBuyButton::Pay() {
    // The price goes in negated: a price of 50 is passed as -50.
    if (WorldModel* world = DataContral::CurrentWorld()) world->SetCurrency(currencyType, -Num);
}

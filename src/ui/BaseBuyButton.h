#pragma once
#include "config/ConfigEnums.h"
#include "core/EvtDispatcher.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

#include <functional>

namespace eng {
class Button;
class Text;
}  // namespace eng

// A button with a price: it shows the price in "Num", can be pressed only while the current
// world holds enough of the currency (and an extra condition, if one is set, holds), and takes
// the price when clicked. The screen's own click handler does the purchase itself.
class BaseBuyButton : public eng::Component {
public:
    BaseBuyButton() = default;
    // The copy keeps the price, not the condition: that belongs to whoever set it.
    BaseBuyButton(const BaseBuyButton& other)
        : eng::Component(other), currencyType(other.currencyType), Num(other.Num) {}

    CurrencyType currencyType = CurrencyType::Coin;
    float Num = 0.0f;  // the price
    eng::Ref<eng::Text> NumTmp;
    eng::Ref<eng::Button> Btn;
    std::function<bool()> CustomState;

    void SetConsoume(CurrencyType type, float num);
    void AddCustomState(std::function<bool()> func);
    void Refresh();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnCurrencyChange(EvtArgs args);
    void Pay();

    eng::Signal<>::Id clickId_ = 0;
};

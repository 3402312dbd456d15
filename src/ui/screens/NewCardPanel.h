#pragma once
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "ui/PopupPanel.h"

#include <string_view>

namespace eng {
class Button;
class Transform;
}  // namespace eng
class CardItem;

// The result of a card opening: the piece won, framed in its grade's colour, with its slot icon
// and the card count. Closing it hands back to the draw screen, which goes on with the set.
class NewCardPanel : public PopupPanel {
public:
    static constexpr std::string_view kTypeName{"NewCardPanel"};
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr std::string_view kSound{"许多弹窗"};

    eng::Ref<eng::Transform> RootTra;      // "Root"
    eng::Ref<eng::Transform> TitleTra;     // "Root/Title"
    eng::Ref<eng::Transform> ListTra;      // "Root/List"
    eng::Ref<eng::Button> CloseBtn;        // "Root/Close"
    eng::Ref<eng::Transform> EquipItemTra; // "Root/List/EquipItem": the hidden entry copied per piece
    eng::Ref<CardItem> CurrentCardItem;    // the card just opened

    void Init() override;
    // Shows the piece of card with its card count.
    void AddEquipItem(CardItem* card);
    void CloseBtnCB() override;
    void Close() override;

private:
    eng::Signal<>::Id closeClick_ = 0;
};

/*
 * Binds the side-game list to its widgets and gives the entry on the list's first child the runner
 * model to show. Init() finds the widgets and subscribes the close button, whose handler asks
 * UIRoot to close the panel by type. Close() takes that listener off again before the base class
 * closes.
 */
#include "ui/screens/MiniGamePanel.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/WidgetLookup.h"
#include "model/DataContral.h"
#include "model/RunGameModel.h"
#include "ui/MiniGameItem.h"
#include "ui/UIRoot.h"
#include "ui/screens/ScreenTemplates.h"

void MiniGamePanel::Init() {
    PopupPanel::Init();
    using eng::WidgetLookup;
    const eng::Transform& t = *transform();
    RootImg = WidgetLookup::Find<eng::Image>(t, "Root");
    IconImg = WidgetLookup::Find<eng::Image>(t, "Root/Icon");
    CloseBtn = WidgetLookup::Find<eng::Button>(t, "Root/Close");
    MiniGameItemImg = WidgetLookup::Find<eng::Image>(t, "Root/List/MiniGameItem");
    ListTra = WidgetLookup::Find<eng::RectTransform>(t, "Root/List");
    Text_TitleTmp = WidgetLookup::Find<eng::Text>(t, "Root/Image/Text_Title");
    if (CloseBtn) closeClick_ = CloseBtn->onClick.AddListener([this] { CloseBtnCB(); });
    // The close button is already wired at this point, so a panel whose list is missing or empty
    // logs the error and can still be closed; Item then stays null.
    if (!ListTra || ListTra->childCount() == 0) {
        eng::Log::Error("MiniGamePanel: the list has no entry");
        return;
    }
    Item = ScreenTemplates::Widget<MiniGameItem>(*ListTra->GetChild(0)->gameObject());
    Item->Init(DataContral::RunGame());
}

void MiniGamePanel::Close() {
    if (CloseBtn) CloseBtn->onClick.RemoveListener(closeClick_);
    CloseBtn = nullptr;
    PopupPanel::Close();
}

void MiniGamePanel::CloseBtnCB() {
    if (UIRoot::Inst) UIRoot::Inst->Close<MiniGamePanel>(true);
}

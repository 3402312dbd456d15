/*
 * Fills the daily-task screen from its layout. Init gathers the row widgets under "Root", gives
 * them badges and binds each to the task with the same index. The main screen's currency bar is
 * raised in Init and lowered in Close, so the two calls belong together. The close button goes
 * through CloseBtnCB, which refuses while a row waits for its video and otherwise asks UIRoot to
 * close the panel.
 */
#include "ui/screens/DayTaskPanel.h"

#include "core/GameExtension.h"
#include "core/RedPoint.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/WidgetLookup.h"
#include "model/DataContral.h"
#include "model/DayTaskItemModel.h"
#include "model/DayTaskModel.h"
#include "ui/DayTaskItem.h"
#include "ui/UIRoot.h"
#include "ui/screens/MainPanel.h"
#include "ui/screens/ScreenTemplates.h"

#include <string>

namespace {

constexpr std::string_view kDayTaskRowName{"DayTaskItem"};

// The row's badge, bound to its task's node. The node is made inactive in the layout so that the
// badge wakes with its name set.
void BindRowBadge(eng::Transform& row, int index) {
    eng::Transform* node = eng::WidgetLookup::Find(row, "RedPoint");
    // A node that already has its badge is left alone, so a second binding adds no second
    // RedPoint.
    if (!node || node->gameObject()->GetComponent<RedPoint>()) return;
    eng::GameObject* go = node->gameObject();
    go->SetActive(false);
    go->AddComponent<RedPoint>()->InputNodeName = DayTaskItemModel::NodeName(index);
    go->SetActive(true);
}

}  // namespace

void DayTaskPanel::Init() {
    PopupPanel::Init();
    if (MainPanel* main = UIRoot::Inst ? UIRoot::Inst->Get<MainPanel>() : nullptr) main->ShowCurrency();
    const eng::Transform& self = *transform();
    DayTaskItemImg = eng::WidgetLookup::Find<eng::Image>(self, "Root/DayTaskItem");
    RootImg = eng::WidgetLookup::Find<eng::Image>(self, "Root");
    CloseBtn = eng::WidgetLookup::Find<eng::Button>(self, "Root/Close");
    Text_TitleTmp = eng::WidgetLookup::Find<eng::Text>(self, "Root/Image/Text_Title");
    if (CloseBtn) closeClick_ = CloseBtn->onClick.AddListener([this] { CloseBtnCB(); });
    // Has to come before the loop, which takes a row's position in Items as its task index.
    CollectRows();

    const DayTaskModel* tasks = DataContral::DayTask();
    for (std::size_t i = 0; i < Items.size(); ++i) {
        DayTaskItem* row = Items[i].get();
        BindRowBadge(*row->transform(), static_cast<int>(i));
        if (const DayTaskItemModel* model = DayTaskItem::FindTask(tasks, static_cast<int>(i))) {
            row->Init(*model);
        } else {
            eng::Log::Error("DayTaskPanel: no daily task {} to show", i);
            // The row is hidden but stays in Items, so the others keep their numbers: with task 1
            // missing, row 2 still shows task 2.
            row->gameObject()->SetActive(false);
        }
    }
}

void DayTaskPanel::CollectRows() {
    Items.clear();
    if (!RootImg) return;
    eng::Transform* root = RootImg->transform();
    for (int i = 0; i < root->childCount(); ++i) {
        eng::Transform* child = root->GetChild(i);
        // A prefix match, so copies with a suffix after the name count as rows too, while other
        // children of "Root" are passed over.
        if (child->gameObject()->name().starts_with(kDayTaskRowName)) {
            Items.emplace_back(ScreenTemplates::Widget<DayTaskItem>(*child->gameObject()));
        }
    }
}

void DayTaskPanel::CloseBtnCB() {
    // A row waiting for its video keeps the screen: the answer pays into it.
    for (const auto& row : Items) {
        if (row && row->IsVideoPending()) return;
    }
    if (UIRoot::Inst) UIRoot::Inst->Close<DayTaskPanel>(true);
}

void DayTaskPanel::Close() {
    // The listener captures this, so it must not outlive the panel.
    if (CloseBtn) CloseBtn->onClick.RemoveListener(closeClick_);
    closeClick_ = 0;
    PopupPanel::Close();
    if (MainPanel* main = UIRoot::Inst ? UIRoot::Inst->Get<MainPanel>() : nullptr) main->HideCurrency();
}

#pragma once
#include "MainPanelFixture.h"

#include "core/RedPointTree.h"
#include "engine/AdSystem.h"
#include "engine/Canvas.h"
#include "model/DayTaskItemModel.h"
#include "model/DayTaskModel.h"
#include "ui/DayTaskItem.h"
#include "ui/screens/DayTaskPanel.h"

#include <string>
#include <vector>

// The main screen with the day's tasks set to known rows of the shipped table: task 0 "升级体型*次"
// (target 2, 300 coins) already finished, task 1 "完成*局游戏" (target 3, 500 coins) not begun,
// and the special task 2 "完成*局游戏" (target 8, 100 diamonds) at 1.
class DayTaskTest : public MainPanelTest {
public:
    void SetUp() override {
        MainPanelTest::SetUp();
        SetTasks({1, 5, 10}, {2, 0, 1});
    }

    static void SetTasks(std::vector<int> ids, std::vector<int> counts) {
        if (DataContral::Game) DataContral::Game->isNewDay = false;
        DayTaskInfo& info = World().Info->DayTaskInfo;
        info.TaskID = std::move(ids);
        info.TaskProgress = std::move(counts);
        info.TaskState.assign(info.TaskID.size(), false);
        World().DayTask->Init(info);
    }
    static DayTaskItemModel& Task(int i) { return *World().DayTask->Items[static_cast<std::size_t>(i)]; }
    static float Diamonds() { return World().GetCurrency(CurrencyType::Diamond); }
    static void SetSpecialVideos(int n) { DataContral::playerData->EventNum[std::string(DayTaskItem::kSpecialEvent)] = n; }
    static int SpecialVideos() { return DataContral::playerData->EventNum[std::string(DayTaskItem::kSpecialEvent)]; }

    DayTaskPanel* OpenTasks() {
        main = Open();
        DayTaskPanel* panel = ui->Add<DayTaskPanel>();
        EXPECT_NE(panel, nullptr);
        EXPECT_EQ(panel ? panel->Items.size() : 0u, 3u);
        Run(0.7);  // the pop-in settles before a finger reaches for the rows
        return panel;
    }
    static std::string RowText(const DayTaskPanel* panel, int row, const std::string& path) {
        const eng::Transform* t = eng::WidgetLookup::Find(*panel->Items[static_cast<std::size_t>(row)]->transform(), path);
        const auto* text = t ? t->gameObject()->GetComponentInChildren<eng::Text>(true) : nullptr;
        return text ? text->text() : "<no text at " + path + ">";
    }
    static bool RowShows(const DayTaskPanel* panel, int row, const std::string& path) {
        const eng::Transform* t = eng::WidgetLookup::Find(*panel->Items[static_cast<std::size_t>(row)]->transform(), path);
        return t && t->gameObject()->activeInHierarchy();
    }
    static eng::Component* RowPart(const DayTaskPanel* panel, int row, const std::string& path) {
        return eng::WidgetLookup::Find(*panel->Items[static_cast<std::size_t>(row)]->transform(), path);
    }
    // A tap on the row's video button, then the whole video and its answer.
    void WatchRowVideo(const DayTaskPanel* panel, int row, const std::string& path = "ADButton") {
        RunReal(SdkTest::TestSettings().loadDelay + 0.1);
        Click(RowPart(panel, row, path));
        WatchVideo();
    }
    int CurrencyOrder() const { return main->CurrencyTra->gameObject()->GetComponent<eng::Canvas>()->sortingOrder(); }

    MainPanel* main = nullptr;
};

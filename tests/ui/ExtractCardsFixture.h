#pragma once
#include "MainPanelFixture.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/WidgetLookup.h"
#include "model/EquipItemModel.h"
#include "model/EquipModel.h"
#include "model/ITutorialQuery.h"
#include "model/ModelHooks.h"
#include "model/PlayerInfo.h"
#include "ui/BaseBuyButton.h"
#include "ui/BottomRoot.h"
#include "ui/CardItem.h"
#include "ui/screens/ExtractCardsPanel.h"
#include "ui/screens/NewCardPanel.h"

#include <string>

// The main screen with its bottom bar over the shipped layouts, and helpers for the card draw:
// the equipment model of the world, diamonds, and the screen's parts by path.
class CardsTest : public MainPanelTest {
public:
    // A tutorial sequence that shows while on is set.
    class TutorialShowing : public ITutorialQuery {
    public:
        bool on = true;
        bool IsShowingTutorial() const override { return on; }
    };

    void SetUp() override {
        MainPanelTest::SetUp();
        DataContral::playerData->ShowEquipTutorial = true;  // as a new save has it
    }
    void TearDown() override {
        ModelHooks::Tutorial = nullptr;
        MainPanelTest::TearDown();
    }

    static EquipModel& Equip() { return *World().Equip; }
    static float Diamonds() { return World().GetCurrency(CurrencyType::Diamond); }
    static void SetDiamonds(float n) { World().Info->Currency[1] = n; }
    static void Unlock() { DataContral::playerData->ShowEquipTutorial = false; }

    BottomRoot* Bar() {
        if (!main) {
            main = Open();
            Frames(1);  // laid out, as before any finger reaches it
        }
        return main ? main->Bottom.get() : nullptr;
    }
    // The card draw opened through the bar, its curtains over.
    ExtractCardsPanel* OpenCards() {
        Unlock();
        BottomRoot* bar = Bar();
        if (!bar) return nullptr;
        Click(bar->ShopBtn.get());
        Run(ExtractCardsPanel::kCurtainSeconds + 0.05);
        auto* cards = ui->Get<ExtractCardsPanel>();
        EXPECT_NE(cards, nullptr);
        return cards;
    }
    template <class T = eng::Transform>
    static T* At(const eng::Component* panel, const std::string& path) {
        return eng::WidgetLookup::Find<T>(*panel->transform(), path);
    }
    static bool Shown(const eng::Component* panel, const std::string& path) {
        const eng::Transform* t = At(panel, path);
        return t && t->gameObject()->activeInHierarchy();
    }
    static std::string TextOf(const eng::Component* panel, const std::string& path) {
        const auto* text = At<eng::Text>(panel, path);
        return text ? text->text() : "<no text at " + path + ">";
    }
    // The closed cards' positions in the model's set.
    static std::vector<int> Closed() {
        std::vector<int> out;
        const std::vector<int>& counts = Equip().CurrentCardNum();
        for (std::size_t i = 0; i < counts.size(); ++i) {
            if (counts[i] != 0) out.push_back(static_cast<int>(i));
        }
        return out;
    }
    static int TotalCards() {
        int n = 0;
        for (const auto& [id, piece] : Equip().EquipDictionary) n += piece->LV();
        return n;
    }

    MainPanel* main = nullptr;
};

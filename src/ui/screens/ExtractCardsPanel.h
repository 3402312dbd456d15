#pragma once
#include "core/EvtDispatcher.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "ui/BottomPanel.h"

#include <glm/vec3.hpp>

#include <string_view>
#include <utility>
#include <vector>

namespace eng {
class Button;
class Canvas;
class RectTransform;
class Text;
class Transform;
}  // namespace eng
class ADButton;
class BaseBuyButton;
class CardItem;
class EquipModel;

// The card draw, a bottom screen: the equipment model's current set of up to three face-down
// cards. Each opening costs diamonds (100, 150, 200 for the first, second and third of a set), a
// light runs over the closed cards, slows down and stops on the winner (weighted by grade), and
// the result panel shows what was won. The diamonds, the winner and its cards are settled the
// moment Open is pressed; the light and the counting only show it, so leaving the screen midway
// loses nothing. After the last card, a discard or the countdown, a new set is drawn behind the
// curtains.
class ExtractCardsPanel : public BottomPanel {
public:
    static constexpr std::string_view kTypeName{"ExtractCardsPanel"};
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr std::string_view kLightSound{"抽卡光效闪动播"};
    static constexpr std::string_view kFreeDiamondPlacement{"freediamond"};
    static constexpr float kCurtainSeconds = 1.0f;
    static constexpr int kLightRounds = 15;        // full rounds of the light before it lands
    static constexpr float kLightStart = 0.2f;     // first step's interval
    static constexpr float kLightMin = 0.05f;
    static constexpr float kLightMax = 0.3f;
    static constexpr int kSlowSteps = 5;           // steps left when the light starts slowing
    static constexpr float kLastCardPause = 0.5f;  // before a lone card's reward
    static constexpr float kRewardPause = 0.2f;    // after the counting, before the result panel

    eng::Ref<eng::Transform> Background_04Tra;  // "Background_04"
    eng::Ref<eng::Button> RefreshBtn;           // "Root/Btns/Refresh"
    eng::Ref<ADButton> FreeDiamondBtn;          // "Root/Btns/FreeDiamond"
    eng::Ref<eng::RectTransform> RootTra;       // "Root"
    eng::Ref<eng::Text> Text_TitleTmp;          // "Text_Title"
    eng::Ref<eng::Transform> LightTra;          // "Root/Light": a light per card slot
    eng::Ref<eng::Text> RefreshTimeTmp;         // "Root/RefreshTime"
    eng::Ref<eng::Text> NumScaleTmp;            // "Root/Btns/FreeDiamond/NumScale"
    eng::Ref<eng::Transform> CardItemTra;       // "Root/List/CardItem"
    eng::Ref<eng::Transform> ListTra;           // "Root/List"
    eng::Ref<BaseBuyButton> OpenBtn;            // "Root/Btns/Open"
    eng::Ref<eng::Button> LoseBtn;              // "Root/Btns/Lose"
    eng::Ref<eng::Transform> BtnsTra;           // "Root/Btns"
    EquipModel* Equip = nullptr;
    std::vector<eng::Ref<CardItem>> CardItems;  // the slots under ListTra, in child order
    std::vector<int> CurrentCard;               // positions of the cards still closed
    eng::Ref<eng::Transform> CurtainsTra;       // "Root/Curtains"
    eng::Ref<eng::Canvas> CurtainsGroup;        // sorts the curtains above the cards
    bool IsOpening = false;

    void Init() override;
    void Close() override;
    void CloseBtnCB() override;
    // The curtains one order above the panel.
    void SetCurrentSortLayer(int layer) override;

    // Opens a card: the buy button has taken the price.
    void OpenBtnCB();
    // Discards the closed cards and draws a new set.
    void LoseBtnCB();
    // The result panel has closed: a new set after the last card, else the buttons again.
    void FinishExtractCards();
    // Diamonds for a rewarded video while free uses remain today.
    void FreeDiamondBtnCB();
    void RefreshBtnCB();

    // The price of the next opening: it follows the openings already made in the set.
    int OpenPrice() const;
    // Steps the light makes to land on position w of c closed cards.
    static int LightSteps(int c, int w) { return kLightRounds * c + w + 1; }
    // The interval after step k of n, from the one before.
    static float NextLightInterval(float t, int k, int n);

protected:
    void Update() override;

private:
    void FindWidgets();
    void BindButtons();
    void PlayCurtains(bool clearPause);
    eng::Routine ICurtains(bool clearPause);
    void RefreshItems();
    void RefreshAllBtn();
    void RefreshFreeNum();
    void ShowLight(int position);
    void OnEquipSleepOver(EvtArgs args);
    // The card an opening yields: the first closed one in a tutorial, else one by grade weight.
    int ChooseWinner() const;
    eng::Routine IOpen(int position, int w, int count);
    void RestoreMusic();

    std::vector<std::pair<eng::Ref<eng::Button>, eng::Signal<>::Id>> bindings_;
    bool subscribed_ = false;
    std::vector<glm::vec3> curtainRest_;  // the curtains' closed places
    bool curtainsUp_ = false;             // the set is behind the curtains
    bool musicDipped_ = false;
    int shownTime_ = -1;                  // the countdown last shown
};

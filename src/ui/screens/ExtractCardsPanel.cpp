/*
 * Plays the card draw over a set that the equipment model owns; the panel itself keeps only
 * positions into that set. Curtains bring a set up, RefreshItems copies it to the slots, and
 * RefreshAllBtn works out which cards are closed, on which the price, lights and buttons depend.
 * OpenBtnCB settles an opening, IOpen plays it and FinishExtractCards ends it. After Init, new
 * sets reach the screen through OnEquipSleepOver, so code that calls RefreshEquipCards does no
 * redrawing. IsOpening and curtainsUp_ keep clicks and the countdown from cutting into an
 * animation.
 */
#include "ui/screens/ExtractCardsPanel.h"

#include "core/Const.h"
#include "core/ToolManager.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/WidgetLookup.h"
#include "model/DataContral.h"
#include "model/EquipItemModel.h"
#include "model/EquipModel.h"
#include "model/ModelHooks.h"
#include "model/WorldModel.h"
#include "present/AudioControl.h"
#include "ui/ADButton.h"
#include "ui/BaseBuyButton.h"
#include "ui/CardItem.h"
#include "ui/UIRoot.h"
#include "ui/screens/NewCardPanel.h"
#include "ui/screens/ScreenTemplates.h"
#include "ui/screens/TipPanel.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// Tints of the free-use counter: 1 or more uses left takes the first, 0 the second.
const eng::Color kExtractFreeLeft(0.25f, 0.79f, 0.42f, 1.0f);  // green
const eng::Color kExtractFreeNone(0.9f, 0.25f, 0.25f, 1.0f);   // red

// A null part is passed over, so callers can hand in widgets the template lacks without checking
// them.
void ExtractShow(eng::Transform* part, bool on) {
    if (part) part->gameObject()->SetActive(on);
}

void ExtractShow(const eng::Component* part, bool on) {
    if (part) part->gameObject()->SetActive(on);
}

}  // namespace

// Widgets have to be found before BindButtons, which skips a null button and doesn't come back to
// it. Without an equipment model the screen stays up with its cards and buttons hidden, and the
// handlers return on the null Equip.
void ExtractCardsPanel::Init() {
    FindWidgets();
    BottomPanel::Init();
    WorldModel* world = DataContral::CurrentWorld();
    Equip = world ? world->Equip.get() : nullptr;
    BindButtons();
    if (eng::Text* free = FreeDiamondBtn ? eng::WidgetLookup::Find<eng::Text>(*FreeDiamondBtn->transform(), "FreeNum") : nullptr) {
        free->set_text("+" + std::to_string(Const::FreeDiamondNum));
    }
    // Hidden before the model is checked, so the early return below leaves no template cards or
    // buttons showing.
    for (auto& card : CardItems) ExtractShow(card.get(), false);
    ExtractShow(BtnsTra.get(), false);
    if (!Equip) {
        eng::Log::Error("ExtractCardsPanel: no equipment model to draw cards from");
        return;
    }
    // A set with nothing left to open, or one whose time is up, is drawn again before it shows.
    const std::vector<int>& counts = Equip->CurrentCardNum();
    // An empty list of counts also gives true here, so a model that has no set yet draws one.
    const bool nothingClosed = std::none_of(counts.begin(), counts.end(), [](int n) { return n != 0; });
    if (nothingClosed || Equip->RemainSleepTime() <= 0) Equip->RefreshEquipCards();
    // Listening starts after the draw above, so an event from that draw can't start the curtains a
    // second time. PlayCurtains below shows the set either way.
    EvtDispatcher::AddListener(Events::OnEquipSleepOver, EvtListener(this, &ExtractCardsPanel::OnEquipSleepOver));
    subscribed_ = true;
    PlayCurtains(false);
    RefreshFreeNum();
}

void ExtractCardsPanel::FindWidgets() {
    using eng::WidgetLookup;
    const eng::Transform& t = *transform();
    Background_04Tra = WidgetLookup::Find(t, "Background_04");
    RefreshBtn = WidgetLookup::Find<eng::Button>(t, "Root/Btns/Refresh");
    if (eng::Transform* node = WidgetLookup::Find(t, "Root/Btns/FreeDiamond")) {
        FreeDiamondBtn = ScreenTemplates::Widget<ADButton>(*node->gameObject());
    }
    NumScaleTmp = WidgetLookup::Find<eng::Text>(t, "Root/Btns/FreeDiamond/NumScale");
    RootTra = WidgetLookup::Find<eng::RectTransform>(t, "Root");
    Text_TitleTmp = WidgetLookup::Find<eng::Text>(t, "Text_Title");
    LightTra = WidgetLookup::Find(t, "Root/Light");
    RefreshTimeTmp = WidgetLookup::Find<eng::Text>(t, "Root/RefreshTime");
    CardItemTra = WidgetLookup::Find(t, "Root/List/CardItem");
    ListTra = WidgetLookup::Find(t, "Root/List");
    // The price-taking part goes on first, so a click pays before the opening runs.
    if (eng::Transform* node = WidgetLookup::Find(t, "Root/Btns/Open")) {
        OpenBtn = ScreenTemplates::Widget<BaseBuyButton>(*node->gameObject());
        // Repeats the guard of OpenBtnCB. The price is taken before that handler runs, so a click
        // it would turn down must be refused here, or the diamonds would buy nothing. A null Equip
        // needs no test, as CurrentCard is then empty.
        OpenBtn->AddCustomState([this] { return !IsOpening && !curtainsUp_ && !CurrentCard.empty(); });
    }
    LoseBtn = WidgetLookup::Find<eng::Button>(t, "Root/Btns/Lose");
    BtnsTra = WidgetLookup::Find(t, "Root/Btns");
    CurtainsTra = WidgetLookup::Find(t, "Root/Curtains");
    if (CurtainsTra) CurtainsGroup = CurtainsTra->gameObject()->GetComponent<eng::Canvas>();
    // Slot i must stay child i of the list, because the set, the counts and the lights are matched
    // to the slots by index.
    CardItems.clear();
    if (ListTra) {
        for (int i = 0; i < ListTra->childCount(); ++i) {
            CardItems.emplace_back(ScreenTemplates::Widget<CardItem>(*ListTra->GetChild(i)->gameObject()));
        }
    }
    // Taken before a tween has moved the halves; ICurtains puts them back here at the start of
    // each run.
    if (CurtainsTra) {
        curtainRest_.clear();
        for (int i = 0; i < CurtainsTra->childCount(); ++i) curtainRest_.push_back(CurtainsTra->GetChild(i)->localPosition());
    }
}

void ExtractCardsPanel::BindButtons() {
    // The listener captures a plain this, so its id is kept for Close to remove it from the
    // button.
    auto bind = [this](eng::Button* button, void (ExtractCardsPanel::*cb)()) {
        if (button) bindings_.emplace_back(button, button->onClick.AddListener([this, cb] { (this->*cb)(); }));
    };
    bind(RefreshBtn.get(), &ExtractCardsPanel::RefreshBtnCB);
    bind(FreeDiamondBtn ? FreeDiamondBtn->Btn.get() : nullptr, &ExtractCardsPanel::FreeDiamondBtnCB);
    bind(OpenBtn ? OpenBtn->Btn.get() : nullptr, &ExtractCardsPanel::OpenBtnCB);
    bind(LoseBtn.get(), &ExtractCardsPanel::LoseBtnCB);
}

void ExtractCardsPanel::SetCurrentSortLayer(int layer) {
    BottomPanel::SetCurrentSortLayer(layer);
    if (CurtainsGroup) {
        // The order set below counts only with the canvas's own sorting on. A panel at layer 20
        // gets its curtains at 21.
        CurtainsGroup->set_overrideSorting(true);
        CurtainsGroup->set_sortingOrder(layer + 1);
    }
}

void ExtractCardsPanel::PlayCurtains(bool clearPause) {
    // Ends a curtain run that is still waiting, so a set arriving in the middle gets its full time
    // and the older run can't lift the curtains early.
    StopAllRoutines();
    StartRoutine(ICurtains(clearPause));
}

eng::Routine ExtractCardsPanel::ICurtains(bool clearPause) {
    // Set before the refreshes below: the Open button's condition reads it, and RefreshAllBtn
    // keeps the button row hidden while it is true.
    curtainsUp_ = true;
    ExtractShow(BtnsTra.get(), false);
    if (OpenBtn) OpenBtn->Refresh();
    if (CurtainsTra) {
        CurtainsTra->gameObject()->SetActive(true);
        // The two halves start closed over the cards and draw apart to the sides.
        for (int i = 0; i < CurtainsTra->childCount() && i < static_cast<int>(curtainRest_.size()); ++i) {
            eng::Transform* half = CurtainsTra->GetChild(i);
            // A tween left from an interrupted run would go on pulling the half away from the
            // place set next.
            eng::Tweens::Kill(half);
            const glm::vec3 rest = curtainRest_[static_cast<std::size_t>(i)];
            half->set_localPosition(rest);
            const auto* rect = dynamic_cast<const eng::RectTransform*>(half);
            // Each half moves outward by its own width, to the side its resting x lies on. One
            // resting at -270 and 540 wide ends at -810.
            const float away = (rest.x < 0.0f ? -1.0f : 1.0f) * (rect ? rect->rect().width : 540.0f);
            // With kCurtainSeconds at 1, the halves wait 0.3 s and move for 0.6 s, so they are
            // gone at 0.9 s, just before the wait below ends.
            eng::DOLocalMoveX(half, rest.x + away, kCurtainSeconds * 0.6f).SetDelay(kCurtainSeconds * 0.3f).SetEase(eng::Ease::InQuad);
        }
    }
    // The new set shows at once behind the curtains.
    RefreshItems();
    co_await eng::Seconds(kCurtainSeconds);
    if (CurtainsTra) CurtainsTra->gameObject()->SetActive(false);
    // Must be cleared before RefreshAllBtn, which would otherwise leave the buttons hidden.
    curtainsUp_ = false;
    // The tutorial points at the cards a second after they are uncovered.
    if (ModelHooks::IsShowingTutorial()) {
        ToolManager::DoAction(1.0f, [] { EvtDispatcher::Trigger(Events::OnCardItemsRefresh); }, this);
    }
    RefreshAllBtn();
    // After the last card of a set the countdown is still paused from OpenBtnCB; it runs again
    // only once the new set is uncovered.
    if (clearPause && Equip) Equip->IsTimePause = false;
}

void ExtractCardsPanel::OnEquipSleepOver(EvtArgs /*args*/) { PlayCurtains(true); }

void ExtractCardsPanel::RefreshItems() {
    if (!Equip) return;
    const std::vector<EquipItemModel*>& set = Equip->CurrentSelectEquip();
    const std::vector<int>& counts = Equip->CurrentCardNum();
    for (std::size_t i = 0; i < CardItems.size(); ++i) {
        CardItem* card = CardItems[i].get();
        if (!card) continue;
        // A slot past the set, or an empty card, stays hidden.
        EquipItemModel* piece = i < set.size() ? set[i] : nullptr;
        // A missing count is read as 0, which is also how an opened card is told, for instance
        // when the screen is reopened partway through a set.
        const int count = i < counts.size() ? counts[i] : 0;
        card->gameObject()->SetActive(piece != nullptr);
        card->RefreshData(piece, count);
        if (piece && count == 0) card->Hide(true);
    }
    RefreshAllBtn();
}

// Rebuilds CurrentCard from the model, then all that follows from it. Counts of 3, 0 and 5 give
// positions 0 and 2: those two lights are on, the price is that of the second opening, and the
// discard is offered.
void ExtractCardsPanel::RefreshAllBtn() {
    CurrentCard.clear();
    if (Equip) {
        const std::vector<EquipItemModel*>& set = Equip->CurrentSelectEquip();
        const std::vector<int>& counts = Equip->CurrentCardNum();
        // Bounded by all three lists and limited to non-null pieces, so code that takes a position
        // from CurrentCard can index the set, the counts and the slots without further checks.
        for (std::size_t i = 0; i < set.size() && i < counts.size() && i < CardItems.size(); ++i) {
            if (set[i] && counts[i] != 0) CurrentCard.push_back(static_cast<int>(i));
        }
    }
    ShowLight(-1);
    ExtractShow(BtnsTra.get(), !curtainsUp_);
    const int closed = static_cast<int>(CurrentCard.size());
    if (OpenBtn) {
        ExtractShow(OpenBtn.get(), closed > 0);
        OpenBtn->SetConsoume(CurrencyType::Diamond, static_cast<float>(OpenPrice()));
    }
    // Offered while some cards are closed but fewer than kSetSize, so a full, untouched set can't
    // be thrown away.
    ExtractShow(LoseBtn.get(), closed > 0 && closed < EquipModel::kSetSize);
}

int ExtractCardsPanel::OpenPrice() const {
    const std::size_t setSize = Equip ? Equip->CurrentSelectEquip().size() : 0;
    // The sizes are unsigned, so a plain subtraction could wrap to a huge number. With 3 cards in
    // the set and 1 closed, 2 openings are made and the third price applies.
    const std::size_t made = setSize > CurrentCard.size() ? setSize - CurrentCard.size() : 0;
    const std::size_t last = Const::RefreshCardConsume.size() - 1;
    // Openings beyond the price table keep paying its last entry.
    return Const::RefreshCardConsume[std::min(made, last)];
}

// A negative position lights each closed card, the resting state. From 0 up it lights that slot
// alone, which is how IOpen moves the light along.
void ExtractCardsPanel::ShowLight(int position) {
    if (!LightTra) return;
    for (int i = 0; i < LightTra->childCount(); ++i) {
        const bool on = position < 0 ? std::find(CurrentCard.begin(), CurrentCard.end(), i) != CurrentCard.end() : i == position;
        LightTra->GetChild(i)->gameObject()->SetActive(on);
    }
}

void ExtractCardsPanel::RefreshFreeNum() {
    if (!Equip) return;
    const int remain = Equip->RemainFreeNum();
    if (NumScaleTmp) {
        NumScaleTmp->set_text(std::to_string(remain) + " / " + std::to_string(Equip->FreeNum()));
        NumScaleTmp->set_color(remain > 0 ? kExtractFreeLeft : kExtractFreeNone);
    }
    if (FreeDiamondBtn) ExtractShow(eng::WidgetLookup::Find(*FreeDiamondBtn->transform(), "Base/ADHide"), remain <= 0);
}

// The result is an index into CurrentCard, not a slot: with positions 0 and 2 closed, a result of
// 1 means slot 2. CurrentCard must not be empty when the caller uses it.
int ExtractCardsPanel::ChooseWinner() const {
    if (ModelHooks::IsShowingTutorial() || CurrentCard.size() < 2) return 0;
    std::vector<int> weights;
    for (int position : CurrentCard) {
        const EquipItemModel* piece = Equip->CurrentSelectEquip()[static_cast<std::size_t>(position)];
        const auto grade = static_cast<std::size_t>(piece->Grade());
        // A grade outside the weight table gets weight 0 rather than reading past its end.
        weights.push_back(grade < Const::CardGetWeights.size() ? Const::CardGetWeights[grade] : 0);
    }
    // A negative index from the weighted pick falls back to the first closed card.
    return std::max(0, ToolManager::GetIndexByWeight(weights));
}

void ExtractCardsPanel::OpenBtnCB() {
    if (IsOpening || curtainsUp_ || !Equip || CurrentCard.empty()) return;
    const int w = ChooseWinner();
    const int position = CurrentCard[static_cast<std::size_t>(w)];
    // The piece and its count are read before GetSelectEquipCards, since that call settles the
    // position and the count is still needed for the levels and the animation.
    EquipItemModel* piece = Equip->CurrentSelectEquip()[static_cast<std::size_t>(position)];
    const int count = Equip->CurrentCardNum()[static_cast<std::size_t>(position)];
    IsOpening = true;
    // Keeps the set from running out while its card is shown. FinishExtractCards, the curtains or
    // leaving the screen start the countdown again.
    Equip->IsTimePause = true;
    ExtractShow(BtnsTra.get(), false);
    // Settled now, with the price just taken: the light and the counting only show it.
    Equip->GetSelectEquipCards(position);
    // One AddLV per card won, so a count of 5 makes five calls.
    for (int i = 0; i < count; ++i) piece->AddLV();
    DataContral::SaveData();
    StartRoutine(IOpen(position, w, count));
}

float ExtractCardsPanel::NextLightInterval(float t, int k, int n) {
    // n - 1 - k is the number of steps still to come. For 47 steps the wait shrinks by 0.01 from
    // 0.2 to the 0.05 floor in 15 steps and stays there. From k = 41 it grows by 0.05 a step:
    // 0.10, 0.15, 0.20, 0.25, 0.30, then 0.30 again at the ceiling.
    return n - 1 - k > kSlowSteps ? std::max(kLightMin, t - 0.01f) : std::min(kLightMax, t + 0.05f);
}

eng::Routine ExtractCardsPanel::IOpen(int position, int w, int count) {
    // A copy, because w and the light's path refer to the list as it was at the click, while
    // RefreshAllBtn can rebuild the member during the waits.
    const std::vector<int> closed = CurrentCard;
    const int c = static_cast<int>(closed.size());
    if (c == 1) {
        co_await eng::Seconds(kLastCardPause);
    } else {
        AudioControl* audio = AudioControl::Inst();
        if (audio) audio->AdjustMusicVolume(0, 1);
        // Kept in the panel rather than the routine: leaving the screen can end the routine
        // midway, and Close then has to know the music is still down.
        musicDipped_ = true;
        // The last step is k = kLightRounds * c + w, and its remainder by c is w, so the light
        // stops on the winner. With positions 0 and 2 closed and w = 1 there are 32 steps; the
        // last is k = 31, 31 % 2 is 1, and the light ends on slot 2.
        const int n = LightSteps(c, w);
        float t = kLightStart;
        eng::Random& random = eng::Engine::Get().random();
        for (int k = 0; k < n; ++k) {
            if (audio) audio->ShowSFX(std::string(kLightSound) + std::to_string(random.Range(1, 5)));
            ShowLight(closed[static_cast<std::size_t>(k % c)]);
            // Moved on before the wait, so the first wait is 0.19 s, one step below kLightStart.
            t = NextLightInterval(t, k, n);
            co_await eng::Seconds(t);
        }
        RestoreMusic();
        co_await eng::Seconds(kLastCardPause);
    }
    CardItem* card = CardItems[static_cast<std::size_t>(position)].get();
    if (!card) co_return;
    card->GetReward();
    co_await eng::Seconds(CardItem::RewardSeconds(count) + kRewardPause);
    // IsOpening stays true under the result panel, which keeps the buttons blocked until
    // FinishExtractCards runs.
    if (NewCardPanel* result = UIRoot::Inst ? UIRoot::Inst->Add<NewCardPanel>() : nullptr) {
        result->AddEquipItem(card);
    } else {
        FinishExtractCards();  // no result panel to wait for
    }
    card->Hide(false);
}

// Both the end of the light and Close call this; the flag makes the second call do nothing and
// leaves the volume alone if it was never lowered here.
void ExtractCardsPanel::RestoreMusic() {
    if (!musicDipped_) return;
    musicDipped_ = false;
    if (AudioControl* audio = AudioControl::Inst()) audio->AdjustMusicVolume(1, 1);
}

void ExtractCardsPanel::FinishExtractCards() {
    // Lets an opening be finished once only; a further call changes nothing.
    if (!IsOpening) return;
    IsOpening = false;
    if (!Equip) return;
    const std::vector<int>& counts = Equip->CurrentCardNum();
    if (std::none_of(counts.begin(), counts.end(), [](int n) { return n != 0; })) {
        Equip->RefreshEquipCards();  // shown through OnEquipSleepOver, which lifts the pause
        return;
    }
    // Brings back the button row that OpenBtnCB hid, now with the price of the next opening.
    RefreshAllBtn();
    Equip->IsTimePause = false;
}

void ExtractCardsPanel::LoseBtnCB() {
    // Refused during an opening, because IOpen is still working on the slots of the current set.
    if (IsOpening || curtainsUp_ || !Equip) return;
    Equip->RefreshEquipCards();
}

void ExtractCardsPanel::FreeDiamondBtnCB() {
    if (!FreeDiamondBtn || !Equip || Equip->RemainFreeNum() <= 0) return;
    // The answer may come after the screen has closed, so the callback tests its Ref and also
    // Equip, which Close sets to null.
    FreeDiamondBtn->ShowRewardAD(std::string(kFreeDiamondPlacement), [self = eng::Ref<ExtractCardsPanel>(this)](bool watched) {
        // UseFreeNum comes last, so a use is spent only on a watched video, and nothing is
        // credited when no use could be taken.
        if (!self || !watched || !self->Equip || !self->Equip->UseFreeNum()) return;
        const glm::vec3 from = self->FreeDiamondBtn ? self->FreeDiamondBtn->transform()->position() : glm::vec3(0.0f);
        ModelHooks::CreditCurrency(CurrencyType::Diamond, static_cast<float>(Const::FreeDiamondNum), 15, from);
        self->RefreshFreeNum();
        DataContral::SaveData();
    });
}

// Draws nothing: the button only tells how long the current set has left, with an overdue
// countdown told as 0.
void ExtractCardsPanel::RefreshBtnCB() {
    if (!Equip || !UIRoot::Inst) return;
    const int remain = std::max(0, Equip->RemainSleepTime());
    if (TipPanel* tip = UIRoot::Inst->Add<TipPanel>()) tip->Show(ToolManager::GetTimeStrChinese(static_cast<float>(remain)) + "后刷新卡组", nullptr);
}

void ExtractCardsPanel::Update() {
    if (!Equip) return;
    const int remain = Equip->RemainSleepTime();
    // The text is rewritten only when the number changes, not each frame.
    if (remain != shownTime_ && RefreshTimeTmp) {
        shownTime_ = remain;
        RefreshTimeTmp->set_text(ToolManager::GetTimeStrChinese(static_cast<float>(std::max(0, remain))));
    }
    // Not while a card opens (the count is paused) or a new set is coming up.
    if (remain <= 0 && !IsOpening && !curtainsUp_) Equip->RefreshEquipCards();
}

void ExtractCardsPanel::CloseBtnCB() {
    if (UIRoot::Inst) UIRoot::Inst->Close<ExtractCardsPanel>(true);
    if (Equip) Equip->IsTimePause = false;
}

void ExtractCardsPanel::Close() {
    // These listeners and the event listener below point at this panel, so they must be gone
    // before it is.
    for (auto& [button, id] : bindings_) {
        if (button) button->onClick.RemoveListener(id);
    }
    bindings_.clear();
    if (subscribed_) {
        EvtDispatcher::RemoveListener(Events::OnEquipSleepOver, EvtListener(this, &ExtractCardsPanel::OnEquipSleepOver));
        subscribed_ = false;
    }
    // Left during an opening: the music comes back and the set's clock runs again. At quit the
    // models go before the screens, so only a model still current is touched.
    RestoreMusic();
    if (EquipModel* equip = DataContral::Equip(); equip && equip == Equip) equip->IsTimePause = false;
    Equip = nullptr;
    BottomPanel::Close();
}

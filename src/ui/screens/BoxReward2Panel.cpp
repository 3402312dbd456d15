/*
 * Scrolls a strip of seven recycled items and pays the one that stops in the middle. Init holds
 * the HUD, fills the rewards, builds the strip and starts ISelect, which only changes the speed
 * and then raises IsStartSelect; Update moves and wraps the strip and calls Stop at the first
 * centre crossing after that. Stop reveals the buttons, whose callbacks lead to Take, the single
 * place that pays. The position lives in stripX_ and reaches the widgets through LayOut, while
 * IsFinish, taken_ and videoPending_ gate the choices. Close lets go of the HUD and may open the
 * next waiting reel.
 */
#include "ui/screens/BoxReward2Panel.h"

#include "core/GameExtension.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/WidgetLookup.h"
#include "game/BaseGameControl.h"
#include "game/BasePlayer.h"
#include "ui/ADButton.h"
#include "ui/UIRoot.h"
#include "ui/screens/GamePanel.h"
#include "ui/screens/ScreenTemplates.h"

#include <charconv>
#include <string>

namespace {

// The strip as built starts one pitch left of the viewport's edge, so between wraps it always
// covers a viewport up to 4.5 pitches wide.
constexpr float kReelStripOrigin = -170.0f;

void ShowReelPart(const eng::Component* part, bool shown) {
    if (part) GameExtension::SetActiveBetter(part->gameObject(), shown);
}

// Reads back the number SetItem wrote as the object's name. A name that does not start with a
// number gives 0, because from_chars leaves the value untouched on failure.
int ReelIndexOf(const eng::GameObject& item) {
    int index = 0;
    const std::string& name = item.name();
    std::from_chars(name.data(), name.data() + name.size(), index);
    return index;
}

}  // namespace

// The list must hold kItems entries, since SetItem and CurrentReward index it modulo kItems.
std::vector<BoxReward> BoxReward2Panel::Rewards() {
    return {BoxReward(BoxRewardType::Coin, 100),    BoxReward(BoxRewardType::Coin, 200),
            BoxReward(BoxRewardType::Coin, 400),    BoxReward(BoxRewardType::GameTime, 4),
            BoxReward(BoxRewardType::GameTime, 8),  BoxReward(BoxRewardType::EXP, 0.02f),
            BoxReward(BoxRewardType::EXP, 0.04f)};
}

void BoxReward2Panel::Init() {
    BasePanel::Init();
    using eng::WidgetLookup;
    const eng::Transform& t = *transform();
    RootImg = WidgetLookup::Find<eng::Image>(t, "Root");
    IconImg = WidgetLookup::Find<eng::Image>(t, "Root/Icon");
    CloseBtn = WidgetLookup::Find<eng::Button>(t, "Root/Close");
    ViewportImg = WidgetLookup::Find<eng::Image>(t, "Root/Scroll View/Viewport");
    ContentTra = WidgetLookup::Find<eng::RectTransform>(t, "Root/Scroll View/Viewport/Content");
    RewardItemImg = WidgetLookup::Find<eng::Image>(t, "Root/Scroll View/Viewport/Content/RewardItem");
    // A wrap moves two items, so the strip has to jump by two pitches (2 * 170 = 340) for the
    // picture to stay still.
    ReplaceX = 2.0f * Width;
    if (eng::Transform* get = WidgetLookup::Find(t, "Root/Get")) {
        GetBtn = ScreenTemplates::Widget<::ADButton>(*get->gameObject());
        getButton_ = get->gameObject()->GetComponent<eng::Button>();
    }
    // Both choices stay hidden until Stop shows them; the callbacks also check IsFinish.
    ShowReelPart(getButton_.get(), false);
    ShowReelPart(CloseBtn.get(), false);

    HoldGame();
    if (getButton_) getClick_ = getButton_->onClick.AddListener([this] { GetBtnCB(); });
    if (CloseBtn) closeClick_ = CloseBtn->onClick.AddListener([this] { CloseBtnCB(); });
    // The rewards must be filled before BuildReel, whose SetItem calls read them.
    BoxRewards = Rewards();
    BuildReel(eng::Engine::Get().random().Range(0, kItems));
    StartRoutine(ISelect());
}

void BoxReward2Panel::HoldGame() {
    hud_ = UIRoot::Inst ? UIRoot::Inst->Get<GamePanel>() : nullptr;
    if (!hud_) return;
    hud_->Pause();
    hud_->StopSteering();
    holding_ = true;
}

// Undoes HoldGame at most once: the flag is cleared first, and nothing is released if no HUD was
// found at opening. The HUD may have gone since, hence the second check.
void BoxReward2Panel::ReleaseGame() {
    if (!holding_) return;
    holding_ = false;
    if (GamePanel* hud = hud_.get()) {
        hud->Restore();
        hud->ReleaseSteering();
    }
}

void BoxReward2Panel::BuildReel(int start) {
    if (!RewardItemImg || !ContentTra) {
        eng::Log::Error("BoxReward2Panel: the reel has no item template");
        return;
    }
    eng::GameObject* prefab = RewardItemImg->gameObject();
    Children.clear();
    Children.emplace_back(prefab->GetComponent<eng::RectTransform>());
    for (int i = 1; i < kItems; ++i) {
        Children.emplace_back(eng::GameObject::Instantiate(prefab, ContentTra.get())->GetComponent<eng::RectTransform>());
    }
    Index = start;
    // Index is raised before each use and ends on the last placed item. With start 3 the items are
    // named 4 to 10 and show rewards 4, 5, 6, 0, 1, 2, 3.
    for (auto& item : Children) SetItem(*item, ++Index);
    stripX_ = 0.0f;
    LayOut();
}

// The name is the item's only record of its reel index, and Stop reads it back to find the reward.
// The index must not be negative, or the modulo would leave the list. If an icon fails to load,
// the item keeps the sprite it had.
void BoxReward2Panel::SetItem(eng::RectTransform& item, int index) {
    item.gameObject()->set_name(std::to_string(index));
    const BoxReward& reward = BoxRewards[static_cast<std::size_t>(index % kItems)];
    if (auto* value = eng::WidgetLookup::Find<eng::Text>(item, "Value")) value->set_text(reward.ValueStr());
    if (auto* icon = eng::WidgetLookup::Find<eng::Image>(item, "Icon")) {
        if (auto sprite = eng::Resources::Load<eng::Sprite>(reward.Icon())) icon->set_sprite(std::move(sprite));
        icon->transform()->set_localScale(glm::vec3(reward.IconSize()));
    }
}

// Places item centres half a pitch in from the strip's left end (85, 255, 425 and so on), then
// shifts the whole strip. Callers make sure ContentTra exists.
void BoxReward2Panel::LayOut() {
    for (std::size_t j = 0; j < Children.size(); ++j) {
        if (eng::RectTransform* item = Children[j].get()) {
            item->set_anchoredPosition({Width * (static_cast<float>(j) + 0.5f), 0.0f});
        }
    }
    ContentTra->set_anchoredPosition({stripX_ + kReelStripOrigin, ContentTra->anchoredPosition().y});
}

float BoxReward2Panel::OffsetFromMiddle(const eng::RectTransform& item) const {
    const auto* viewport = static_cast<const eng::RectTransform*>(ContentTra->parent());
    return ContentTra->localPosition().x + item.localPosition().x - viewport->rect().center().x;
}

eng::Routine BoxReward2Panel::ISelect() {
    Scale = kFastScale;
    co_await eng::Seconds(kFastSeconds);
    // The tween runs beside this routine, so the next wait covers the same second as the slowing.
    // Speed falls from 1500 to 125 units per second, and stopping is allowed about 3 s after
    // opening.
    slowing_ = eng::DOFloat(this, [this] { return Scale; }, [this](float s) { Scale = s; }, kSlowScale, kSlowingSeconds)
                   .SetEase(eng::Ease::Linear);
    co_await eng::Seconds(kSlowSeconds);
    IsStartSelect = true;
}

void BoxReward2Panel::Update() {
    if (taken_) return;
    const BaseGameControl* game = BaseGameControl::Inst;
    // Checked before the IsFinish return below, so a stopped reel nobody has taken is settled too.
    // A pending video postpones this until its answer arrives.
    if (game && game->BossStage() && !videoPending_) {
        // Forgets the waiting boxes, so that Close does not open another reel.
        waitingReels_ = 0;
        // No reel over the boss stage; a reward already shown is still paid.
        if (IsFinish) {
            Take(1.0f, false);
        } else if (UIRoot::Inst) {
            taken_ = true;
            UIRoot::Inst->Close<BoxReward2Panel>(true);
        }
        return;
    }
    if (IsFinish || Children.size() != kItems || !ContentTra) return;

    // Two items have left on the left by now, so they go to the right end and the strip moves
    // back: at -260 it continues from 80. Each moved item's number grows by seven, which leaves
    // its reward unchanged.
    if (stripX_ < kWrapAt) {
        for (int i = 0; i < 2; ++i) {
            eng::Ref<eng::RectTransform> first = Children.front();
            Children.erase(Children.begin());
            Children.push_back(first);
            first->SetAsLastSibling();
            SetItem(*first, ++Index);
        }
        stripX_ += ReplaceX;
        LayOut();
    }
    // Sampled after the wrap, because the wrap reorders Children and each entry must be compared
    // with the same item after the move.
    float before[kItems];
    for (int j = 0; j < kItems; ++j) before[j] = OffsetFromMiddle(*Children[static_cast<std::size_t>(j)]);
    stripX_ -= kBaseSpeed * Scale * eng::Time::deltaTime();
    LayOut();
    if (!IsStartSelect) return;
    for (int j = 0; j < kItems; ++j) {
        eng::RectTransform& item = *Children[static_cast<std::size_t>(j)];
        const float after = OffsetFromMiddle(item);
        // Strictly right of the middle before and on or left of it after means the centre crossed
        // in this frame. At 125 units per second and 60 frames per second a step is about 2.1
        // units, so an item at 1.5 ends at -0.6 and stops the reel.
        if (before[j] > 0.0f && after <= 0.0f) {
            Stop(item, after);
            return;
        }
    }
}

void BoxReward2Panel::Stop(eng::RectTransform& item, float offset) {
    IsFinish = true;
    // Takes back the overshoot so the item sits exactly in the middle: an offset of -0.6 moves the
    // strip 0.6 to the right.
    stripX_ -= offset;
    LayOut();
    CurrentIndex = ReelIndexOf(*item.gameObject());
    eng::Log::Info("reward reel stopped on {}", CurrentIndex);
    eng::DOPunchScale(&item, glm::vec3(0.25f), 0.4f, 1, 1.0f);
    if (item.childCount() > 0) item.GetChild(0)->gameObject()->SetActive(true);
    ShowReelPart(getButton_.get(), true);
    ShowReelPart(CloseBtn.get(), true);
}

const BoxReward& BoxReward2Panel::CurrentReward() const {
    return BoxRewards[static_cast<std::size_t>(CurrentIndex % kItems)];
}

void BoxReward2Panel::GetBtnCB() {
    if (!IsFinish || taken_ || videoPending_ || !GetBtn) return;
    videoPending_ = true;
    GetBtn->ShowRewardAD(std::string(kPlacement), [self = eng::Ref<BoxReward2Panel>(this)](bool watched) {
        if (!self) return;  // the reel went meanwhile
        // Cleared whatever the answer, so an unwatched video leaves both buttons usable again.
        self->videoPending_ = false;
        if (watched) self->Take(2.0f, true);
    });
}

void BoxReward2Panel::CloseBtnCB() {
    if (!IsFinish || taken_ || videoPending_) return;
    Take(1.0f, false);
}

void BoxReward2Panel::Take(float multiple, bool levelUp) {
    if (taken_) return;
    taken_ = true;
    // The reward is copied and the player looked up before closing, because the panel and its
    // reward list may not outlive the Close call. No member is touched after it.
    const BoxReward reward = CurrentReward();
    BaseGameControl* game = BaseGameControl::Inst;
    BasePlayer* player = game ? game->Player.get() : nullptr;
    if (UIRoot::Inst) UIRoot::Inst->Close<BoxReward2Panel>(true);
    reward.GetReward(multiple);
    if (levelUp && player) player->AdjustLV(1, 0);
}

void BoxReward2Panel::Close() {
    if (getButton_) getButton_->onClick.RemoveListener(getClick_);
    if (CloseBtn) CloseBtn->onClick.RemoveListener(closeClick_);
    getButton_ = nullptr;
    CloseBtn = nullptr;
    // The tween's callbacks write to Scale through this panel, so it must not outlive the panel.
    slowing_.Kill();
    BasePanel::Close();
    ReleaseGame();
    const BaseGameControl* game = BaseGameControl::Inst;
    // Runs after ReleaseGame, so the next reel takes its own hold on the HUD. The count is handed
    // down: with two boxes waiting, the next reel gets 1 and the one after it 0.
    if (waitingReels_ > 0 && UIRoot::Inst && game && !game->IsEndGame && !game->BossStage()) {
        if (auto* next = dynamic_cast<BoxReward2Panel*>(UIRoot::Inst->Add(kTypeName))) next->waitingReels_ = waitingReels_ - 1;
    }
}

void BoxReward2Panel::Show() {
    // The first show is the opening; a later one is another box eaten meanwhile.
    if (shown_ && !taken_) ++waitingReels_;
    shown_ = true;
    BasePanel::Show();
}

/*
 * Shows a finished game's results in two stages and pays its coins. Init works out Money, stores
 * the level advance and starts IInitWing, which fills the wing bar and leads, directly or through
 * the new-wing panel, to InitMain. That reveals the result rows while a pointer swings over the
 * multiplier bands and Update keeps the offered amount current. Either button sets IsFinish, so
 * one choice counts; GetReward pays, and StartClose waits before ReloadMain swaps the panels and
 * loads the main scene. Two flags, wingDue_ and closing_, keep the wing step and the closing from
 * happening twice.
 */
#include "ui/screens/CompletePanel.h"

#include "core/Const.h"
#include "core/GameExtension.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/WidgetLookup.h"
#include "model/DataContral.h"
#include "model/GameReward.h"
#include "model/LevelModel.h"
#include "model/ModelHooks.h"
#include "model/SkinModel.h"
#include "model/WorldModel.h"
#include "present/AudioControl.h"
#include "sdk/SDKManager.h"
#include "ui/ADButton.h"
#include "ui/UIRoot.h"
#include "ui/screens/GamePanel.h"
#include "ui/screens/LoadPanel.h"
#include "ui/screens/MainPanel.h"
#include "ui/screens/ScreenTemplates.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr const char* kOpenSound = "打完boss后结算弹窗出现就播";
constexpr const char* kRewardSound = "领取奖励时-任务-结算";

void PlayResultSound(const char* key) {
    if (AudioControl* audio = AudioControl::Inst()) audio->ShowSFX(key);
}

// This helper and the ones below accept null, so a layout that lacks a widget loses only that
// element.
void SetActive(const eng::Component* c, bool active) {
    if (c) GameExtension::SetActiveBetter(c->gameObject(), active);
}

void SetText(eng::Text* text, const std::string& value) {
    if (text) text->set_text(value);
}

void SetFill(eng::Image* image, float fill) {
    if (image) image->set_fillAmount(fill);
}

void Punch(eng::Component* c, float amount, float seconds, int vibrato) {
    if (c) eng::DOPunchScale(c->transform(), glm::vec3(amount), seconds, vibrato, 1.0f);
}

void FadeTo(eng::Component* c, float alpha, float seconds) {
    if (c) GameExtension::SetColorFade(c->gameObject(), alpha, seconds);
}

}  // namespace

void CompletePanel::Init() {
    BasePanel::Init();
    using eng::WidgetLookup;
    const eng::Transform& t = *transform();
    RootTra = WidgetLookup::Find<eng::RectTransform>(t, "Root");
    MaskImg = WidgetLookup::Find<eng::Image>(t, "Mask");
    SkinImg = WidgetLookup::Find<eng::Image>(t, "Root/Skin");
    BlackSkinImg = WidgetLookup::Find<eng::Image>(t, "Root/Skin/BlackSkin");
    ShowSkinImg = WidgetLookup::Find<eng::Image>(t, "Root/Skin/ShowSkin");
    SkinProgressTmp = WidgetLookup::Find<eng::Text>(t, "Root/Skin/SkinProgress");
    MainImg = WidgetLookup::Find<eng::Image>(t, "Root/Main");
    HurtTra = WidgetLookup::Find<eng::RectTransform>(t, "Root/Main/Hurt");
    HurtValueTmp = WidgetLookup::Find<eng::Text>(t, "Root/Main/Hurt/HurtValue");
    RewardTra = WidgetLookup::Find<eng::RectTransform>(t, "Root/Main/Reward");
    RewardValueTmp = WidgetLookup::Find<eng::Text>(t, "Root/Main/Reward/RewardValue");
    OtherTra = WidgetLookup::Find<eng::RectTransform>(t, "Root/Main/Other");
    MultipleNum = WidgetLookup::Find<eng::Text>(t, "Root/Main/Other/ADButton/MultipleReward");
    MultipleImg = WidgetLookup::Find<eng::Image>(t, "Root/Main/Other/Multiple");
    PointTra = WidgetLookup::Find<eng::RectTransform>(t, "Root/Main/Other/Multiple/Point");
    CloseBtn = WidgetLookup::Find<eng::Button>(t, "Root/Main/Other/Close");
    SkinUnlockTra = WidgetLookup::Find<eng::RectTransform>(t, "Root/Main/Other/SkinUnlock");
    SkinNumTmp = WidgetLookup::Find<eng::Text>(t, "Root/Main/Other/SkinUnlock/SkinNum");
    SkinIconImg = WidgetLookup::Find<eng::Image>(t, "Root/Main/Other/SkinUnlock/SkinIcon");
    // The blocks start hidden: IInitWing shows the skin block, and IInitMain the mask and the
    // result block.
    SetActive(MaskImg.get(), false);
    SetActive(SkinImg.get(), false);
    SetActive(MainImg.get(), false);

    UIRoot* ui = UIRoot::Inst;
    // Paired with HideCurrency in Close.
    if (MainPanel* main = ui ? ui->Get<MainPanel>() : nullptr) main->ShowCurrency();
    if (CloseBtn) closeClick_ = CloseBtn->onClick.AddListener([this] { CloseBtnCB(); });
    // The result block is hidden, so the video widget wakes (and finds its button) only later.
    adButton_ = WidgetLookup::Find<eng::Button>(t, "Root/Main/Other/ADButton");
    if (adButton_) {
        ADButtonBtn = ScreenTemplates::Widget<::ADButton>(*adButton_->gameObject());
        adClick_ = adButton_->onClick.AddListener([this] { ADButtonBtnCB(); });
    }

    // The HUD stays open (hidden) under the results, so its last size progress is still there.
    if (const GamePanel* hud = ui ? ui->Get<GamePanel>() : nullptr) {
        expProgress_ = hud->ExpProgress;
    } else {
        eng::Log::Error("CompletePanel: no in-game HUD, the game counts as no progress");
    }
    // The level is read before AddLevel at the end of Init, so the reward belongs to the level
    // just played and not to the next one.
    WorldModel* world = DataContral::CurrentWorld();
    const LevelModel* level = DataContral::CurrentLevel();
    Money = static_cast<float>(GameReward::Coins(level ? level->RewardCoin() : 0.0f, expProgress_));
    // The main screen's free-coin button offers twice this game's reward.
    if (world) world->SetReward(CurrencyType::Coin, Money * 2.0f);
    // Needs Money to be set, since the offered amount is Money times the band under the pointer.
    RefreshMultiple();

    StartRoutine(IInitWing());
    if (SDKManager* sdk = SDKManager::Inst) sdk->TryShowInterstitialAD();
    PlayResultSound(kOpenSound);
    // The advance also sets the free-coin reward to its level-start value and saves.
    if (world && expProgress_ >= 1.0f) world->AddLevel(-1);
}

void CompletePanel::Close() {
    if (CloseBtn) CloseBtn->onClick.RemoveListener(closeClick_);
    if (adButton_) adButton_->onClick.RemoveListener(adClick_);
    CloseBtn = nullptr;
    adButton_ = nullptr;
    StopSwing();
    // Closed before the bar's count ended: the game's quarter is kept all the same (a full bar
    // offers the new wing at the next results).
    StoreWing();
    // ReloadMain closes this screen before MainPanel, so the counters can still be hidden here.
    if (UIRoot* ui = UIRoot::Inst) {
        if (MainPanel* main = ui->Get<MainPanel>()) main->HideCurrency();
    }
    BasePanel::Close();
}

// Plays the wing bar and then opens the results. There are three ways through: at the maximum the
// bar stays at 0% and is skipped, an already full bar goes straight to the offer without adding
// anything, and otherwise one step is counted up and stored.
eng::Routine CompletePanel::IInitWing() {
    SkinModel* skin = DataContral::Skin();
    if (!skin) {
        eng::Log::Error("CompletePanel: no skin model, the wing bar is left out");
        InitMain();
        co_return;
    }
    SetActive(SkinImg.get(), true);
    if (auto icon = eng::Resources::Load<eng::Sprite>(skin->NextWingIcon())) {
        if (BlackSkinImg) BlackSkinImg->set_sprite(icon);
        if (ShowSkinImg) ShowSkinImg->set_sprite(icon);
    }
    const bool max = skin->IsWingMax();
    const float stored = skin->WingProgress();
    float p = 0.0f;
    if (max) {
        SetText(SkinProgressTmp.get(), "0%");
    } else if (stored < 1.0f) {
        p = stored;
        // Up to seven significant digits without trailing zeros, so 0.25 reads 25%. The count
        // below rounds to whole percents instead.
        SetText(SkinProgressTmp.get(), fmt::format("{:.7g}%", p * 100.0f));
    } else {
        p = 1.0f;
        SetText(SkinProgressTmp.get(), "100%");
    }
    SetFill(ShowSkinImg.get(), p);
    // This game's quarter is owed from here on.
    wingDue_ = !max && p < 1.0f;
    Punch(SkinImg.get(), 0.1f, 0.6f, 6);
    co_await eng::Seconds(0.6f);

    // A full bar that was not used last time offers the wing again.
    if (p >= 1.0f) {
        co_await eng::Seconds(0.2f);
        OpenNewWing();
        co_return;
    }
    if (max) {
        InitMain();
        co_return;
    }
    // The bar is stored at most full, so the offer always comes (a sum a little over or under 1
    // would skip it).
    const float target = std::min(stored + kWingStep, 1.0f);
    auto show = [this](float v) {
        SetText(SkinProgressTmp.get(), fmt::format("{:.0f}%", v * 100.0f));
        SetFill(ShowSkinImg.get(), v);
    };
    // Counts from the captured start value, not from the model, which is only changed by StoreWing
    // once the count has ended. From 0.5 a quarter step runs the bar from 50% to 75%.
    eng::DOFloat(SkinImg.get(), [stored] { return stored; }, show, target, 0.5f);
    co_await eng::Seconds(0.5f);
    const bool full = StoreWing();
    // Shows what the model really holds, in case it differs from the tween's last value.
    show(skin->WingProgress());
    co_await eng::Seconds(0.2f);
    if (full) {
        OpenNewWing();
    } else {
        InitMain();
    }
}

// Adds this game's step at most once. Both the end of the count and Close call it, and the flag is
// cleared before the model is changed, so the later call does nothing and returns false.
bool CompletePanel::StoreWing() {
    if (!wingDue_) return false;
    wingDue_ = false;
    SkinModel* skin = DataContral::Skin();
    return skin && skin->AddWingProgress(kWingStep);
}

void CompletePanel::OpenNewWing() {
    if (UIRoot::Inst && UIRoot::Inst->Add(kNewWingPanel)) return;  // it calls InitMain when it closes
    // Without the offer panel nobody else would call InitMain, and the results would never appear.
    InitMain();
}

void CompletePanel::InitMain() {
    // Several paths lead here, including the new-wing panel's closing, and a second run would
    // restart the reveal.
    if (mainStarted_) return;
    mainStarted_ = true;
    ShowNextSkin();
    StartRoutine(IInitMain());
}

// Takes the first skin in list order that needs more games than were played, which is the nearest
// one only if the list is sorted by UnlockTime. A skin whose number equals the games played counts
// as unlocked. With none left the block is hidden.
void CompletePanel::ShowNextSkin() {
    const SkinModel* skin = DataContral::Skin();
    const WorldModel* world = DataContral::CurrentWorld();
    const SkinItemModel* next = nullptr;
    if (skin && world) {
        for (const auto& item : skin->SkinList) {
            if (item->Data.UnlockTime > world->PlayNum()) {
                next = item.get();
                break;
            }
        }
    }
    SetActive(SkinUnlockTra.get(), next != nullptr);
    if (!next) return;
    // World is non-null here, because next is only found when it is. An UnlockTime of 5 after 3
    // games shows 2.
    SetText(SkinNumTmp.get(), fmt::format("再玩{}局解锁", next->Data.UnlockTime - world->PlayNum()));
    if (SkinIconImg) {
        if (auto icon = eng::Resources::Load<eng::Sprite>(next->Icon())) SkinIconImg->set_sprite(std::move(icon));
    }
}

eng::Routine CompletePanel::IInitMain() {
    SetActive(MaskImg.get(), true);
    SetActive(MainImg.get(), true);
    SetText(RewardValueTmp.get(), "0");
    SetText(HurtValueTmp.get(), "0%");
    // A zero duration hides the rows at once; IShowMove fades each back in when its turn comes.
    FadeTo(HurtTra.get(), 0.0f, 0.0f);
    FadeTo(RewardTra.get(), 0.0f, 0.0f);
    FadeTo(OtherTra.get(), 0.0f, 0.0f);
    Punch(MainImg.get(), 0.1f, 0.6f, 6);
    StartSwing();
    co_await eng::Seconds(0.4f);

    co_await IShowMove(HurtTra.get());
    if (eng::Text* hurt = HurtValueTmp.get()) {
        eng::DOFloat(hurt, [] { return 0.0f; },
                     [hurt](float v) { hurt->set_text(GameExtension::ToNumString(v, 2) + "%"); },
                     expProgress_ * 100.0f, 0.4f);
    }
    co_await eng::Seconds(0.25f);

    co_await IShowMove(RewardTra.get());
    if (eng::Text* reward = RewardValueTmp.get()) {
        eng::DOFloat(reward, [] { return 0.0f; }, [reward](float v) { reward->set_text(GameExtension::ToNumString(v, 0)); },
                     Money, 0.4f);
    }
    co_await eng::Seconds(0.25f);

    co_await IShowMove(OtherTra.get());
    // Unless a choice closes the screen, input comes back.
    if (!closing_) SetActive(MaskImg.get(), false);
}

eng::Routine CompletePanel::IShowMove(eng::RectTransform* row) {
    if (!row) co_return;
    // The laid-out height is remembered before the row is lowered, so it slides up to where it
    // belongs: a row at -40 starts at -140 and returns to -40.
    const float y = row->localPosition().y;
    GameExtension::SetLocalY(row, y - 100.0f);
    eng::DOLocalMoveY(row, y, 0.4f);
    FadeTo(row, 1.0f, 0.4f);
    co_await eng::Seconds(0.25f);
}

void CompletePanel::StartSwing() {
    eng::RectTransform* point = PointTra.get();
    // A swing that is already running is kept, since two tweens would fight over the pointer's
    // angle.
    if (!point || swing_.IsActive()) return;
    point->set_localEulerAngles({0.0f, 0.0f, -kSwingDegrees});
    // Starts at one end and goes back and forth without end, so it has to be killed through
    // StopSwing.
    swing_ = eng::DOFloat(point, [] { return -kSwingDegrees; },
                          [point](float z) { point->set_localEulerAngles({0.0f, 0.0f, z}); }, kSwingDegrees, kSwingSeconds)
                 .SetEase(eng::Ease::InOutSine)
                 .SetLoops(-1, eng::LoopType::Yoyo);
}

void CompletePanel::StopSwing() { swing_.Kill(); }

// Maps the pointer's angle to a multiplier by its distance from upright, the same on both sides.
// Any angle is first brought into 0 to 360, because fmod keeps the sign: -30 becomes 330, then 30,
// and gives 4. The limits belong to the lower band, so exactly 20 gives 4, 47 gives 3 and 70 gives
// 2.
int CompletePanel::MultipleAt(float z) {
    z = std::fmod(z, 360.0f);
    if (z < 0.0f) z += 360.0f;
    const float a = std::abs(z > 90.0f ? 360.0f - z : z);
    if (a < 20.0f) return 5;
    if (a < 47.0f) return 4;
    if (a < 70.0f) return 3;
    return 2;
}

void CompletePanel::RefreshMultiple() {
    float z = PointTra ? PointTra->localEulerAngles().z : 0.0f;
    EulerAngles = z > 90.0f ? 360.0f - z : z;
    const int m = MultipleAt(z);
    // The amount and its text change only when the pointer enters another band, which relies on
    // Money staying fixed after Init. With Money 120, entering the 4 band offers 480.
    if (m == multiple_) return;
    multiple_ = m;
    MultipleMoney = Money * static_cast<float>(m);
    SetText(MultipleNum.get(), GameExtension::ToNumString(MultipleMoney, 0));
}

void CompletePanel::Update() {
    // Once a choice is made the amount is frozen, so a watched video pays what was offered at the
    // press even though the pointer keeps swinging until the answer.
    if (!IsFinish) RefreshMultiple();
}

void CompletePanel::ADButtonBtnCB() {
    if (IsFinish) return;
    IsFinish = true;
    if (!ADButtonBtn) {
        eng::Log::Error("CompletePanel: no video button, the plain reward is paid");
        OnVideo(false);
        return;
    }
    videoPending_ = true;
    ADButtonBtn->ShowRewardAD(std::string(kPlacement), [self = eng::Ref<CompletePanel>(this)](bool watched) {
        if (self) self->OnVideo(watched);  // a screen that went pays nothing
    });
}

// An unwatched video is final as well: it pays the plain reward and closes, with no second try.
// After closing has begun, a further answer pays nothing.
void CompletePanel::OnVideo(bool watched) {
    if (closing_) return;
    videoPending_ = false;
    StopSwing();
    if (watched) {
        GetReward(MultipleMoney);
        Punch(PointTra.get(), 0.2f, 0.3f, 1);
    } else {
        GetReward(Money);
    }
    StartClose();
}

void CompletePanel::CloseBtnCB() {
    if (IsFinish) return;  // also while the video is out
    IsFinish = true;
    StopSwing();
    GetReward(Money);
    StartClose();
}

void CompletePanel::GetReward(float num) {
    // The coins fly from the close button, or from the panel's own position when there is none.
    const glm::vec3 from = CloseBtn ? CloseBtn->transform()->position() : transform()->position();
    MainPanel* main = UIRoot::Inst ? UIRoot::Inst->Get<MainPanel>() : nullptr;
    if (main) {
        main->ShowCurrency(CurrencyType::Coin, from, num, kRewardIcons);
    } else {
        // No counters to fly to: the coins arrive at once.
        ModelHooks::CreditCurrency(CurrencyType::Coin, num, kRewardIcons, from);
    }
    PlayResultSound(kRewardSound);
}

void CompletePanel::StartClose() {
    if (closing_) return;
    // Also read at the end of IInitMain, so a reveal still running does not lift the mask during
    // the closing wait.
    closing_ = true;
    StartRoutine(IClose());
}

eng::Routine CompletePanel::IClose() {
    SetActive(MaskImg.get(), true);
    co_await eng::Seconds(kCloseSeconds);
    ReloadMain();  // closes this screen: nothing of it is touched after
}

void CompletePanel::ReloadMain() {
    if (UIRoot* ui = UIRoot::Inst) {
        // This screen may be gone after the first call, so the rest uses only the local root and
        // globals. The loading panel is added before the scene load is requested, and the load
        // goes ahead even without a UI root.
        ui->Close<CompletePanel>(true);
        ui->Close<GamePanel>(true);
        ui->Close<MainPanel>(true);
        if (LoadPanel* load = ui->Add<LoadPanel>()) load->Show(kLoadSeconds, nullptr);
    }
    eng::Engine::Get().LoadScene(Const::MainScene);
}

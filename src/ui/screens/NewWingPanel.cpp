/*
 * Offers the next wing for a video and compares its bonuses with those of the wing before it.
 * Init() binds the widgets, shows the wing on the showcase, fills the texts from the wing table
 * and starts IEnter(), which hides the parts and slides them in one by one. The video's callback
 * unlocks the wing and leaves through NoBtnCB(), the same way out as declining. Close() then drops
 * the listeners, clears the showcase and resumes the results screen. FillTexts() runs before the
 * entrance, so the colours it sets are in place when HidePart() records the alphas.
 */
#include "ui/screens/NewWingPanel.h"

#include "config/GameConfigurations.h"
#include "config/WingData.h"
#include "core/GameExtension.h"
#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RawImage.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/WidgetLookup.h"
#include "model/DataContral.h"
#include "model/SkinModel.h"
#include "present/ShowContral.h"
#include "ui/ADButton.h"
#include "ui/UIRoot.h"
#include "ui/screens/CompletePanel.h"
#include "ui/screens/ScreenTemplates.h"

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const eng::Color kWingFirstColour(0.0f, 1.0f, 0.0f, 1.0f);

void SetWingText(eng::Text* text, const std::string& value) {
    if (text) text->set_text(value);
}

void ShowWingPart(const eng::Component* part, bool shown) {
    if (part) GameExtension::SetActiveBetter(part->gameObject(), shown);
}

// A row with too few values reads as 0 instead of running past the list: with one entry, the time
// bonus is shown and the experience bonus becomes "+0%".
float WingValueAt(const WingData& wing, std::size_t i) {
    return i < wing.AttributeValueList.size() ? wing.AttributeValueList[i] : 0.0f;
}

// The g format drops trailing zeros, so 10 gives "+10" and 1.5 gives "+1.5".
std::string WingTimeText(float seconds) { return fmt::format("+{:g}", seconds); }

// The table holds a fraction and the text a whole percentage: 0.15 becomes 15 and then "+15%".
// Rounding first absorbs the small float error of the product.
std::string WingExpText(float scale) { return fmt::format("+{:.0f}%", std::round(scale * 100.0f)); }

}  // namespace

// Makes every graphic found under the part transparent and returns the alpha each had, so that
// ISlideIn() can restore a half-transparent one to its own value instead of full opacity. A null
// part gives an empty list.
std::vector<NewWingPanel::Fade> NewWingPanel::HidePart(const eng::Component* part) {
    std::vector<Fade> fades;
    if (!part) return fades;
    for (eng::Graphic* g : part->gameObject()->GetComponentsInChildren<eng::Graphic>(true)) {
        fades.push_back({g, g->color().a});
        GameExtension::SetColora(g, 0.0f);
    }
    return fades;
}

// The position in the row's value list carries the meaning: entry 0 is the time bonus, entry 1 the
// experience bonus.
float NewWingPanel::TimeBonus(const WingData& wing) { return WingValueAt(wing, 0); }
float NewWingPanel::ExpBonus(const WingData& wing) { return WingValueAt(wing, 1); }

void NewWingPanel::Init() {
    BasePanel::Init();
    using eng::WidgetLookup;
    const eng::Transform& t = *transform();
    RootTra = WidgetLookup::Find<eng::RectTransform>(t, "Root");
    TitleTmp = WidgetLookup::Find<eng::Text>(t, "Root/Title");
    IconRImg = WidgetLookup::Find<eng::RawImage>(t, "Root/Icon");
    LVTra = WidgetLookup::Find<eng::RectTransform>(t, "Root/LV");
    TimeTra = WidgetLookup::Find<eng::RectTransform>(t, "Root/Time");
    EXPTra = WidgetLookup::Find<eng::RectTransform>(t, "Root/EXP");
    NoBtn = WidgetLookup::Find<eng::Button>(t, "Root/No");
    CurrentLvTmp = WidgetLookup::Find<eng::Text>(t, "Root/LV/CurrentLv");
    NextLvTmp = WidgetLookup::Find<eng::Text>(t, "Root/LV/NextLv");
    CurrentTimeTra = WidgetLookup::Find<eng::RectTransform>(t, "Root/Time/CurrentTime");
    NextTimeTmp = WidgetLookup::Find<eng::Text>(t, "Root/Time/NextTime");
    CurrentEXPTra = WidgetLookup::Find<eng::RectTransform>(t, "Root/EXP/CurrentEXP");
    NextEXPTmp = WidgetLookup::Find<eng::Text>(t, "Root/EXP/NextEXP");
    CurrentEXPValueTmp = WidgetLookup::Find<eng::Text>(t, "Root/EXP/CurrentEXP/CurrentEXPValue");
    NameTmp = WidgetLookup::Find<eng::Text>(t, "Root/Time/CurrentTime/Name");
    CurrentTimeValueTmp = WidgetLookup::Find<eng::Text>(t, "Root/Time/CurrentTime/CurrentTimeValue");
    if (NoBtn) noClick_ = NoBtn->onClick.AddListener([this] { NoBtnCB(); });
    if (eng::Transform* video = WidgetLookup::Find(t, "Root/ADButton")) {
        ADButtonBtn = ScreenTemplates::Widget<::ADButton>(*video->gameObject());
        adButton_ = video->gameObject()->GetComponent<eng::Button>();
        if (adButton_) adClick_ = adButton_->onClick.AddListener([this] { ADButtonBtnCB(); });
    }

    const SkinModel* skins = DataContral::Skin();
    // Without a skin model the panel falls back to index 0 and shows the first wing.
    const int next = skins ? skins->NextWingIndex() : 0;
    if (ShowContral* show = ShowContral::Inst) {
        show->ShowWing(next);
        if (IconRImg) IconRImg->set_renderTexture(show->ShowTexture());
    }
    FillTexts(next);
    StartRoutine(IEnter());
}

void NewWingPanel::FillTexts(int next) {
    const auto& rows = DataContral::ExcleData().m_WingData;
    // Valid rows run from 0 to size - 1; with 5 rows, 5 is refused. The texts then keep what the
    // layout gave them, but the panel still opens and can be closed.
    if (next < 0 || next >= static_cast<int>(rows.size())) {
        eng::Log::Error("NewWingPanel: no wing row {}", next);
        return;
    }
    const WingData& nextRow = rows[static_cast<std::size_t>(next)];
    if (next == 0) {
        // The first wing: its own bonuses only, in green, in the middle of each row.
        SetWingText(CurrentLvTmp.get(), "LV.1");
        if (CurrentLvTmp) {
            CurrentLvTmp->set_color(kWingFirstColour);
            GameExtension::SetLocalX(CurrentLvTmp->transform(), 0.0f);
        }
        // There is no earlier wing to compare with, so the "next" label of each row is hidden and
        // the "current" one carries the offered value.
        ShowWingPart(NextLvTmp.get(), false);
        SetWingText(CurrentTimeValueTmp.get(), WingTimeText(TimeBonus(nextRow)));
        if (CurrentTimeValueTmp) CurrentTimeValueTmp->set_color(kWingFirstColour);
        if (CurrentTimeTra) GameExtension::SetLocalX(CurrentTimeTra.get(), 0.0f);
        ShowWingPart(NextTimeTmp.get(), false);
        SetWingText(CurrentEXPValueTmp.get(), WingExpText(ExpBonus(nextRow)));
        if (CurrentEXPValueTmp) CurrentEXPValueTmp->set_color(kWingFirstColour);
        if (CurrentEXPTra) GameExtension::SetLocalX(CurrentEXPTra.get(), 0.0f);
        ShowWingPart(NextEXPTmp.get(), false);
        return;
    }
    // Row n holds level n + 1, so the wing owned now is one row back and its level number equals
    // next. For next = 3 the rows are 2 and 3, and the labels read LV.3 and LV.4.
    const WingData& current = rows[static_cast<std::size_t>(next - 1)];
    SetWingText(CurrentLvTmp.get(), "LV." + std::to_string(next));
    SetWingText(NextLvTmp.get(), "LV." + std::to_string(next + 1));
    SetWingText(CurrentTimeValueTmp.get(), WingTimeText(TimeBonus(current)));
    SetWingText(NextTimeTmp.get(), WingTimeText(TimeBonus(nextRow)));
    SetWingText(CurrentEXPValueTmp.get(), WingExpText(ExpBonus(current)));
    SetWingText(NextEXPTmp.get(), WingExpText(ExpBonus(nextRow)));
}

eng::Routine NewWingPanel::IEnter() {
    if (auto* dimmer = eng::WidgetLookup::Find<eng::Image>(*transform(), "BackGround")) {
        // Read before the dimmer is made transparent, because this alpha is the target of the
        // fade.
        const float alpha = dimmer->color().a;
        GameExtension::SetColora(dimmer, 0.0f);
        eng::DOFloat(dimmer, [dimmer] { return dimmer->color().a; }, [dimmer](float a) { GameExtension::SetColora(dimmer, a); },
                     alpha, 0.5f)
            .SetEase(eng::Ease::Linear);
    }
    // The order here is the order of appearance. Missing widgets keep their place as null, so the
    // title is at index 0 in either case.
    const std::vector<eng::Transform*> parts{TitleTmp ? TitleTmp->transform() : nullptr, TimeTra.get(), EXPTra.get(),
                                             adButton_ ? adButton_->transform() : nullptr, NoBtn ? NoBtn->transform() : nullptr};
    std::vector<std::vector<Fade>> fades;
    // One list is stored per part, even for a null one, which keeps fades[i] matched to parts[i]
    // in the loops below.
    for (const eng::Transform* part : parts) fades.push_back(HidePart(part));
    // The icon is switched off rather than faded, since it comes in with a punch of its scale and
    // not with a slide.
    ShowWingPart(IconRImg.get(), false);
    co_await eng::Seconds(0.3f);

    if (parts[0]) co_await ISlideIn(parts[0], fades[0]);
    if (IconRImg) {
        ShowWingPart(IconRImg.get(), true);
        eng::DOPunchScale(IconRImg->transform(), glm::vec3(0.2f), 0.4f, 2, 1.0f);
        co_await eng::Seconds(0.4f);
    }
    // Starts at 1 because the title has already come in before the icon.
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (parts[i]) co_await ISlideIn(parts[i], fades[i]);
    }
}

// The list is taken by value so that the coroutine owns its copy and does not depend on the
// caller's. The resting height is read before the part is lowered, because the tween has to end
// there.
eng::Routine NewWingPanel::ISlideIn(eng::Transform* part, std::vector<Fade> fades) {
    const float y = part->localPosition().y;
    GameExtension::SetLocalY(part, y - kSlideDistance);
    eng::DOLocalMoveY(part, y, kSlideSeconds);
    for (const Fade& fade : fades) {
        // The reference is tested again because time has passed since HidePart() stored it; a
        // graphic that is null by now is skipped.
        eng::Graphic* g = fade.graphic.get();
        if (!g) continue;
        eng::DOFloat(g, [g] { return g->color().a; }, [g](float a) { GameExtension::SetColora(g, a); }, fade.alpha, kSlideSeconds)
            .SetEase(eng::Ease::Linear);
    }
    // The wait is kSlideGap and not kSlideSeconds, so the gap between parts can be tuned apart
    // from the length of the slide.
    co_await eng::Seconds(kSlideGap);
}

void NewWingPanel::ADButtonBtnCB() {
    // A tap is ignored while a video is out and after the wing has been taken, so one offer
    // unlocks at most one wing.
    if (!ADButtonBtn || videoPending_ || taken_) return;
    videoPending_ = true;
    ADButtonBtn->ShowRewardAD(std::string(kPlacement), [self = eng::Ref<NewWingPanel>(this)](bool watched) {
        if (!self) return;  // the offer went meanwhile
        // Has to come before NoBtnCB() below, which refuses to close while a video is pending.
        // After a refused video it makes both buttons work again.
        self->videoPending_ = false;
        if (!watched || self->taken_) return;
        self->taken_ = true;
        if (SkinModel* skins = DataContral::Skin()) skins->UnlockWing();
        self->NoBtnCB();
    });
}

void NewWingPanel::NoBtnCB() {
    // Keeps the offer open until the video has answered, so that a watched video is not lost to a
    // tap on No.
    if (videoPending_) return;
    if (UIRoot::Inst) UIRoot::Inst->Close<NewWingPanel>(true);
}

void NewWingPanel::Close() {
    // Removal needs the buttons, so they are cleared only afterwards; a repeated call then skips
    // this part.
    if (NoBtn) NoBtn->onClick.RemoveListener(noClick_);
    if (adButton_) adButton_->onClick.RemoveListener(adClick_);
    NoBtn = nullptr;
    adButton_ = nullptr;
    if (ShowContral::Inst) ShowContral::Inst->HideAll();
    BasePanel::Close();
    // The results screen goes on with its result block.
    if (CompletePanel* results = UIRoot::Inst ? UIRoot::Inst->Get<CompletePanel>() : nullptr) results->InitMain();
}

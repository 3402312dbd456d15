/*
 * Runs the bottom navigation bar: it binds five buttons, opens and closes the screens behind them,
 * and animates and lays out the row. Init must run first, since it finds the parts and scales the
 * sizes. A press goes through BtnClick or CloseCurrent, which keep CurrentPanel and CurrentBtn as
 * a pair, and SetShowState then animates the button while Update lays the row out again each
 * frame. UnlockOnArrival starts a separate chain in which ShowNew opens an announcement and
 * Announced unlocks the button and leads on to the next one.
 */
#include "ui/BottomRoot.h"

#include "core/GameExtension.h"
#include "core/ToolManager.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LayerMask.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/WidgetLookup.h"
#include "model/DataContral.h"
#include "model/LevelModel.h"
#include "model/PlayerInfo.h"
#include "present/AudioControl.h"
#include "ui/BasePanel.h"
#include "ui/UIGraphicRaycaster.h"
#include "ui/UIRoot.h"
#include "ui/screens/TipPanel.h"
#include "ui/screens/UnlockNewPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The order must match the Btn enum and the refs and callbacks arrays in Init, because one index
// runs through all of them.
constexpr std::array<const char*, BottomRoot::kBtnCount> kBottomBtnPaths{"Btns/Other", "Btns/Equip", "Btns/Level",
                                                                          "Btns/Evolution", "Btns/Shop"};

eng::Image* BottomPart(eng::Button* btn, std::string_view path) {
    return btn ? eng::WidgetLookup::Find<eng::Image>(*btn->transform(), path) : nullptr;
}

eng::RectTransform* BottomRect(eng::Button* btn) {
    return btn ? dynamic_cast<eng::RectTransform*>(btn->transform()) : nullptr;
}

// Missing player data counts as locked, so Equip and Shop do not open before there is a save to
// ask.
bool EquipLocked() {
    const PlayerInfo* player = DataContral::playerData.get();
    return !player || player->ShowEquipTutorial;
}

}  // namespace

void BottomRoot::Init() {
    const eng::Transform& t = *transform();
    BtnsTra = eng::WidgetLookup::Find<eng::RectTransform>(t, "Btns");
    BtnsImg = eng::WidgetLookup::Find<eng::Image>(t, "Btns");
    LockTra = eng::WidgetLookup::Find<eng::RectTransform>(t, "Lock");
    eng::Ref<eng::Button>* refs[] = {&OtherBtn, &EquipBtn, &LevelBtn, &EvolutionBtn, &ShopBtn};
    void (BottomRoot::*callbacks[])() = {&BottomRoot::OtherBtnCB, &BottomRoot::EquipBtnCB, &BottomRoot::LevelBtnCB,
                                         &BottomRoot::EvolutionBtnCB, &BottomRoot::ShopBtnCB};
    // The sizes are scaled in place, so a repeated Init must not do it again: at a WidthScale of
    // 1.5 a width of 200 becomes 300, and a second pass would make it 450.
    if (!sized_) {
        const float widthScale = UIRoot::Inst ? UIRoot::Inst->WidthScale : 1.0f;
        NormalSize.x *= widthScale;
        ShowSize.x *= widthScale;
        sized_ = true;
    }
    InitLayer();
    // Must come before the refs are reassigned below, since it removes the old handlers from the
    // buttons the refs still point to.
    Unbind();
    for (int i = 0; i < kBtnCount; ++i) {
        *refs[i] = eng::WidgetLookup::Find<eng::Button>(t, kBottomBtnPaths[static_cast<std::size_t>(i)]);
        if (eng::Button* b = refs[i]->get()) {
            clickIds_[static_cast<std::size_t>(i)] = b->onClick.AddListener([this, cb = callbacks[i]] { (this->*cb)(); });
        }
    }
    SetLockState(false);
    const bool locked = EquipLocked();
    for (int i = 0; i < kBtnCount; ++i) {
        const Btn which = static_cast<Btn>(i);
        // Only Equip and Shop can start locked; the other three get the idle look whatever the
        // save says.
        SetBtnState(refs[i]->get(), !(locked && (which == Btn::Equip || which == Btn::Shop)));
    }
    LayoutButtons();
}

void BottomRoot::InitLayer() {
    eng::GameObject* bar = gameObject();
    canvas_ = bar->GetComponent<eng::Canvas>();
    if (!canvas_) canvas_ = bar->AddComponent<eng::Canvas>();
    auto* raycaster = bar->GetComponent<eng::GraphicRaycaster>();
    if (!raycaster) raycaster = bar->AddComponent<UIGraphicRaycaster>();
    raycaster->blockingMask = eng::LayerBit(eng::Canvas::kUILayer);
    raycaster->ignoreReversedGraphics = false;
    const BasePanel* main = UIRoot::Inst ? UIRoot::Inst->FindByTypeName(UIRoot::kMainPanel) : nullptr;
    // With no main screen open the bar counts from 0 and ends up at order 2.
    SetLayer(main ? main->GetCurrentSortLayer() : 0);
}

void BottomRoot::SetLayer(int mainLayer) {
    if (!canvas_) return;
    canvas_->set_overrideSorting(true);
    canvas_->set_sortingOrder(mainLayer + 2);
}

void BottomRoot::SetLockState(bool isLock) {
    if (LockTra) LockTra->gameObject()->SetActive(isLock);
}

// Applies the look at once, without a tween. It also resets the width and the icon height, so a
// button that was highlighted returns to its idle shape.
void BottomRoot::SetBtnState(eng::Button* btn, bool state) {
    if (!btn) return;
    if (eng::Image* bg = BottomPart(btn, "BackGround")) bg->set_color(state ? Normal : Hide);
    if (eng::Transform* lock = eng::WidgetLookup::Find(*btn->transform(), "Lock")) lock->gameObject()->SetActive(!state);
    if (eng::RectTransform* rect = BottomRect(btn)) rect->set_sizeDelta(NormalSize);
    if (eng::Image* icon = BottomPart(btn, "Show/Icon")) {
        glm::vec3 p = icon->transform()->localPosition();
        p.y = kIconY;
        icon->transform()->set_localPosition(p);
    }
}

void BottomRoot::SetShowState(bool isShow, eng::Button* btn, bool isFast) {
    eng::RectTransform* rect = BottomRect(btn);
    if (!rect) return;
    eng::Image* bg = BottomPart(btn, "BackGround");
    eng::Image* icon = BottomPart(btn, "Show/Icon");
    const glm::vec2 size = isShow ? ShowSize : NormalSize;
    const eng::Color colour = isShow ? Show : Normal;
    const float iconY = isShow ? kShowIconY : kIconY;
    if (isFast) {
        // Running tweens are killed first, or they would go on writing over the values set here.
        eng::Tweens::Kill(rect);
        rect->set_sizeDelta(size);
        if (bg) {
            eng::Tweens::Kill(bg);
            bg->set_color(colour);
        }
        if (icon) {
            eng::Tweens::Kill(icon->transform());
            glm::vec3 p = icon->transform()->localPosition();
            p.y = iconY;
            icon->transform()->set_localPosition(p);
        }
        // The widths have just changed, so the row is placed now rather than at the next Update.
        // The animated path needs no such call, as Update follows the changing widths frame by
        // frame.
        LayoutButtons();
        return;
    }
    // A switch during a switch starts from where the last one would have ended.
    eng::Tweens::Complete(rect);
    // Size, colour and icon height are three tweens of the same length and easing, so the parts of
    // the button arrive together. The icon and background are optional.
    eng::DOVector2(
        rect, [rect] { return rect->sizeDelta(); }, [rect](glm::vec2 v) { rect->set_sizeDelta(v); }, size, kSwitchSeconds)
        .SetEase(eng::Ease::Linear);
    if (bg) {
        eng::Tweens::Complete(bg);
        eng::DOVector4(
            bg, [bg] { return bg->color(); }, [bg](glm::vec4 c) { bg->set_color(c); }, colour, kSwitchSeconds)
            .SetEase(eng::Ease::Linear);
    }
    if (icon) {
        eng::Tweens::Complete(icon->transform());
        eng::DOLocalMoveY(icon->transform(), iconY, kSwitchSeconds).SetEase(eng::Ease::Linear);
    }
}

eng::Button* BottomRoot::GetBtn(Btn which) const {
    switch (which) {
        case Btn::Other: return OtherBtn.get();
        case Btn::Equip: return EquipBtn.get();
        case Btn::Level: return LevelBtn.get();
        case Btn::Evolution: return EvolutionBtn.get();
        case Btn::Shop: return ShopBtn.get();
    }
    return nullptr;
}

// An unknown name gives null. BtnClick can still open such a screen, but no button is highlighted,
// because SetShowState ignores null.
eng::Button* BottomRoot::ButtonOf(std::string_view typeName) const {
    if (typeName == "DungeonPanel") return OtherBtn.get();
    if (typeName == "LevelPanel") return LevelBtn.get();
    if (typeName == kEquipPanel) return EquipBtn.get();
    if (typeName == "EvolvePanel") return EvolutionBtn.get();
    if (typeName == kExtractCardsPanel) return ShopBtn.get();
    return nullptr;
}

void BottomRoot::BtnClick(std::string_view typeName) {
    if (AudioControl* audio = AudioControl::Inst()) audio->ShowSFX(kClickSound);
    if (!UIRoot::Inst) return;
    eng::Button* button = ButtonOf(typeName);
    // A screen closed by another way this frame is gone, though its object lasts to the frame's end.
    if (GameExtension::IsDestroyed(CurrentPanel.get())) CurrentPanel = nullptr;
    if (CurrentPanel && CurrentPanel->TypeName() == typeName) {
        CloseCurrent();
        return;
    }
    // The old screen goes before the new one is added. If the root then has no such screen,
    // nothing is open and no button stays highlighted.
    CloseCurrent();
    BasePanel* panel = UIRoot::Inst->Add(typeName);
    if (!panel) return;  // no such screen yet: logged by the root
    CurrentPanel = panel;
    CurrentBtn = button;
    SetShowState(true, button, false);
}

void BottomRoot::CloseCurrent() {
    // The screen may have gone by another way; its button still shrinks back.
    if (CurrentBtn) SetShowState(false, CurrentBtn.get(), false);
    CurrentBtn = nullptr;
    // The fields are cleared before the screen's own close handler runs, so a handler that calls
    // back into the bar finds nothing open and cannot close the same screen twice. The local ref
    // keeps hold of the panel for that call.
    eng::Ref<BasePanel> current = CurrentPanel;
    CurrentPanel = nullptr;
    if (current) current->CloseBtnCB();
}

void BottomRoot::LockedOr(std::string_view typeName) {
    // The lock is read at each press, so lifting it takes effect without binding the buttons
    // again.
    if (!EquipLocked()) {
        BtnClick(typeName);
        return;
    }
    if (TipPanel* tip = UIRoot::Inst ? UIRoot::Inst->Add<TipPanel>() : nullptr) tip->Show(std::string(kLockNotice), nullptr);
}

void BottomRoot::UnlockOnArrival() {
    PlayerInfo* player = DataContral::playerData.get();
    const LevelModel* level = DataContral::CurrentLevel();
    // Not over a game that starts as the screen opens: the next visit announces instead.
    if (!player || !player->ShowEquipTutorial || player->ShowNewTutorial || !level || level->ID() < kUnlockLevel ||
        !UIRoot::Inst) {
        return;
    }
    // Cleared and saved first: the announcements play once per save, even if cut short.
    player->ShowEquipTutorial = false;
    DataContral::SaveData();
    // The callback holds a ref, not a bare pointer, because the bar may be gone by the time the
    // queue runs it. Index 4 is Shop, the first of the two announcements.
    UIRoot::Inst->AddBackEvts([self = eng::Ref<BottomRoot>(this)] {
        if (self) self->ShowNew(4);
    });
}

void BottomRoot::OtherBtnCB() { CloseCurrent(); }
void BottomRoot::LevelBtnCB() { CloseCurrent(); }
void BottomRoot::EvolutionBtnCB() { CloseCurrent(); }
void BottomRoot::EquipBtnCB() { LockedOr(kEquipPanel); }
void BottomRoot::ShopBtnCB() { LockedOr(kExtractCardsPanel); }

void BottomRoot::ShowNew(int index) {
    // The indices are the Btn enum's values. Level (2) and Evolution (3) have no announcement, so
    // they give null and the call ends here.
    eng::Button* btn = index == 0 ? OtherBtn.get() : index == 1 ? EquipBtn.get() : index == 4 ? ShopBtn.get() : nullptr;
    if (!btn || !UIRoot::Inst) return;
    UnlockNewPanel* panel = UIRoot::Inst->Add<UnlockNewPanel>();
    if (!panel) return;
    const auto* name = eng::WidgetLookup::Find<eng::Text>(*btn->transform(), "Show/Name");
    const eng::Image* icon = BottomPart(btn, "Show/Icon");
    // The icon flies onto the button's own icon.
    eng::Transform* target = icon ? icon->transform() : btn->transform();
    // Missing parts only weaken the announcement: without a name the text is empty, and without an
    // icon there is no sprite and the button itself is the target.
    panel->Init(name ? name->text() : std::string(), icon ? icon->sprite() : nullptr, target,
                [self = eng::Ref<BottomRoot>(this), button = eng::Ref<eng::Button>(btn), index] {
                    if (self && button) self->Announced(button.get(), index);
                });
}

void BottomRoot::Announced(eng::Button* btn, int index) {
    // The button drops its locked look only now, once the announcement has called back, not when
    // the save was changed.
    SetBtnState(btn, true);
    if (eng::Transform* show = eng::WidgetLookup::Find(*btn->transform(), "Show")) {
        // A punch still running is brought to its end first, so the new one starts from the
        // resting scale.
        eng::Tweens::Complete(show);
        eng::DOPunchScale(show, glm::vec3(0.2f), 0.25f, 1, 1.0f);
    }
    // Shop's announcement is followed by Equip's; Equip's by the main screen's sign refresh,
    // which has nothing to refresh.
    if (index != 4) return;
    // The chain is Shop (4), a wait of kChainDelay, then Equip (1). Equip's own pass through here
    // has already returned above, which ends the chain.
    ToolManager::DoAction(
        kChainDelay,
        [this] {
            // A game started meanwhile hides the bar: Equip then just unlocks, unannounced.
            if (gameObject()->activeInHierarchy()) {
                ShowNew(1);
            } else {
                SetBtnState(EquipBtn.get(), true);
            }
        },
        this);
}

void BottomRoot::Update() {
    // A bottom screen closed by another way leaves its button highlighted otherwise.
    if (CurrentBtn && GameExtension::IsDestroyed(CurrentPanel.get())) {
        CurrentPanel = nullptr;
        SetShowState(false, CurrentBtn.get(), false);
        CurrentBtn = nullptr;
    }
    LayoutButtons();
}

// Works from the current widths, so it follows a running size tween. With the unscaled sizes, five
// idle buttons total 1000; in a bar 1080 wide the row starts at 40 and the first centre is at 140.
// With one highlighted the total is 320 + 4 x 200 = 1120; in a bar 1000 wide the squeeze is about
// 0.893, so the row starts at 0 and an idle button gets about 179 of its 200.
void BottomRoot::LayoutButtons() {
    if (!BtnsTra) return;
    eng::Button* buttons[] = {OtherBtn.get(), EquipBtn.get(), LevelBtn.get(), EvolutionBtn.get(), ShopBtn.get()};
    float total = 0.0f;
    for (eng::Button* b : buttons) {
        if (const eng::RectTransform* r = BottomRect(b)) total += r->sizeDelta().x;
    }
    // With no buttons found, or all at zero width, there is nothing to place.
    if (total <= 0.0f) return;
    const float width = BtnsTra->rect().width;
    // A highlighted button makes the row wider than a narrow bar: the buttons then overlap a little.
    const float squeeze = total > width ? width / total : 1.0f;
    float x = (width - total * squeeze) * 0.5f;
    for (eng::Button* b : buttons) {
        eng::RectTransform* r = BottomRect(b);
        if (!r) continue;
        // Only the spacing is squeezed; the button keeps its real size, which is why neighbours
        // overlap.
        const float w = r->sizeDelta().x * squeeze;
        const glm::vec2 at(x + w * 0.5f, 0.0f);
        // This runs each frame, so a position that has not changed is not written again.
        if (r->anchoredPosition() != at) r->set_anchoredPosition(at);
        x += w;
    }
}

void BottomRoot::Unbind() {
    eng::Ref<eng::Button>* refs[] = {&OtherBtn, &EquipBtn, &LevelBtn, &EvolutionBtn, &ShopBtn};
    for (int i = 0; i < kBtnCount; ++i) {
        auto& id = clickIds_[static_cast<std::size_t>(i)];
        // An id of 0 means nothing is bound. Resetting it makes a second call harmless, which
        // matters because both Init and OnDestroy come through here.
        if (eng::Button* b = refs[i]->get(); b && id) b->onClick.RemoveListener(id);
        id = 0;
    }
}

void BottomRoot::OnDestroy() { Unbind(); }

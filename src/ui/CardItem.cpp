/*
 * Fills one card slot from an equip item model, floats its icon and counts its cards down when
 * they are rewarded. RefreshData stores the model and the count, resets what earlier animations
 * left on the icon and draws through RefreshUI. GetReward then plays the IGetReward routine on the
 * stored count, and that routine ends in RefreshUI again, so RefreshData has to come first. Hide
 * stops the float and marks the card as opened.
 */
#include "ui/CardItem.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "engine/WidgetLookup.h"
#include "model/EquipItemModel.h"
#include "present/AudioControl.h"

#include <string>

namespace {

const eng::Color kCardIconGrey(0.42f, 0.42f, 0.42f, 1.0f);

void CardShow(const eng::Component* part, bool on) {
    if (part) part->gameObject()->SetActive(on);
}

void CardShow(eng::Transform* part, bool on) {
    if (part) part->gameObject()->SetActive(on);
}

}  // namespace

void CardItem::Awake() { FindParts(); }

void CardItem::FindParts() {
    // The lookup runs once, and a card refreshed before Awake still gets its parts. The flag is
    // set even if a part is missing; that part stays null, so its users test for it.
    if (found_) return;
    found_ = true;
    const eng::Transform& t = *transform();
    ProgressImg = eng::WidgetLookup::Find<eng::Image>(t, "Progress");
    IconImg = eng::WidgetLookup::Find<eng::Image>(t, "Icon");
    CardImg = eng::WidgetLookup::Find<eng::Image>(t, "Card");
    CardNumTmp = eng::WidgetLookup::Find<eng::Text>(t, "CardNum");
    NewTra = eng::WidgetLookup::Find(t, "New");
    CheckTra = eng::WidgetLookup::Find(t, "Check");
    ProgressValueImg = eng::WidgetLookup::Find<eng::Image>(t, "Progress/ProgressValue");
    ProgressFullTra = eng::WidgetLookup::Find(t, "Progress/ProgressFull");
    LevelMarkTra = eng::WidgetLookup::Find(t, "Progress/LevelMark");
    LvTmp = eng::WidgetLookup::Find<eng::Text>(t, "Progress/Lv");
    ScaleTmp = eng::WidgetLookup::Find<eng::Text>(t, "Progress/Scale");
    // Read before any float has moved the icon. A later reading could catch it halfway, and its
    // resting height would drift.
    if (IconImg) IconY = IconImg->transform()->localPosition().y;
}

void CardItem::RefreshData(EquipItemModel* model, int num) {
    FindParts();
    // A countdown still running for the previous contents would go on writing its own numbers into
    // CardNumTmp.
    StopAllRoutines();
    Model = model;
    Num = num;
    IconMove.Kill();
    if (eng::Image* icon = IconImg.get()) {
        // IconMove covers only the float, so the punch from GetReward is killed here. Either may
        // have been cut off halfway, hence the position and scale are set again below.
        eng::Tweens::Kill(icon->transform());
        icon->set_material(nullptr);
        icon->set_color(eng::Color(1.0f));
        glm::vec3 p = icon->transform()->localPosition();
        p.y = IconY;
        icon->transform()->set_localPosition(p);
        icon->transform()->set_localScale(glm::vec3(1.0f));
    }
    CardShow(CheckTra.get(), false);
    if (!model) {
        gameObject()->SetActive(false);
        return;
    }
    RefreshUI(num);
    if (eng::Image* icon = IconImg.get()) {
        eng::Random& random = eng::Engine::Get().random();
        // Each card draws its own rise and start delay, so neighbours do not bob in step. With
        // IconY 20 and a rise of 60 the icon travels between 20 and 80, 1.5 seconds each way,
        // until it is killed.
        const float rise = static_cast<float>(random.Range(50, 80));
        IconMove = eng::DOLocalMoveY(icon->transform(), IconY + rise, kFloatSeconds)
                       .SetEase(eng::Ease::Linear)
                       .SetLoops(-1, eng::LoopType::Yoyo)
                       .SetDelay(random.Range(0.0f, 0.5f));
    }
}

void CardItem::RefreshUI(int num) {
    FindParts();
    if (CardNumTmp) CardNumTmp->set_text("x " + std::to_string(num));
    if (!Model) return;
    if (IconImg) IconImg->set_sprite(eng::Resources::Load<eng::Sprite>(Model->Icon()));
    // Level zero means not owned: the New mark replaces the progress group, whose texts need no
    // update while hidden.
    const bool owned = Model->LV() > 0;
    CardShow(ProgressImg.get(), owned);
    CardShow(NewTra.get(), !owned);
    if (!owned) return;
    if (ProgressValueImg) ProgressValueImg->set_fillAmount(Model->Progress());
    if (LvTmp) LvTmp->set_text(std::to_string(Model->Rank()));
    if (ScaleTmp) ScaleTmp->set_text(std::to_string(Model->LocalLV()) + " / " + std::to_string(Model->LocalMaxLV()));
    CardShow(ProgressFullTra.get(), Model->CanAdvanced());
}

void CardItem::GetReward() {
    if (AudioControl* audio = AudioControl::Inst()) audio->ShowSFX(kRewardSound);
    if (IconImg) {
        eng::Tweens::Complete(IconImg->transform());
        eng::DOPunchScale(IconImg->transform(), glm::vec3(0.3f), 0.8f, 5, 1.0f);
    }
    StopAllRoutines();
    StartRoutine(IGetReward(Num));
}

eng::Routine CardItem::IGetReward(int num) {
    // Each card is timed from the start, so frame rounding does not pile up over the count.
    const double start = eng::Engine::Get().time().time;
    for (int i = 0; i < num; ++i) {
        // With num 3 the cards fall due 0.05, 0.10 and 0.15 seconds after the start and the text
        // reads x 2, x 1, x 0. The small subtraction keeps rounding from costing an extra frame.
        const double due = start + kCardInterval * (i + 1) - 1e-6;
        co_await eng::Until([due] { return eng::Engine::Get().time().time >= due; });
        if (CardNumTmp) CardNumTmp->set_text("x " + std::to_string(num - 1 - i));
    }
    // The piece already holds the cards: its progress now shows them.
    RefreshUI(0);
}

void CardItem::Hide(bool /*isInit*/) {
    FindParts();
    // The icon is not returned to IconY here; the next RefreshData does that and also clears the
    // tint and the check.
    IconMove.Kill();
    if (eng::Image* icon = IconImg.get()) {
        // The GUI draws no desaturating material: a dark tint greys the icon.
        icon->set_color(kCardIconGrey);
    }
    CardShow(CheckTra.get(), true);
}

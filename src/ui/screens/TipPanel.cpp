/*
 * Shows a short message on a plate that fades in and rises, then closes by itself after a wait.
 * Show sets the text and runs IShow as a routine; the close button ends it early through
 * CloseBtnCB.
 */
#include "ui/screens/TipPanel.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/WidgetLookup.h"
#include "ui/UIRoot.h"

#include <utility>

namespace {

void SetAlpha(eng::Graphic* g, float a) {
    eng::Color c = g->color();
    c.a = a;
    g->set_color(c);
}

void FadeIn(eng::Graphic* g, float seconds) {
    // Stops an earlier fade on the same graphic, so two tweens never drive its alpha at once.
    eng::Tweens::Kill(g);
    SetAlpha(g, 0.0f);
    eng::DOFloat(g, [g] { return g->color().a; }, [g](float a) { SetAlpha(g, a); }, 1.0f, seconds)
        .SetEase(eng::Ease::Linear);
}

}  // namespace

void TipPanel::Init() {
    BasePanel::Init();
    const eng::Transform& t = *transform();
    ShowImg = eng::WidgetLookup::Find<eng::Image>(t, "Image/Show");
    TipImg = eng::WidgetLookup::Find<eng::Image>(t, "Image/Show/Tip");
    InfoTmp = eng::WidgetLookup::Find<eng::Text>(t, "Image/Show/Tip/Info");
    CloseBtn = eng::WidgetLookup::Find<eng::Button>(t, "Image");
    if (CloseBtn) closeClick_ = CloseBtn->onClick.AddListener([this] { CloseBtnCB(); });
}

void TipPanel::Show(std::string str, std::function<void()> cb) {
    if (InfoTmp) InfoTmp->set_text(std::move(str));
    // A second Show during the first starts the wait afresh, and the first callback is dropped
    // with its routine.
    StopAllRoutines();
    StartRoutine(IShow(std::move(cb)));
}

eng::Routine TipPanel::IShow(std::function<void()> cb) {
    if (InfoTmp) FadeIn(InfoTmp.get(), kRiseSeconds);
    if (eng::Image* plate = TipImg.get()) {
        FadeIn(plate, kRiseSeconds);
        eng::Transform* rise = plate->transform();
        eng::Tweens::Kill(rise);
        // Only y is replaced: the plate starts at kStartY and ends at 0, whatever height the
        // layout gave it.
        glm::vec3 p = rise->localPosition();
        p.y = kStartY;
        rise->set_localPosition(p);
        eng::DOLocalMoveY(rise, 0.0f, kRiseSeconds);
    }
    co_await eng::Seconds(kShowSeconds);
    CloseBtnCB();
    if (cb) cb();
}

void TipPanel::CloseBtnCB() {
    // A tap during the wait ends the routine here, so the callback is not reached.
    StopAllRoutines();
    if (UIRoot::Inst) UIRoot::Inst->Close<TipPanel>(true);
}

void TipPanel::Close() {
    if (CloseBtn) CloseBtn->onClick.RemoveListener(closeClick_);
    CloseBtn = nullptr;
    BasePanel::Close();
}

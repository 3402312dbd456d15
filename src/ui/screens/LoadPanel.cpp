/*
 * Runs a loading bar on two clocks that Show starts together: a tween that moves value and the
 * slider, and a delayed action that calls Finish. The counter shows_ ties each delayed action to
 * the Show that started it.
 */
#include "ui/screens/LoadPanel.h"

#include "core/ToolManager.h"
#include "engine/Button.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Slider.h"
#include "engine/Tweens.h"
#include "engine/WidgetLookup.h"
#include "ui/UIRoot.h"

#include <algorithm>
#include <utility>

void LoadPanel::Init() {
    BasePanel::Init();
    SetCurrentSortLayer(kSortOrder);
    const eng::Transform& t = *transform();
    Progress = eng::WidgetLookup::Find<eng::Slider>(t, "Root/Progress");
    ResetBtn = eng::WidgetLookup::Find<eng::Button>(t, "Root/ResetBtn");
    if (ResetBtn) ResetBtn->gameObject()->SetActive(false);
    if (Progress) Progress->set_value(0);
}

void LoadPanel::Show(float time, std::function<void()> cb) {
    if (cb) callbacks_.push_back(std::move(cb));
    fill_.Kill();
    value = 0;
    if (Progress) Progress->set_value(0);
    // A time of 2 s gives a fill of 1.95 s; a time below 0.05 s gives 0 instead of a negative
    // duration.
    fill_ = eng::DOFloat(
                this, [this] { return value; },
                [this](float v) {
                    value = v;
                    if (Progress) Progress->set_value(v);
                },
                1.0f, std::max(time - kFullEarly, 0.0f))
                .SetEase(eng::Ease::Linear);
    // Dropped with the panel; an earlier Show's close is outrun by this one.
    const int show = ++shows_;
    ToolManager::DoAction(time, [this, show] { if (show == shows_) Finish(); }, this);
}

void LoadPanel::Finish() {
    // The callbacks may open panels or load scenes: the panel is closed first, as a player sees it.
    std::vector<std::function<void()>> callbacks = std::move(callbacks_);
    callbacks_.clear();
    // From here on the code uses just the local list, since closing may release the panel and its
    // members.
    CloseBtnCB();
    for (auto& cb : callbacks) cb();
}

void LoadPanel::CloseBtnCB() {
    if (UIRoot::Inst) UIRoot::Inst->Close<LoadPanel>(true);
}

void LoadPanel::Close() {
    fill_.Kill();
    // A delayed action still pending now holds an older number and does nothing.
    ++shows_;
    BasePanel::Close();
}

/*
 * Drives a bar made of two sliders, one that jumps and one that trails. The public calls run Init
 * on demand, so a value can be set before Start, which then skips the search.
 */
#include "ui/ProgressUI.h"

#include "core/GameExtension.h"
#include "engine/Image.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/WidgetLookup.h"

namespace {

// A part that not every bar has: found without a log line.
template <class T>
T* FindOptional(const eng::Transform& under, std::string_view path) {
    eng::Transform* t = under.Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

void ProgressUI::Start() {
    if (!IsInit) Init();
}

void ProgressUI::Init() {
    IsInit = true;
    const eng::Transform& t = *transform();
    // The quick bar is a child of the trailing one, and both nodes share the name "ProgressValue",
    // so only the path tells them apart.
    ProgressValueSld = eng::WidgetLookup::Find<eng::Slider>(t, "ProgressValue/ProgressValue");
    SlowProgressValueSld = eng::WidgetLookup::Find<eng::Slider>(t, "ProgressValue");
    ProgressFullImg = FindOptional<eng::Image>(t, "ProgressFull");
    ProgressScaleTmp = FindOptional<eng::Text>(t, "ProgressScale");
    ProgressLvTmp = FindOptional<eng::Text>(t, "ProgressLv");
    if (ProgressFullImg) GameExtension::SetActiveBetter(ProgressFullImg->gameObject(), IsShowFull);
}

void ProgressUI::RefreshValue(float value) {
    if (!IsInit) Init();
    if (eng::Slider* bar = ProgressValueSld.get()) bar->set_value(value);
    eng::Slider* slow = SlowProgressValueSld.get();
    // Stops the trail of an earlier refresh, which would otherwise go on writing its old target
    // over the new one.
    if (slow) eng::Tweens::Kill(slow);
    if (IsShowFull) {
        // The comparison is exact: 0.99 keeps the picture hidden. Equal finite, nonzero current
        // and max divide to exactly 1.
        if (ProgressFullImg) GameExtension::SetActiveBetter(ProgressFullImg->gameObject(), value == 1.0f);
        if (slow) slow->set_value(1.0f);
        return;
    }
    if (!slow) return;
    // The trail starts from where the slow bar stands now, so a refresh in mid-trail continues
    // without a jump.
    eng::DOFloat(
        slow, [slow] { return slow->value(); }, [slow](float v) { slow->set_value(v); }, value, kTrailSeconds)
        .SetEase(eng::Ease::Linear);
}

void ProgressUI::RefreshValue(float current, float max) {
    RefreshValue(current / max);
    SetInfo(GameExtension::ToNumString(current, 0) + "/" + GameExtension::ToNumString(max, 0));
}

void ProgressUI::SetInfo(const std::string& info) {
    if (!IsInit) Init();
    if (eng::Text* text = ProgressScaleTmp.get()) text->set_text(info);
}

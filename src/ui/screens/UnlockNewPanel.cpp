/*
 * Plays the unlock animation as one routine. Init() looks up the widgets; the longer Init, called
 * after it, fills them, shrinks the texts to nothing and starts IUnlock, which begins tweens and
 * sleeps between them. The tweens run on their own, so the waits in IUnlock have to be kept in
 * step with their lengths by hand. At the end the routine closes the panel through UIRoot, then
 * calls the callback.
 */
#include "ui/screens/UnlockNewPanel.h"

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "engine/WidgetLookup.h"
#include "present/AudioControl.h"
#include "ui/UIRoot.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The engine's shakes move or scale; the lock rattles about z. Jolts of up to strength degrees,
// vibrato a second, each swinging back past the rest angle, turned by up to randomness degrees,
// shrinking to nothing; ends on the start angle.
void ShakeRotationZ(eng::Transform* t, float duration, float strength, int vibrato, float randomness) {
    // 1.5 s at 40 a second gives 60 swings and 61 points. At least 2 leaves one jolt between the
    // zero ends and keeps size() - 2 below from wrapping.
    const int swings = std::max(2, static_cast<int>(std::lround(vibrato * duration)));
    eng::Random& random = eng::Engine::Get().random();
    const float spread = std::clamp(randomness, 0.0f, 180.0f) / 180.0f;
    auto points = std::make_shared<std::vector<float>>(static_cast<std::size_t>(swings) + 1, 0.0f);
    for (int i = 1; i < swings; ++i) {
        // Odd points swing one way, even ones the other: with strength 30 and 60 swings, point 1
        // is at most 29.5 degrees and point 2 at most 29 the other way.
        const float side = i % 2 ? 1.0f : -1.0f;
        const float fade = 1.0f - static_cast<float>(i) / static_cast<float>(swings);
        (*points)[static_cast<std::size_t>(i)] = side * strength * fade * random.Range(1.0f - spread, 1.0f);
    }
    const glm::vec3 rest = t->localEulerAngles();
    // Shared, as both lambdas outlive this call and must see the same value.
    auto progress = std::make_shared<float>(0.0f);
    eng::DOFloat(
        t, [progress] { return *progress; },
        [t, points, rest, progress](float p) {
            *progress = p;
            const float at = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(points->size() - 1);
            // At p = 1, at is 60; the cap gives i = 59 and f = 1, which reads the last point
            // without stepping past it.
            const std::size_t i = std::min(static_cast<std::size_t>(at), points->size() - 2);
            const float f = at - static_cast<float>(i);
            const float angle = (*points)[i] + ((*points)[i + 1] - (*points)[i]) * f;
            t->set_localEulerAngles(rest + glm::vec3(0.0f, 0.0f, angle));
        },
        1.0f, duration)
        .SetEase(eng::Ease::Linear);
}

}  // namespace

void UnlockNewPanel::Init() {
    BasePanel::Init();
    const eng::Transform& t = *transform();
    RootTra = eng::WidgetLookup::Find(t, "Root");
    IconImg = eng::WidgetLookup::Find<eng::Image>(t, "Root/Icon");
    LockIconImg = eng::WidgetLookup::Find<eng::Image>(t, "Root/LockIcon");
    InfoTra = eng::WidgetLookup::Find(t, "Root/Info");
    NameTmp = eng::WidgetLookup::Find<eng::Text>(t, "Root/Info/Name");
    TitleTra = eng::WidgetLookup::Find(t, "Root/Title");
}

void UnlockNewPanel::Init(std::string name, std::shared_ptr<eng::Sprite> icon, eng::Transform* pos,
                          std::function<void()> cb) {
    if (TitleTra) TitleTra->set_localScale(glm::vec3(0.0f));
    if (InfoTra) InfoTra->set_localScale(glm::vec3(0.0f));
    if (IconImg) IconImg->set_sprite(std::move(icon));
    if (NameTmp) NameTmp->set_text(std::move(name));
    // Stop comes before start: a second call replaces the running animation, and the other order
    // would stop the new routine too.
    StopAllRoutines();
    StartRoutine(IUnlock(eng::Ref<eng::Transform>(pos), std::move(cb)));
}

eng::Routine UnlockNewPanel::IUnlock(eng::Ref<eng::Transform> pos, std::function<void()> cb) {
    co_await eng::Seconds(0.2);
    if (LockIconImg) ShakeRotationZ(LockIconImg->transform(), 1.5f, 30.0f, 40, 90.0f);
    // The lock goes 0.1 s before its 1.5 s shake is over, when about 2 degrees of swing are left.
    co_await eng::Seconds(1.4);

    if (AudioControl* audio = AudioControl::Inst()) audio->ShowSFX(kSound, 0, 1);
    if (LockIconImg) LockIconImg->gameObject()->SetActive(false);
    if (IconImg) eng::DOPunchScale(IconImg->transform(), glm::vec3(0.2f), 0.25f, 1, 1.0f);
    for (eng::Transform* pop : {TitleTra.get(), InfoTra.get()}) {
        if (pop) eng::DOScale(pop, 1.0f, 0.3f).SetEase(eng::Ease::OutBack);
    }
    co_await eng::Seconds(1.0);

    if (IconImg) {
        eng::Transform* icon = IconImg->transform();
        if (pos) eng::DOMove(icon, pos->position(), 1.0f).SetEase(eng::Ease::InBack);
        eng::DOScale(icon, 0.5f, 1.0f).SetEase(eng::Ease::Linear);
    }
    co_await eng::Seconds(1.0);

    // cb is the routine's own parameter, so no member of the panel is read after closing.
    CloseBtnCB();
    if (cb) cb();
}

void UnlockNewPanel::CloseBtnCB() {
    if (UIRoot::Inst) UIRoot::Inst->Close<UnlockNewPanel>(true);
}

/*
 * Plays the pop-up motion of a tip on its child "Tip". Awake collects the images, texts and
 * sprites that fade; OnEnable then runs Play, which restores position, scale and opacity before it
 * builds a new sequence, and OnDisable kills that sequence. A reused tip therefore does not start
 * from the faded end of its last showing.
 */
#include "present/Tip.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Tweens.h"

namespace {
constexpr float kRiseSeconds = 0.4f;
// The fade starts at 0.3 s and takes 0.1 s, so it ends at 0.4 s together with the rise.
constexpr float kFadeAt = 0.3f;
constexpr float kFadeSeconds = 0.1f;
constexpr float kDrift = 50.0f;

template <class T>
void Collect(eng::GameObject* root, std::vector<eng::Ref<T>>& out) {
    out.clear();
    for (T* c : root->GetComponentsInChildren<T>(true)) out.emplace_back(c);
}

template <class T, class F>
void ForEachLive(const std::vector<eng::Ref<T>>& list, F&& f) {
    for (const auto& ref : list) {
        if (T* c = ref.get()) f(c);
    }
}

void Opaque(eng::Graphic* g) { g->set_color(eng::Color(glm::vec3(g->color()), 1.0f)); }

eng::Tween Fade(eng::Graphic* g) {
    return eng::DOFloat(
        g, [g] { return g->color().a; },
        [g](float a) {
            eng::Color c = g->color();
            c.a = a;
            g->set_color(c);
        },
        0.0f, kFadeSeconds);
}

eng::Tween Fade(eng::SpriteRenderer* s) {
    return eng::DOFloat(
        s, [s] { return s->color.a; }, [s](float a) { s->color.a = a; }, 0.0f, kFadeSeconds);
}
}  // namespace

void Tip::Awake() {
    eng::Transform* tip = transform()->Find("Tip");
    TipTra = tip;
    if (!tip) {
        eng::Log::Error("Tip {}: no child \"Tip\"", gameObject()->name());
        return;
    }
    Collect(tip->gameObject(), AllImages);
    Collect(tip->gameObject(), AllTexts);
    Collect(tip->gameObject(), AllSprite);
}

eng::Text* Tip::Label() const {
    eng::Transform* tip = TipTra.get();
    if (!tip || tip->childCount() == 0) return nullptr;
    return tip->GetChild(0)->gameObject()->GetComponent<eng::Text>();
}

void Tip::Init(const std::string& s) {
    if (eng::Text* label = Label()) {
        label->set_text(s);
    } else {
        eng::Log::Warning("Tip {}: no text to show \"{}\"", gameObject()->name(), s);
    }
}

void Tip::Init(const std::string& s, float h, const eng::Color& color) {
    Init(s);
    // Colour and height stay on the component until they are set again; Play restores nothing but
    // the alpha.
    if (eng::Text* label = Label()) label->set_color(color);
    LocalH = h;
    // The rise was set up when the tip was handed out; start it again with the new height.
    if (isActiveAndEnabled()) Play();
}

void Tip::OnEnable() { Play(); }

void Tip::OnDisable() { sequence.Kill(); }

void Tip::Play() {
    eng::Transform* tip = TipTra.get();
    if (!tip) return;
    tip->set_localPosition(glm::vec3(0.0f));
    tip->set_localScale(glm::vec3(0.0f));
    ForEachLive(AllImages, Opaque);
    ForEachLive(AllTexts, Opaque);
    ForEachLive(AllSprite, [](eng::SpriteRenderer* sprite) { sprite->color.a = 1.0f; });
    // The old sequence has to end before a new one is built, or both would move the same
    // transform.
    sequence.Kill();
    tip->set_localScale(glm::vec3(1.0f));

    eng::Random& random = eng::Engine::Get().random();
    // Varied so that tips shown together spread out: a LocalH of 120 gives a rise between 96 and
    // 144.
    const float rise = LocalH * random.Range(0.8f, 1.2f);
    const float drift = random.Range(-kDrift, kDrift);
    sequence = eng::Sequence::Create();
    sequence.Append(eng::DOLocalMoveY(tip, rise, kRiseSeconds).SetEase(ease))
        .Join(eng::DOLocalMoveX(tip, drift, kRiseSeconds).SetEase(eng::Ease::Linear));
    if (IsHide) {
        // Insert places each fade at a fixed time, so they run side by side however many parts
        // there are. Appended, they would follow one another.
        auto fade = [this](auto* c) { sequence.Insert(kFadeAt, Fade(c)); };
        ForEachLive(AllImages, fade);
        ForEachLive(AllTexts, fade);
        ForEachLive(AllSprite, fade);
    }
    sequence.SetTarget(this);
}

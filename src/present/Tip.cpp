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
constexpr float kFadeAt = 0.3f;
constexpr float kFadeSeconds = 0.1f;
constexpr float kDrift = 50.0f;

template <class T>
void Collect(eng::GameObject* root, std::vector<eng::Ref<T>>& out) {
    out.clear();
    for (T* c : root->GetComponentsInChildren<T>(true)) out.emplace_back(c);
}

eng::Tween FadeGraphic(eng::Graphic* g, float alpha) {
    return eng::DOFloat(
        g, [g] { return g->color().a; },
        [g](float a) {
            eng::Color c = g->color();
            c.a = a;
            g->set_color(c);
        },
        alpha, kFadeSeconds);
}

eng::Tween FadeSprite(eng::SpriteRenderer* s, float alpha) {
    return eng::DOFloat(
        s, [s] { return s->color.a; }, [s](float a) { s->color.a = a; }, alpha, kFadeSeconds);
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
    for (const auto& ref : AllImages) {
        if (eng::Image* g = ref.get()) g->set_color(eng::Color(glm::vec3(g->color()), 1.0f));
    }
    for (const auto& ref : AllTexts) {
        if (eng::Text* g = ref.get()) g->set_color(eng::Color(glm::vec3(g->color()), 1.0f));
    }
    for (const auto& ref : AllSprite) {
        if (eng::SpriteRenderer* s = ref.get()) s->color.a = 1.0f;
    }
    sequence.Kill();
    tip->set_localScale(glm::vec3(1.0f));

    eng::Random& random = eng::Engine::Get().random();
    const float rise = LocalH * random.Range(0.8f, 1.2f);
    const float drift = random.Range(-kDrift, kDrift);
    sequence = eng::Sequence::Create();
    sequence.Append(eng::DOLocalMoveY(tip, rise, kRiseSeconds).SetEase(ease))
        .Join(eng::DOLocalMoveX(tip, drift, kRiseSeconds).SetEase(eng::Ease::Linear));
    if (IsHide) {
        for (const auto& ref : AllImages) {
            if (eng::Image* g = ref.get()) sequence.Insert(kFadeAt, FadeGraphic(g, 0.0f));
        }
        for (const auto& ref : AllTexts) {
            if (eng::Text* g = ref.get()) sequence.Insert(kFadeAt, FadeGraphic(g, 0.0f));
        }
        for (const auto& ref : AllSprite) {
            if (eng::SpriteRenderer* s = ref.get()) sequence.Insert(kFadeAt, FadeSprite(s, 0.0f));
        }
    }
    sequence.SetTarget(this);
}

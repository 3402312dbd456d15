#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

#include <string>
#include <vector>

namespace eng {
class Image;
class SpriteRenderer;
class Text;
}  // namespace eng

// A floating number or word (experience, damage) that pops up, drifts sideways and fades. It
// replays from the start every time the pool hands it out.
class Tip : public eng::Component {
public:
    // Seconds a tip is out before its pool takes it back: the rise and the fade, and a moment.
    static constexpr float LifeTime = 1.0f;

    // What fades with the tip, found under "Tip" when it is made. The engine has one text type,
    // so labels of every kind are in AllTexts.
    std::vector<eng::Ref<eng::Image>> AllImages;
    std::vector<eng::Ref<eng::Text>> AllTexts;
    std::vector<eng::Ref<eng::SpriteRenderer>> AllSprite;
    eng::Ref<eng::Transform> TipTra;
    eng::Sequence sequence;
    eng::Ease ease = eng::Ease::OutCubic;
    float LocalH = 120.0f;  // rise, in the parent's units
    bool IsHide = true;     // fade out at the end

    // The text of the first child of "Tip".
    void Init(const std::string& s);
    // The same in a colour, rising h instead.
    void Init(const std::string& s, float h, const eng::Color& color);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Text* Label() const;
    void Play();
};

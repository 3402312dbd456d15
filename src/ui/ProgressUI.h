#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace eng {
class Image;
class Slider;
class Text;
}  // namespace eng

// A two-layer bar: the bar jumps to the new value and a trailing bar behind it follows over a
// moment, so a change shows as a band. With IsShowFull the trailing bar stays full instead and a
// "full" picture shows once the bar reaches the end.
class ProgressUI : public eng::Component {
public:
    ProgressUI() = default;
    explicit ProgressUI(bool isShowFull) : IsShowFull(isShowFull) {}
    // The parts are found again by the copy.
    ProgressUI(const ProgressUI& other) : eng::Component(other), IsShowFull(other.IsShowFull) {}

    static constexpr float kTrailSeconds = 0.15f;

    eng::Ref<eng::Slider> ProgressValueSld;      // "ProgressValue/ProgressValue"
    eng::Ref<eng::Slider> SlowProgressValueSld;  // "ProgressValue"
    eng::Ref<eng::Image> ProgressFullImg;        // "ProgressFull", optional
    eng::Ref<eng::Text> ProgressScaleTmp;        // "ProgressScale", optional
    eng::Ref<eng::Text> ProgressLvTmp;           // "ProgressLv", optional
    bool IsShowFull = false;
    bool IsInit = false;

    // Finds the parts; the first refresh runs it if the first frame has not come yet.
    void Init();
    // value from 0 to 1.
    void RefreshValue(float value);
    // current / max, with "current/max" as the scale text.
    void RefreshValue(float current, float max);
    void SetInfo(const std::string& info);

    void Start() override;
};

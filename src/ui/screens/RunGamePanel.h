#pragma once
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/BasePanel.h"

#include <string_view>

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng
class ProgressUI;

// The runner's HUD: the slime's level and experience bar, the level-up banner and the hint to
// hold a finger down, shown from Start until the first finger lands. It also keeps
// the run's size progress toward the runner level's target size, which the boss HUD and the
// results read (it stays open, hidden, through the boss stage).
class RunGamePanel : public BasePanel {
public:
    static constexpr std::string_view kTypeName{"RunGamePanel"};
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr float kMoveSeconds = 0.5f;  // the player-info block's move at the start

    eng::Ref<eng::RectTransform> RootTra;         // "Root"
    eng::Ref<eng::Image> EXPProgressImg;          // "Root/PlayerInfo/EXPProgress"
    eng::Ref<eng::RectTransform> PlayerInfoTra;   // "Root/PlayerInfo"
    eng::Ref<eng::Image> BigImg;                  // "Root/Big": the level-up banner
    eng::Ref<eng::Text> LVTmp;                    // "Root/PlayerInfo/LV"
    eng::Ref<ProgressUI> EXPProgress;             // the bar's widget
    eng::Ref<eng::RectTransform> HintTra;         // "Hint": "按住屏幕拖动" under the slime
    float ExpProgress = 0;                        // 0..1 toward the runner level's target size

    void Init() override;
    void Update() override;

    void RefreshProgress(float lv, float currentExp, float maxExp);
    // The banner pops and fades; nothing while it is already showing.
    void LevelUp();
    // The player-info block to its place in the running game.
    void ChangePlayerInfoPos();

    // The size progress of level lv with currentExp of maxExp toward a target level.
    static float SizeProgress(float lv, float currentExp, float maxExp, float targetLV);

private:
    eng::Routine ILevelUp();

    bool hintDone_ = false;  // the first finger came: the hint stays hidden
};

#pragma once
#include "ui/BaseBossPanel.h"

#include <string_view>

// The runner's boss-stage HUD: only a run that reached the target size can bring the boss down.
class RunBossPanel : public BaseBossPanel {
public:
    static constexpr std::string_view kTypeName{"RunBossPanel"};
    std::string_view TypeName() const override { return kTypeName; }

    eng::Ref<eng::RectTransform> AttackRootTra;  // "Root/AttackRoot"

    void Init() override;

protected:
    BasePlayer* StagePlayer() const override;
    float StageProgress() const override;
    void Win() override;
};

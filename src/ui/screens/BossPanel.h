/*
 * Specialises the shared boss HUD by overriding which player it follows, how stage progress is
 * measured and what winning does, and adds an attack root.
 */
#pragma once
#include "ui/BaseBossPanel.h"

#include <string_view>

// The main game's boss-stage HUD.
class BossPanel : public BaseBossPanel {
public:
    static constexpr std::string_view kTypeName{"BossPanel"};
    std::string_view TypeName() const override { return kTypeName; }

    eng::Ref<eng::RectTransform> AttackRoot;   // "Root/AttackRoot"

    void Init() override;

protected:
    BasePlayer* StagePlayer() const override;
    float StageProgress() const override;
    void Win() override;
};

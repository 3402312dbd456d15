#pragma once
#include "core/ComponentSingleton.h"
#include "model/ITutorialQuery.h"

// Starts the main screen's two guided moments: the upgrade tutorial (the middle upgrade item) and
// the ad tutorial (the extra-time button). Each opens the overlay, waits 1.4 s, then spotlights
// its target until it is tapped; the overlay then closes and the game is saved. One sequence shows
// at a time. While one shows, it answers ModelHooks::IsShowingTutorial().
class TutorialManager : public ComponentSingleton<TutorialManager>, public ITutorialQuery {
public:
    static constexpr float kWaitSeconds = 1.4f;
    static constexpr float kTutorialCoins = 100.0f;  // what the upgrade tutorial makes sure of

    bool hasShow = false;

    static void ShowNewTutorial();
    static void ShowADTutorial();
    static bool IsShowTutorial();

    bool IsShowingTutorial() const override { return hasShow; }

protected:
    void OnInit() override;
    void OnDestroy() override;

private:
    enum class Target { MiddleItem, TimeAD };
    void Show(Target target);
    void Finish();
};

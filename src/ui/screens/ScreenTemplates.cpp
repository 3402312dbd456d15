/*
 * Puts the shared UI shapes and then the screens into the caller's eng::Resources, with one
 * template call for each panel class. A panel is named by its type alone, which is also how code
 * opens and closes it through UIRoot, as SettingPanel does with TipPanel. Adding a screen
 * therefore takes its include and one more line here.
 */
#include "ui/screens/ScreenTemplates.h"

#include "engine/Resources.h"
#include "engine/UiShapes.h"
#include "tutorial/TutorialPanel.h"
#include "ui/ADPanel.h"
#include "ui/UIRoot.h"
#include "ui/screens/BossPanel.h"
#include "ui/screens/BoxReward2Panel.h"
#include "ui/screens/ClockPanel.h"
#include "ui/screens/CompletePanel.h"
#include "ui/screens/DayTaskPanel.h"
#include "ui/screens/DeathPanel.h"
#include "ui/screens/EquipInfoPanel.h"
#include "ui/screens/EquipPanel.h"
#include "ui/screens/ExtractCardsPanel.h"
#include "ui/screens/GamePanel.h"
#include "ui/screens/InfoPanel.h"
#include "ui/screens/LoadPanel.h"
#include "ui/screens/MainPanel.h"
#include "ui/screens/MiniGamePanel.h"
#include "ui/screens/NewRunSkinPanel.h"
#include "ui/screens/NewCardPanel.h"
#include "ui/screens/NewSkinPanel.h"
#include "ui/screens/NewWingPanel.h"
#include "ui/screens/PrivacyPanel.h"
#include "ui/screens/RunBossPanel.h"
#include "ui/screens/RunCompletePanel.h"
#include "ui/screens/RunGamePanel.h"
#include "ui/screens/RunMainPanel.h"
#include "ui/screens/SettingPanel.h"
#include "ui/screens/SkinPanel.h"
#include "ui/screens/TipPanel.h"
#include "ui/screens/UnlockNewPanel.h"
#include "ui/screens/VideoPanel.h"

void RegisterGameScreens(eng::Resources& resources) {
    // The shapes go in first, so they are already registered when the panels that use them follow.
    eng::RegisterUiShapes(resources);
    UIRoot::RegisterPanel<GamePanel>(resources);
    UIRoot::RegisterPanel<DeathPanel>(resources);
    UIRoot::RegisterPanel<ClockPanel>(resources);
    UIRoot::RegisterPanel<BossPanel>(resources);
    UIRoot::RegisterPanel<CompletePanel>(resources);
    UIRoot::RegisterPanel<LoadPanel>(resources);
    UIRoot::RegisterPanel<PrivacyPanel>(resources);
    UIRoot::RegisterPanel<InfoPanel>(resources);
    UIRoot::RegisterPanel<MainPanel>(resources);
    UIRoot::RegisterPanel<SettingPanel>(resources);
    // SettingPanel adds this one for its reset notice and checks the result for null, so a failed
    // Add there costs the message and not the reset.
    UIRoot::RegisterPanel<TipPanel>(resources);
    UIRoot::RegisterPanel<UnlockNewPanel>(resources);
    UIRoot::RegisterPanel<VideoPanel>(resources);
    UIRoot::RegisterPanel<MiniGamePanel>(resources);
    UIRoot::RegisterPanel<RunMainPanel>(resources);
    UIRoot::RegisterPanel<RunGamePanel>(resources);
    UIRoot::RegisterPanel<RunBossPanel>(resources);
    UIRoot::RegisterPanel<RunCompletePanel>(resources);
    UIRoot::RegisterPanel<NewRunSkinPanel>(resources);
    UIRoot::RegisterPanel<ExtractCardsPanel>(resources);
    UIRoot::RegisterPanel<NewCardPanel>(resources);
    // The template brings no game components, so SkinPanel::Init adds the SkinItem and
    // BaseAttributeItem components it needs to the nodes.
    UIRoot::RegisterPanel<SkinPanel>(resources);
    UIRoot::RegisterPanel<NewSkinPanel>(resources);
    UIRoot::RegisterPanel<NewWingPanel>(resources);
    UIRoot::RegisterPanel<BoxReward2Panel>(resources);
    // Meant to lie over the plain ADPanel layout, so this function has to run after the folder
    // registration that makes that one.
    UIRoot::RegisterPanel<ADPanel>(resources);
    UIRoot::RegisterPanel<DayTaskPanel>(resources);
    UIRoot::RegisterPanel<TutorialPanel>(resources);
    UIRoot::RegisterPanel<EquipPanel>(resources);
    UIRoot::RegisterPanel<EquipInfoPanel>(resources);
}

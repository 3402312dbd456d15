/*
 * Looks up the panel's Root on opening and closes the panel through UIRoot.
 */
#include "ui/ADPanel.h"

#include "engine/WidgetLookup.h"
#include "ui/UIRoot.h"

void ADPanel::Init() {
    BasePanel::Init();
    RootTra = eng::WidgetLookup::Find(*transform(), "Root");
}

void ADPanel::CloseBtnCB() {
    if (UIRoot::Inst) UIRoot::Inst->Close<ADPanel>(true);
}

#include "ui/BottomPanel.h"

#include "engine/Log.h"
#include "ui/UIRoot.h"

void BottomPanel::Init() {
    BasePanel::Init();
    BasePanel* main = UIRoot::Inst ? UIRoot::Inst->FindByTypeName(UIRoot::kMainPanel) : nullptr;
    if (!main) {
        // Keeps the order it was opened with, in front of what is open.
        eng::Log::Warning("{}: no main screen open to sit above", TypeName());
        return;
    }
    SetCurrentSortLayer(main->GetCurrentSortLayer() + 1);
}

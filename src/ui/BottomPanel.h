#pragma once
#include "ui/BasePanel.h"

#include <string_view>

// A screen the bottom bar opens: it sits directly above the main screen (its order + 1), below
// the bar (+ 2) and below every popup.
class BottomPanel : public BasePanel {
public:
    static constexpr std::string_view kTypeName{"BottomPanel"};

    void Init() override;
    virtual void BackGroundBtnCB() {}
};

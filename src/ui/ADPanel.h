#pragma once
#include "ui/BasePanel.h"

#include <string_view>

// The overlay kept open while a rewarded video is requested and shown: it covers the screen
// and takes every tap, so nothing behind it reacts meanwhile.
class ADPanel : public BasePanel {
public:
    static constexpr std::string_view kTypeName{"ADPanel"};
    std::string_view TypeName() const override { return kTypeName; }

    eng::Transform* RootTra = nullptr;

    void Init() override;
    void CloseBtnCB() override;
};

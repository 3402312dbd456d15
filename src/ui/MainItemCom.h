#pragma once
#include "ui/BaseItemCom.h"

#include <string>

// An upgrade item of the main screen: reports each level-up to analytics ("upgrade") and shows no
// value line.
class MainItemCom : public BaseItemCom {
public:
    void AddLVCB() override;
    std::string ValueStr() const override { return {}; }
};

#pragma once
#include "Pen.h"

#include <string_view>

// A pair of wings in each wing's colours, shaped after its kind.
class WingIcons {
public:
    static void Wing(const Pen& pen, std::string_view imageName);
};

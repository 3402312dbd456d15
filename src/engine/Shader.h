#pragma once
#include <string>

namespace eng {

// Shader-wide values, set through the current engine's render system.
class Shader {
public:
    static void SetGlobalFloat(const std::string& name, float value);
};

}  // namespace eng

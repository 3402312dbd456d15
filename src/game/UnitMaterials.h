#pragma once
#include "engine/Material.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class Resources;
}

// The materials units are drawn with. Units share them (vertex colours carry each prop's tint),
// and each unit material has its outline twin "OutLine/<name>" for the highlight. The
// see-through and trail materials sit at the paths of DataContral::Config.
class UnitMaterials {
public:
    static constexpr const char* kUnit = "UnitLit";    // edible props
    static constexpr const char* kDecor = "DecorLit";  // ground and walls (never highlighted)
    static constexpr float kOutlineWidth = 0.06f;      // in the model's own units

    static std::vector<std::string> UnitMaterialNames() { return {kUnit}; }

    // Registers every unit material, its outline, the decor material, and the transparent and
    // trail materials at the configured paths.
    static void Register(eng::Resources& resources);
};

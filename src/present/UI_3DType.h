#pragma once

// What a 3D pickup on the map stands for; its name is also the rewarded video's event name.
enum class UI_3DType { None = 0, Clock = 1 };

inline const char* UI_3DTypeName(UI_3DType type) {
    switch (type) {
        case UI_3DType::Clock: return "Clock";
        case UI_3DType::None: break;
    }
    return "None";
}

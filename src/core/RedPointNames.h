#pragma once
#include <array>
#include <string_view>

// The badge nodes every build has; the tree inserts them when it is made.
struct RedPointNames {
    static constexpr std::string_view Root = "Root";
    static constexpr std::string_view Skin = "Root|Skin";
    static constexpr std::string_view DayTask = "Root|DayTask";
    static constexpr std::array<std::string_view, 3> NodeList = {Root, Skin, DayTask};
};

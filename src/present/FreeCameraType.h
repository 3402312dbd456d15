#pragma once

// The poses of the play camera rig; the values index the rig's offset tables.
enum class FreeCameraType : int {
    Normal = 0,
    Boss = 1,
    Death = 2,
    RunReady = 3,
    Runing = 4,
};

inline constexpr int FreeCameraTypeCount = 5;

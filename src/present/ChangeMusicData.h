#pragma once
#include <string>

// A sound whose pitch climbs a step each time it is played in quick succession.
struct ChangeMusicData {
    std::string Key;
    float ResetTime = 1;      // seconds of silence after which the pitch starts from the bottom
    int AllNum = 1;           // pitch steps
    float OnceValue = 0;      // pitch added per step
    float IntervalTime = 0;   // minimum seconds between two plays
    int NumValue = 0;         // next step
    float TimeValue = 0;      // seconds left in the reset window
    float IntervalTimeValue = 0;  // seconds left in the minimum interval
};

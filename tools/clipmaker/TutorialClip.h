#pragma once
#include "platform/Image.h"

// The how-to-play clip, seen from above: a finger on the joystick ring at the bottom steers the
// slime in a figure of eight over a tiled floor; crumbs and small food vanish into it as it
// passes, and half-way it grows a step with a flash. The last frames fade, so the loop's jump
// back to the start is soft.
class TutorialClip {
public:
    static constexpr int kSize = 360;   // square frames
    static constexpr int kFps = 15;
    static constexpr int kFrames = 75;  // 5 s

    static plat::Image Frame(int index);
};

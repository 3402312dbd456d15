#pragma once
#include "game/BaseAnimatorInfo.h"

// An animation event due at a point of its state's clip.
struct AnimatorInfo : BaseAnimatorInfo {
    float Time = 0.0f;  // fraction of the clip, 0..1
};

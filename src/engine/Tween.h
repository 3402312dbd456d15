#pragma once
#include "engine/TweenHandle.h"

namespace eng {

// Handle of a running tween, made by the DO... functions in Tweens.h. An empty handle, or one
// whose tween was killed, ignores every call.
class Tween final : public TweenHandle<Tween> {
public:
    using TweenHandle::TweenHandle;
};

}  // namespace eng

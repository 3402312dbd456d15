/*
 * Hooks the mask into its object's RectTransform while it lives.
 */
#include "engine/RectMask2D.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"

namespace eng {

void RectMask2D::Awake() {
    if (auto* rt = dynamic_cast<RectTransform*>(transform())) {
        rt->mask_ = this;
    } else {
        Log::Error("GUI: the mask on '{}' needs a RectTransform; it clips nothing", gameObject()->name());
    }
}

void RectMask2D::OnDestroy() {
    // Cleared only if it still names this mask, since another on the same object may have replaced
    // it.
    if (auto* rt = dynamic_cast<RectTransform*>(transform()); rt && rt->mask_ == this) rt->mask_ = nullptr;
}

}  // namespace eng

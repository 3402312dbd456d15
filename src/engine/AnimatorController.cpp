/*
 * Looks up parameters and states by name in a built controller, and remembers which missing parts
 * have already been reported.
 */
#include "engine/AnimatorController.h"

namespace eng {

int AnimatorController::FindParameter(std::string_view name) const {
    auto it = parameterIndex_.find(name);
    return it == parameterIndex_.end() ? -1 : it->second;
}

int AnimatorController::FindState(std::string_view name) const {
    auto it = stateIndex_.find(name);
    return it == stateIndex_.end() ? -1 : it->second;
}

bool AnimatorController::FirstMissingReport(int part) const {
    if (part < 0 || static_cast<std::size_t>(part) >= missingReported_.size()) return false;
    if (missingReported_[static_cast<std::size_t>(part)]) return false;
    // The list is mutable, so this const call changes state shared by every animator on the
    // controller.
    missingReported_[static_cast<std::size_t>(part)] = true;
    return true;
}

}  // namespace eng

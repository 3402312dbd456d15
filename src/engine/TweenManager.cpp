#include "engine/TweenManager.h"

namespace eng {

void TweenManager::Update(float, float) {}
void TweenManager::Clear() {}

}  // namespace eng

#include "engine/Resources.h"

namespace eng {

void Resources::Clear() {}

}  // namespace eng

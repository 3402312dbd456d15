#pragma once
#include "config/ConfigEnums.h"

#include <glm/vec3.hpp>

// The main screen's currency flight: icons fly from a world position to the balance. The
// implementer credits the whole amount through the world when the icons land, or at once when
// it cannot show them or closes before they land, so a reward handed to it is never lost.
class ICurrencyFlight {
public:
    virtual ~ICurrencyFlight() = default;
    virtual void FlyCurrency(CurrencyType type, float amount, int iconCount, const glm::vec3& from) = 0;
};

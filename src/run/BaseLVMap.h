#pragma once
#include "engine/Component.h"

// Marks the root of a runner track template.
class BaseLVMap : public eng::Component {
public:
    // The authoring pass over the track; nothing to apply at run time.
    virtual void ApplyAll() {}
};

#pragma once
#include "engine/Component.h"

// Marks a sprite that an OutLine2D above it leaves alone (eyes, shadows).
class OutLine_Disable : public eng::Component {};

#pragma once
#include "engine/Component.h"

// Marks an object as a map; it carries no behaviour.
class Map : public eng::Component {};

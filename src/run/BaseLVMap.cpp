#include "run/BaseLVMap.h"

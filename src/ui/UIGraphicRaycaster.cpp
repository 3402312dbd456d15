#include "ui/UIGraphicRaycaster.h"

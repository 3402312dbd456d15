#include "ui/CustomInputModule.h"

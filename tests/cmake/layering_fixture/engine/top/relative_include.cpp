// Reaches into another folder past the dependency list.
#include "../base/base.h"

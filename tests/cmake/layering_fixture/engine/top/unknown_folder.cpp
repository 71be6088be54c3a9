// Names a folder that holds no library.
#include "engine/nowhere/thing.h"

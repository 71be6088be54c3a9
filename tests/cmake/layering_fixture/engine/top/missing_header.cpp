// Names a header its own folder does not have.
#include "engine/top/absent.h"

#include "engine/mid/mid.h"

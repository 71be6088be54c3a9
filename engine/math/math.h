#pragma once

// Everything of engine/math in one include.

#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/math/quaternion.h"
#include "engine/math/scalar.h"
#include "engine/math/smooth_damp.h"
#include "engine/math/types.h"
#include "engine/math/vector.h"

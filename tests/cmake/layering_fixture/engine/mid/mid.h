/*
 * Adds 1 to baseValue inline, so midValue gives 2.
 */
#pragma once

#include "engine/base/base.h"

inline int midValue() {
  return baseValue() + 1;
}

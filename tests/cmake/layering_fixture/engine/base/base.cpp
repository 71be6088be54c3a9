/*
 * Returns the constant 1 that midValue and topValue build on.
 */
#include "engine/base/base.h"

int baseValue() {
  return 1;
}

/*
 * Sums the two lower values: 1 + 2 gives 3.
 */
#include "engine/top/top.h"

#include "engine/base/base.h"
#include "engine/mid/mid.h"

int topValue() {
  return baseValue() + midValue();
}

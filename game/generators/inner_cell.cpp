/*
 * Records which object a cell holds and can parent it to the cell's anchor.
 */
#include "game/generators/inner_cell.h"

namespace flockguard {

void InnerCell::PutObjectInside(engine::GameObject& object, bool makeChild) {
  innerObj = &object;
  if (makeChild && cellObj) object.transform().SetParent(&cellObj->transform());
}

}  // namespace flockguard

#pragma once

namespace flockguard {

// Which half of a cut a point or triangle belongs to. Points on the plane count as negative.
enum class MeshSide { Positive = 0, Negative = 1 };

}  // namespace flockguard

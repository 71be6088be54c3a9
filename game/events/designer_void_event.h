#pragma once

#include "engine/core/callback_list.h"

namespace flockguard {

// The callbacks answering an event without value; they are called without argument (or with
// the one wired to them).
using DesignerVoidEvent = engine::CallbackList;

}  // namespace flockguard

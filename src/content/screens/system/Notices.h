#pragma once

#include "engine/scene/Object.h"

namespace fern::content {

// Shows what os::Notify is told, one message after another, over everything else.
void AddNotices(Object& parent);

}  // namespace fern::content

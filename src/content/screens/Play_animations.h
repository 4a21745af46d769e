#pragma once

#include "engine/scene/Object.h"

namespace fern::content {

// For trying out a model: a column of buttons, each of which fades to one of its object's clips.
class Play_animations : public Component {
 public:
  void OnStart() override;
};

}  // namespace fern::content

#pragma once

#include <string_view>
#include <variant>

#include "engine/scene/Scene.h"

namespace fern {

class Animator;

// How every scene of the older loop is left: the screen darkens for a second, and the next loads.
class SceneChange {
 public:
  // A build index or a name.
  using Destination = std::variant<int, std::string_view>;

  // Finds "Screen transition" and "Loading text", which it hides.
  void FindObjects();
  Routine To(Destination destination);

 private:
  Ref<Animator> transitionController;
  Ref<Object> loadingText;
};

}  // namespace fern

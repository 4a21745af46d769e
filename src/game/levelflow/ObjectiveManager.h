#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace fern {

class Text;

// Types the mission line of a hunting level. It sits beside the level's GameManager.
class ObjectiveManager : public Component {
 public:
  Ref<Text> missionObjective;
  // Shown once the line is complete.
  Ref<Object> ObjectiveButton;

  void DOStart();
  // Appends to whatever the text holds.
  void SetObjective(std::string Objective);

  void OnStart() override;

 private:
  Routine PlayObjectiveText(std::string Objective, float speed);
};

}  // namespace fern

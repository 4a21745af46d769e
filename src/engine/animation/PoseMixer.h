#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/scene/Object.h"

namespace fern {

// Blends clips into one pose and puts it on an object tree. Each frame: Add the clips from the top
// layer down, then Apply. Weight left over goes to the pose things had before they were animated.
class PoseMixer {
 public:
  // Where a clip's tracks and curves lead, in their order.
  struct Binding {
    std::vector<int> targets;
    std::vector<int> values;
  };

  // A track whose object is missing is skipped, so one clip can serve models that lack a part.
  Binding Resolve(const Clip& clip, Object& root);
  void Drive(std::string_view name, std::function<void(float)> set);

  // `phase` is in 0..1.
  void Add(const Clip& clip, const Binding& binding, float phase, float weight);
  void Apply();

 private:
  template <class T>
  struct Channel {
    void Add(const std::vector<T>& samples, float phase, float share);
    // False if no clip has touched the channel, now or a frame ago.
    bool Take(T& result);

    T rest{};
    T sum{};
    float weight = 0;
    bool wasAnimated = false;
  };
  struct Target {
    Ref<Object> object;
    Channel<Vec3> position;
    Channel<Quat> rotation;
    Channel<Vec3> scale;
  };
  struct DrivenValue {
    std::string name;
    std::function<void(float)> set;
    Channel<float> channel;
  };

  int TargetIndex(Ref<Object> object);
  int ValueIndex(std::string_view name);

  std::vector<Target> targets;
  std::vector<DrivenValue> values;
};

// Puts one frame of a clip on an object tree, as for a portrait. `phase` is in 0..1.
void StrikePose(Object& root, const Clip& clip, float phase);

}  // namespace fern

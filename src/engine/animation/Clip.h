#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace fern {

// What a clip does at its end (or, played backwards, at its start).
enum class Wrap {
  // Stops and rewinds, leaving things as its last frame put them.
  Once,
  Loop,
  // Goes on playing its last frame.
  Hold,
};

// A motion, as samples spread evenly from its start to its end. Shared as an Asset<Clip>.
struct Clip {
  // The local pose of a descendant, found by name; an empty name means the player's own object.
  // A list without samples leaves that part of the pose alone.
  struct Track {
    std::string target;
    std::vector<Vec3> positions;
    std::vector<Quat> rotations;
    std::vector<Vec3> scales;
  };
  // A number handed to whatever AnimationPlayer::Drive has bound to its name.
  struct Curve {
    std::string name;
    std::vector<float> values;
  };
  // Runs whatever AnimationPlayer::On has bound to its name.
  struct Cue {
    float time = 0;
    std::string name;
  };
  template <class T>
  struct Key {
    float time = 0;
    T value;
  };

  // In seconds.
  float length = 1;
  Wrap wrap = Wrap::Once;
  std::vector<Track> tracks;
  std::vector<Curve> curves;
  std::vector<Cue> events;

  // Authoring by keys in seconds, joined by a smooth curve that never overshoots them:
  //   Clip{0.3F}.Scale("", {{0, Vec3(0)}, {0.2F, Vec3(1.2F)}, {0.3F, Vec3(1)}}).At(0.2F, "Pop")
  Clip& Move(std::string_view target, const std::vector<Key<Vec3>>& positions);
  Clip& Turn(std::string_view target, const std::vector<Key<Vec3>>& eulerAngles);
  Clip& Scale(std::string_view target, const std::vector<Key<Vec3>>& scales);
  Clip& Value(std::string_view name, const std::vector<Key<float>>& values);
  Clip& At(float time, std::string_view event);

  // Adds the track if there is none.
  Track& TrackOf(std::string_view target);
};

// The curve through keys that Clip's authoring calls use. It is level before and after them.
float Interpolate(const std::vector<Clip::Key<float>>& keys, float time);

}  // namespace fern

#pragma once

#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"

// Small things that several kinds of creature do alike.
namespace fern {

class Image;

namespace creature {

// The template names that the rules tell apart.
inline constexpr std::string_view Trex = "Trex";
inline constexpr std::string_view Triceratops = "Triceratops";
inline constexpr std::string_view Raptor = "Raptor";
inline constexpr std::string_view Velociraptor = "Velociraptor_SV_IP_MX SHP";
inline constexpr std::string_view SmallVelociraptor = "Velociraptor_Small";

// The trigger boxes at the two ends of a jump.
inline constexpr std::string_view StartPoint = "StartPoint";
inline constexpr std::string_view EndPoint = "EndPoint";

// Whether it bears the template's name, as a part of the scene or as a spawned copy.
bool IsA(const Object& creature, std::string_view templateName);
float WalkingSpeed(const Object& creature);
// Makes a "Raptor" one, two or three times its size.
void DrawSize(Object& creature);

// Turns about the upright axis only, so that its feet stay on the ground.
void Face(Object& creature, Vec3 point);
// Straight there, without the navigation mesh.
void MoveToward(Object& creature, Vec3 point, float speed);
void SetKinematic(Object& creature, bool kinematic);

// The camera that shows a creature before the hunt starts.
void SwitchOffCamera(Object& creature);
void SwitchOffMinimapMarker(Object& creature);

bool IsEmpty(const Image& healthBar);
void HideDisplay(const Image& healthBar);

// A share of the player's sound volume.
void SetLoudness(AudioSource& source, float share);
// Keeps the clip sounding: starts it whenever the source has fallen silent.
void Sustain(AudioSource& source, const AudioClip& clip);
void SustainIfAudible(AudioSource& source, const AudioClip& clip);
void PlayFootfall(AudioSource& source, const AudioClip& clip);
void PlayDeathCry(AudioSource& source, const AudioClip& clip);

}  // namespace creature
}  // namespace fern

/*
 * Implements the components that, once a frame, copy stored settings, prices and the screen's
 * shape into what the menu displays.
 */
#include "content/screens/menu/Presenters.h"

#include "content/art/interface/Theme.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/shared/Keys.h"

namespace fern::content {

// The parameter has been moved from by the time value is set, so the member is called, which its
// earlier declaration has already initialised.
Watcher::Watcher(std::function<int()> read, std::function<void(int)> tell)
    : read(std::move(read)), tell(std::move(tell)), value(this->read()) {
  this->tell(value);
}

void Watcher::OnLateFrame() {
  if (const int now = read(); now != value) tell(value = now);
}

void KeepWidth::OnLateFrame() {
  const Vec2 size = screen::Size();
  // A 4:3 screen gives 0.75 * 16 / 9 = 1.33, and 16:9 or wider gives 1, which leaves the angle as
  // it was.
  const float taller = std::max(size.y / size.x * 16 / 9, 1.0F);
  object.Get<Camera>()->fieldOfView =
      2 * glm::degrees(std::atan(taller * std::tan(glm::radians(fieldOfView / 2))));
}

void FollowsSoundSetting::OnLateFrame() {
  object.Get<AudioSource>()->volume = share * store::GetFloat(keys::Sound);
}

void PriceTint::OnLateFrame() {
  Text& price = *object.Get<Text>();
  const bool affordable = std::atoi(price.text.c_str()) <= store::GetInt(keys::TotalCash);
  price.color = affordable ? theme::Ink : Rgb(0xC21807);
}

std::function<void(bool)> Toggles(Ref<Object> other, bool same) {
  return [=](bool shown) {
    if (other) other->SetActive(shown == same);
  };
}

}  // namespace fern::content

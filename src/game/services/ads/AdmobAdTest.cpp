/*
 * Walks a ring of three test scenes and logs ad notifications. On creation the screen goes to the
 * first scene, unless that one is active or an AdmobAdAgent object is already there.
 */
#include "game/services/ads/AdmobAdTest.h"

#include "engine/input/Input.h"
#include "engine/os/Os.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"

namespace fern {
namespace {

bool IsActiveScene(std::string_view name) {
  // Taking unsigned char matters, as std::tolower is undefined for negative values other than EOF.
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  return std::ranges::equal(scene::ActiveName(), name, {}, lower, lower);
}

}  // namespace

// On a 1080 by 1920 screen this gives (1080 - 40) / 3, about 346.7.
AdmobAdTest::AdmobAdTest()
    : buttonWidth(static_cast<float>(std::min(screen::Size().x, screen::Size().y) - 40) / 3) {}

void AdmobAdTest::OnCreate() {
  if (!Find("AdmobAdAgent") && !IsActiveScene(Scenes[0])) scene::Load(Scenes[0]);
}

void AdmobAdTest::OnFrame() {
  if (input::Pressed(Key::Escape)) os::Quit();
}

void AdmobAdTest::LoadNextScene() {
  for (size_t i = 0; i < Scenes.size(); ++i) {
    // The remainder leads from index 2 back to 0.
    if (IsActiveScene(Scenes[i])) scene::Load(Scenes[(i + 1) % Scenes.size()]);
  }
}

void AdmobAdListener::Fired(std::string_view notification) const {
  if (debug) log::Debug("AdmobAdListener - {}() Fired.", notification);
}

void AdmobAdListener::Failed(std::string_view notification, std::string_view err) const {
  if (debug) log::Debug("AdmobAdListener - {}() Fired. Error: {}", notification, err);
}

}  // namespace fern

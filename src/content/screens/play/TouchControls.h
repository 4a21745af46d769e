#pragma once

#include "engine/ui/Ui.h"

namespace fern::content {

// How the on-screen controls look and where they lie; the kit's InputControl gives them meaning.
struct TouchControls {
  // "CF2Panel", with a FadingGroup.
  Ref<Object> panel;
  // The whole screen, behind the rest.
  Ref<PointerArea> lookPad;
  Ref<PointerArea> stick;
  // The stick's child, at rest in its middle.
  Ref<Object> stickKnob;
  Ref<PointerArea> fire;
  Ref<PointerArea> zoom;
  Ref<PointerArea> reload;
  Ref<PointerArea> switchGun;
  Ref<PointerArea> sprint;
  // On the sprint button, for while the sprint is tapped on.
  Ref<Image> sprintLamp;
  Ref<Toggle> autoFire;
};

TouchControls AddTouchControls(Object& canvas);

}  // namespace fern::content

#pragma once

namespace fern {

// What the kit's zoom, sway and bob need to know of the gun in hand.
struct WeaponHandling {
  bool canZoom = true;
  bool canJumpZoom = false;
  float zoomFOV = 55;
  // In place of `zoomFOV` with dead-zone aiming.
  float zoomFOVDz = 53;
  float zoomSensitivity = 0.3F;
  bool showAimingCrosshair = true;
  bool showZoomedCrosshair = false;

  // Where the gun is held, from the eye.
  float weaponUnzoomXPosition = -0.02F;
  float weaponUnzoomYPosition = 0.0127F;
  float weaponUnzoomZPosition = 0;
  float weaponZoomXPosition = -0.07F;
  float weaponZoomYPosition = 0.032F;
  float weaponZoomZPosition = 0;
  float weaponSprintXPosition = 0.075F;
  float weaponSprintYPosition = 0.0075F;
  float weaponSprintZPosition = 0;
  float weaponBackstabXPosition = -0.07F;
  float weaponBackstabYPosition = 0.032F;
  float weaponBackstabZPosition = 0;
  float kickBackAmtUnzoom = -0.025F;
  float kickBackAmtZoom = -0.0175F;

  float swayAmountUnzoomed = 1;
  float swayAmountZoomed = 1;
  float idleSwayAmt = 1;
  float swimIdleSwayAmt = 1;
  float zoomIdleSwayAmt = 1;
  float walkBobAmountX = 1;
  float walkBobAmountY = 1;
  float sprintBobAmountX = 1;
  float sprintBobAmountY = 1;
  float zBobWalk = 0.5F;
  float zBobSprint = 0.5F;
  float strafeSideUnzoom = 0.5F;
  float strafeSideZoom = 0.2F;
  float strafeSideSprint = 0.2F;

  // Zooming raises a guard instead, which turns away this share of a hit.
  bool zoomIsBlock = false;
  float blockDefenseAmt = 0.5F;
  bool hitCancelsBlock = true;

  // Finer points of guards, pivots and dead zones. They describe a gun, but our kit, whose guns
  // always point at the crosshair, has no use for them.
  float blockCoverage = 0.45F;
  bool onlyBlockMelee = false;
  bool shootFromBlock = false;
  bool slomoBackstab = true;
  bool pivotWhenZoomed = true;
  bool verticalWeapon = false;
  float pivotBob = 2;
  float pivotBobSpeed = 1;
  float horizontalDZ = 48;
  float verticalDZUpper = 31;
  float verticalDZLower = 12;
};

}  // namespace fern

#pragma once

#include "content/art/guns/Workbench.h"

// The kit that every gun is put together from. Each part tells the measures that the others, the
// hands and the clips go by, so none of those needs a mesh.
namespace fern::art::guns {

struct GunDesign;
using Part = void (*)(Workbench& bench, const GunDesign& gun);

// What the hands do after a shot.
enum class Cycle { Automatic, Pump, Bolt };

// With the grip and the trigger, which are in the same place on every gun.
struct Receiver {
  float front;
  // The height that sights stand on.
  float deck;
  // Where along the gun it is loaded.
  float well;
  Cycle cycle;
  Part build;
};

struct Stock {
  float butt;
  Part build;
};

struct ForeEnd {
  // The height of its underside, which lies in the left hand.
  float belly;
  Part build;
};

// Built about the well.
struct Magazine {
  // Where the left hand takes it, as (z, y).
  Vec2 hold;
  Part build;
};

struct Sight {
  // From the deck to the line of sight.
  float rise;
  Part build;
};

// Built forwards from the barrel's end.
struct MuzzleDevice {
  float length;
  Part build;
};

// The factory finish.
struct Livery {
  unsigned frame;
  unsigned furniture;
  bool wooden = false;
};

struct GunDesign {
  const Receiver& receiver;
  const Stock& stock;
  const ForeEnd& foreEnd;
  const Magazine& magazine;
  const Sight& sight;
  const MuzzleDevice& muzzle;
  float foreEndTip;
  float barrelTip;
  Livery livery;
  std::vector<Part> extras;

  Span ForeEndSpan() const { return {receiver.front, foreEndTip}; }
  bool TakesShells() const;
  float SightLine() const { return receiver.deck + sight.rise; }
  float MuzzleTip() const { return barrelTip + muzzle.length; }
  // Where the left hand rests, and where it takes the magazine.
  Vec3 Support() const;
  Vec3 MagazineHold() const { return {0, magazine.hold.y, receiver.well + magazine.hold.x}; }
  std::array<Mesh, FinishCount> Build() const;
};

// Throws on a number outside the roster.
const GunDesign& DesignOf(int gun);

extern const Receiver CarbineReceiver, StampedReceiver, TubeReceiver, BattleReceiver,
    MouldedReceiver, BullpupReceiver, HandledBullpupReceiver, WedgeReceiver, PumpReceiver,
    SelfLoadingReceiver, BoltReceiver, HeavyBoltReceiver;
extern const Stock SportingStock, PlankStock, FixedStock, SlidingStock, SkeletonStock, WireStock,
    BootStock, MarksmanStock, ThumbholeStock, BullpupButt;
extern const ForeEnd PumpSlide, ShieldedGuard, TaperedGuard, GasTubeGuard, RailedGasTubeGuard,
    RibbedGuard, RailedGuard, SlottedGuard, MonolithGuard, SlimGuard, VentedGuard, SportingForeEnd,
    SilencedGuard;
extern const Magazine LooseShell, StickMagazine, BananaMagazine, RifleMagazine, LongMagazine,
    SmokedMagazine, BoxMagazine, RibbedMagazine, ShortMagazine, DrumMagazine, SmallDrumMagazine;
extern const Sight BeadSight, NotchSight, HoodedSight, HandleSight, FlipSight, ReflexSight,
    HoloSight, TubeSight, HuntingScope, LongScope;
extern const MuzzleDevice Crown, Choke, FlashHider, Compensator, TankBrake, Silencer;

// The extras.
void PistolGrip(Workbench& bench, const GunDesign& gun);
void ShellSaddle(Workbench& bench, const GunDesign& gun);
void Bipod(Workbench& bench, const GunDesign& gun);
void Torch(Workbench& bench, const GunDesign& gun);
void Foregrip(Workbench& bench, const GunDesign& gun);
void TopRail(Workbench& bench, const GunDesign& gun);

// A shotgun's cartridge, standing forwards from `base`.
void AddShotShell(Workbench& bench, Vec3 base);

}  // namespace fern::art::guns

/*
 * Keeps the table of guns, each a row of parts chosen from a shared kit, and turns a row into
 * meshes. DesignOf finds the row, and its Build passes one fresh Workbench through the parts,
 * which read the measures they need from the same GunDesign. The bench's bone and origin are state
 * that all the parts share, so both are set anew before each part.
 */
#include "content/art/guns/GunDesign.h"

#include "game/shared/GunRoster.h"

namespace fern::art::guns {
namespace {

constexpr unsigned Black = 0x484B52, Blued = 0x56607A, Grey = 0x7C828C, White = 0xD0D6DE,
                   Tan = 0xD8B47C, Olive = 0x74844C, Gold = 0xFFC840;

// clang-format off
const std::array<GunDesign, GunCount>& Designs() {
  // A row's place is the gun's number less one, so a row put in the middle renumbers those after
  // it. The rows are made on the first call and hold references to the parts, not copies.
  static const std::array<GunDesign, GunCount> designs{{
    {PumpReceiver, SportingStock, PumpSlide, LooseShell, BeadSight, Crown,
     370, 600, {Blued, 0xB06A34, true}},
    {TubeReceiver, FixedStock, TaperedGuard, StickMagazine, HoodedSight, Crown,
     300, 345, {0x66748C, 0x4C4E50}, {PistolGrip}},
    {StampedReceiver, PlankStock, GasTubeGuard, BananaMagazine, NotchSight, Crown,
     320, 530, {0x5C6068, 0xC86C30, true}, {PistolGrip}},
    {CarbineReceiver, SlidingStock, RibbedGuard, RifleMagazine, HandleSight, FlashHider,
     320, 450, {0x62666E, Black}, {PistolGrip}},
    {BoltReceiver, SportingStock, SportingForeEnd, BoxMagazine, HuntingScope, Crown,
     380, 680, {Black, 0x5E8450}},
    {HeavyBoltReceiver, MarksmanStock, VentedGuard, BoxMagazine, LongScope, TankBrake,
     470, 760, {0xC4B494, 0x8C8068}, {PistolGrip, Bipod}},
    {HandledBullpupReceiver, BullpupButt, TaperedGuard, RifleMagazine, ReflexSight, FlashHider,
     250, 290, {Black, Olive}, {PistolGrip}},
    {MouldedReceiver, SkeletonStock, VentedGuard, SmokedMagazine, FlipSight, FlashHider,
     290, 310, {0x565C64, 0x565C64}, {PistolGrip}},
    {CarbineReceiver, SlidingStock, RailedGuard, RifleMagazine, HoloSight, Compensator,
     390, 440, {Black, Tan}, {PistolGrip, Torch, Foregrip}},
    {BattleReceiver, BootStock, MonolithGuard, RibbedMagazine, FlipSight, FlashHider,
     380, 460, {0xE0B868, 0xB8905C}, {PistolGrip, TopRail}},
    {CarbineReceiver, FixedStock, SlimGuard, ShortMagazine, TubeSight, Silencer,
     470, 540, {Grey, 0x4C6C54}, {PistolGrip}},
    {WedgeReceiver, WireStock, VentedGuard, SmallDrumMagazine, ReflexSight, Compensator,
     270, 290, {0x6484AC, Black}, {PistolGrip}},
    {SelfLoadingReceiver, SlidingStock, ShieldedGuard, LooseShell, ReflexSight, Choke,
     360, 500, {Black, 0xF08428}, {PistolGrip, ShellSaddle}},
    {TubeReceiver, WireStock, SilencedGuard, StickMagazine, TubeSight, Crown,
     300, 450, {0xBCC4CE, 0x2C9CA8}, {PistolGrip}},
    {StampedReceiver, PlankStock, RailedGasTubeGuard, BananaMagazine, HoloSight, Compensator,
     380, 520, {Black, 0xD03430}, {PistolGrip, TopRail, Torch}},
    {BullpupReceiver, BullpupButt, SlottedGuard, RifleMagazine, HoloSight, Silencer,
     280, 295, {0xF47C20, White}, {PistolGrip, TopRail}},
    {BattleReceiver, ThumbholeStock, SlottedGuard, BoxMagazine, TubeSight, Silencer,
     460, 520, {0x44649C, 0xB8C0CC}, {PistolGrip, TopRail, Bipod}},
    {MouldedReceiver, SkeletonStock, VentedGuard, DrumMagazine, ReflexSight, FlashHider,
     410, 560, {Gold, 0x3C3A40}, {PistolGrip, Torch, Bipod}},
  }};
  return designs;
}
// clang-format on

void AddBarrel(Workbench& bench, const GunDesign& gun) {
  const bool heavy = gun.TakesShells() || gun.receiver.cycle == Cycle::Bolt;
  bench.Rod(Steel, {gun.receiver.front, gun.barrelTip}, heavy ? 11.5F : 9);
  // The device is built from z = 0, so the origin moves to the barrel's end. The barrel is laid
  // before that, in the gun's own measures.
  bench.origin = {0, 0, gun.barrelTip};
  gun.muzzle.build(bench, gun);
  bench.Rod(Hollow, {0, gun.muzzle.length + 0.4F}, 6, {}, 8);
}

}  // namespace

// Number 1 is the first row. Zero gives -1, which becomes a huge unsigned index, so `at` throws
// for it as it does past the end.
const GunDesign& DesignOf(int gun) { return Designs().at(gun - 1); }

// Goes by the part's address: another magazine with the same values would not count as shells.
bool GunDesign::TakesShells() const { return &magazine == &LooseShell; }

Vec3 GunDesign::Support() const {
  const float reach = TakesShells() ? 145 : 95;
  // However far the reach, the hand stays 76 short of the fore-end's tip: with a tip at 250 it
  // goes no further than 174.
  return {0, foreEnd.belly, std::min(receiver.front + reach, foreEndTip - 76)};
}

std::array<Mesh, FinishCount> GunDesign::Build() const {
  Workbench bench;
  const auto fit = [&](Part part, Bone bone = Bone::Frame, float z = 0) {
    // A part may leave the origin moved, as AddBarrel does, so nothing is carried over from the
    // part before.
    bench.bone = bone;
    bench.origin = {0, 0, z};
    part(bench, *this);
  };
  for (const Part part : {receiver.build, stock.build, foreEnd.build, sight.build}) fit(part);
  for (const Part part : extras) fit(part);
  fit(AddBarrel);
  fit(magazine.build, Bone::Magazine, receiver.well);
  // A plain return would copy the meshes, since a member of a local is not moved out by itself.
  return std::move(bench.meshes);
}

}  // namespace fern::art::guns

#include "playtest/bot/BowHand.h"

#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "game/archery/MainGameData.h"
#include "game/archery/PlayerArcher.h"

namespace fern::playtest {
namespace {

// Degrees by which a shot may be off.
constexpr float Unsteadiness = 1.2F;
// Degrees of aim a second: a careful drag.
constexpr float DragRate = 60;

Ref<PlayerArcher> Archer() { return FindFirst<PlayerArcher>(); }

}  // namespace

// The flight time and the place met depend on each other, so it goes round a few times.
float BowHand::AimFor(Vec3 point, Vec3 velocity) const {
  const PlayerArcher& archer = *Archer();
  const float speed = archer.shootingForce;
  float time = 0;
  Vec3 way;
  for (int round = 0; round < 6; ++round) {
    way = point + velocity * time - archer.ArcStart() - physics::Gravity * (time * time / 2);
    time = Length(way) / speed;
  }
  return glm::degrees(std::atan2(way.y, Length(Flat(way))));
}

void BowHand::Draw() {
  thumb.PutAt(Vec2(screen::Size()) * Vec2(0.7F, 0.4F));
  session.Frames(2);
  session.WaitUntil([] { return !Archer() || !Archer()->IsReloading(); });
}

void BowHand::DragTo(float aim) {
  const float pixelsPerDegree =
      10 / Archer()->data->sensitivity * static_cast<float>(screen::Size().y) / 720;
  const float goal = thumb.landing.y - aim * pixelsPerDegree;
  const float step = DragRate * pixelsPerDegree * static_cast<float>(Session::FrameSeconds);
  while (thumb.position->y != goal) {
    thumb.MoveTo({thumb.landing.x, MoveTowards(thumb.position->y, goal, step)});
    session.Frames();
  }
}

void BowHand::Loose() {
  thumb.Lift();
  session.Frames(2);
}

// A rough drag, and then a correction that takes as long as the eye needs.
void BowHand::Shoot(const std::function<std::optional<float>()>& aim) {
  Draw();
  if (const auto rough = aim()) DragTo(*rough);
  if (const auto fine = aim()) {
    const double seen = time::RealNow();
    DragTo(*fine + unsteadiness.Range(-Unsteadiness, Unsteadiness));
    session.WaitUntil([&] { return time::RealNow() >= seen + Reaction; });
  }
  Loose();
}

}  // namespace fern::playtest

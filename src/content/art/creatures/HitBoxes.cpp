/*
 * Builds the boxes that shots are tested against, from the anatomy at rest. BodyBox gives one
 * coarse box on the root object, while HeadBoxes and LimbBoxes hang finer ones on the bones. For
 * the limbs, trunk, tail and neck, helpers first gather spans in the figure's space, and LimbBoxes
 * then makes each relative to its bone. `bones` must be indexed as the rig's skeleton is.
 */
#include "content/art/creatures/HitBoxes.h"

namespace fern::art {
namespace {

// A stretch of the resting body, with its half width and half height.
struct Span {
  int bone = 0;
  Vec3 from;
  Vec3 to;
  Vec2 radii;
};

// A tapering part is thinner along most of its span than where it begins.
Vec2 Tapered(const Vertebra& start) { return Vec2(start.width, start.radius) * 0.85F; }

void AddTrunk(std::vector<Span>& spans, const Rig& rig) {
  const Anatomy& anatomy = rig.anatomy;
  const Vec3 rump = PositionOf(anatomy.tail[0]);
  const Vec3 chest = PositionOf(anatomy.chest);
  spans.push_back({rig.belly,
                   rump,
                   chest + axis::Forward * (anatomy.chest.radius * 0.6F),
                   {anatomy.belly.width, anatomy.belly.radius}});
  if (anatomy.sailHeight == 0) return;
  const Vec3 up = axis::Up * (anatomy.hips.radius + anatomy.sailHeight * 0.35F);
  // The centre is 0.35 of the sail's height above the hips' radius and the half height 0.45, so
  // the span runs from 0.1 below that level to 0.8 above.
  spans.push_back({rig.belly, rump + up, chest + up, Vec2(0.15F, 0.45F) * anatomy.sailHeight});
}

void AddTailAndNeck(std::vector<Span>& spans, const Rig& rig) {
  const std::vector<Vertebra>& tail = rig.anatomy.tail;
  for (size_t i = 0; i < rig.tail.size(); i += 2) {
    // Each box hangs on the first of two bones. Five bones give the spans 0-2, 2-4 and 4-5, so the
    // anatomy needs one vertebra more than there are bones.
    const Vertebra& end = tail[std::min(i + 2, rig.tail.size())];
    spans.push_back({rig.tail[i], PositionOf(tail[i]), PositionOf(end), Tapered(tail[i])});
  }
  for (size_t i = 0; i < rig.neck.size(); i += 2) {
    const Vec3 end = rig.NeckPoint(std::min(i + 2, rig.neck.size()));
    spans.push_back({rig.neck[i], rig.NeckPoint(i), end, Tapered(rig.anatomy.neck[i])});
  }
}

Span Shin(const LimbAnatomy& limb, const Rig::Limb& bones) {
  const Vec3 instep = Lerp(limb.ankle.Position(), limb.ball.Position(), 0.5F);
  return {bones[1], limb.middle.Position(), instep, Vec2(limb.middle.radius)};
}

}  // namespace

// It stops short of the head, so that a shot from the front can reach that.
HitBox BodyBox(const Rig& rig, Object& root, float rootZ, float scale) {
  const Anatomy& anatomy = rig.anatomy;
  const float top =
      std::max(anatomy.hips.y + anatomy.hips.radius, anatomy.belly.y + anatomy.belly.radius);
  const float front = std::min(anatomy.chest.z + anatomy.chest.radius * 0.6F, rig.headOrigin.z);
  const Vec3 low(-anatomy.HalfWidth(), anatomy.hind.ankle.y, anatomy.tail[0].z - rootZ);
  const Vec3 high(anatomy.HalfWidth(), top, front - rootZ);
  // Both corners are measured from the root in the rig's units, so size and centre must scale
  // alike.
  return {root, (high - low) * scale, (high + low) * (scale / 2)};
}

std::vector<HitBox> HeadBoxes(const Rig& rig, const std::vector<Ref<Object>>& bones) {
  const HeadAnatomy& head = rig.anatomy.head;
  const Vec3 high =
      Vec3(head.back.width + head.crest.width, head.back.height + head.crest.height, 1) + 0.03F;
  const Vec3 low(-high.x, -1.6F * head.jawDepth, -head.crestBehind);
  // OnHead already applies the head's length and tilt to the centre; the size still needs the
  // length.
  const Vec3 center = rig.OnHead((low + high) / 2.0F) - rig.skeleton[rig.head].position;
  std::vector<HitBox> boxes;
  for (int side = 0; side < rig.HeadCount(); ++side) {
    boxes.push_back(
        {bones[rig.Sided(rig.head, side)], (high - low) * head.length, center, rig.headTilt});
  }
  return boxes;
}

std::vector<HitBox> LimbBoxes(const Rig& rig, const std::vector<Ref<Object>>& bones) {
  std::vector<Span> spans;
  AddTrunk(spans, rig);
  AddTailAndNeck(spans, rig);
  spans.push_back(Shin(rig.anatomy.hind, rig.hind));
  if (rig.anatomy.OnAllFours()) spans.push_back(Shin(rig.anatomy.fore, rig.fore));

  std::vector<HitBox> boxes;
  for (const auto& [bone, from, to, radii] : spans) {
    const Vec3 center = (from + to) / 2.0F - rig.skeleton[bone].position;
    // A bone that is its own twin lies on the middle line and gets one box, not two.
    for (int side = 0; side < (rig.Sided(bone, 1) == bone ? 1 : 2); ++side) {
      // The radii are halves, so 1.9 instead of 2 keeps the box 5% slimmer than its span. Its
      // length lies along z, which LookRotation turns towards `to`.
      boxes.push_back({bones[rig.Sided(bone, side)], Vec3(radii * 1.9F, Distance(from, to)),
                       OnSide(center, side), LookRotation(OnSide(to - from, side))});
    }
  }
  return boxes;
}

}  // namespace fern::art

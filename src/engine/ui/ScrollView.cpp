/*
 * Moves the content within its parent, which serves as the view, by drag, wheel, scrollbar or
 * momentum. One finger at a time drags it, while `Advance` measures its speed once a frame. After
 * the release `Coast` uses up that velocity and, if elastic, springs back to the limits.
 * Scrollbars are synced after that, so they show the frame's final position.
 */
#include "engine/ui/ScrollView.h"

namespace fern {
namespace {

// How much of a pull past the limits the content follows.
constexpr float Stretchiness = 0.35F;
constexpr float SpringRate = 14;
// A notch of the wheel throws the content about this far.
constexpr float WheelStep = 240;

Rectangle& ViewOf(Ref<Rectangle> content) { return ui::RectOf(content->object.Parent()); }

Vec2 PositionOf(Ref<Rectangle> content) { return content->object.LocalPosition(); }

void MoveTo(Ref<Rectangle> content, Vec2 position) {
  content->object.SetLocalPosition({position, content->object.LocalPosition().z});
}

}  // namespace

// The positions at which the content covers the view. Content that is too small has just one.
Rect ScrollView::Limits() const {
  const Rect view = ViewOf(content).LocalArea();
  const Rect own = content->LocalArea();
  // Content 300 high in a view of 100, both with centred pivots, may lie from 50 - 150 = -100 to
  // -50 + 150 = 100.
  const Rect limits{view.max - own.max, view.min - own.min};
  // For content that is too small, the limits come out reversed, and both collapse onto this
  // point. The pivot picks it: 1 lines up the tops, 0 the bottoms. For larger content it lies
  // between the limits and changes nothing.
  const Vec2 rest = glm::mix(limits.max, limits.min, content->Pivot());
  return {glm::min(limits.min, rest), glm::max(limits.max, rest)};
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect limits = Limits();
  const Vec2 at = PositionOf(content);
  // Runs from max to min, because content moved furthest up shows its bottom: 0 is the left or
  // bottom end, 1 the right or top.
  return {InverseLerp(limits.max.x, limits.min.x, at.x),
          InverseLerp(limits.max.y, limits.min.y, at.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  MoveTo(content, glm::mix(PositionOf(content), Limits().At(1.0F - position), Axes()));
  StopMovement();
}

bool ScrollView::Follows(Vec2 travel) const {
  return std::abs(travel.x) > std::abs(travel.y) ? horizontal : vertical;
}

void ScrollView::Press(const Pointer& /*pointer*/) { StopMovement(); }

void ScrollView::Drag(const Pointer& pointer) {
  if (!content) return;
  // The first finger to move owns the drag; others are ignored until it is released.
  if (draggedBy < 0) {
    draggedBy = pointer.id;
    pulledTo = lastPosition = PositionOf(content);
    onBeginDrag();
  }
  if (draggedBy != pointer.id) return;

  const Rectangle& view = ViewOf(content);
  const Vec2 before = view.FromTouch(pointer.position - pointer.delta);
  // Holds the pull without resistance, which is worked out afresh from it below, so a finger that
  // returns brings the content back the same way.
  pulledTo += (view.FromTouch(pointer.position) - before) * Axes();
  const Rect limits = Limits();
  const Vec2 beyond = (pulledTo - glm::clamp(pulledTo, limits.min, limits.max)) * Axes();
  // A pull 100 past a limit shows as 100 - 65 = 35.
  MoveTo(content,
         movement == Movement::Elastic ? pulledTo - beyond * (1 - Stretchiness) : pulledTo);
}

void ScrollView::Release(const Pointer& pointer, bool /*inside*/) {
  if (draggedBy != pointer.id) return;
  draggedBy = -1;
  if (!inertia) StopMovement();
  onEndDrag();
}

void ScrollView::Wheel(float notches) {
  if (!content || draggedBy >= 0) return;
  onBeginDrag();
  const Vec2 step = (vertical ? Vec2(0, -1) : Vec2(1, 0)) * Axes() * notches * WheelStep;
  // Coasting from speed v covers about v / -ln(rate), so this speed makes a notch cover
  // `WheelStep`. At a rate of 0.135 the factor is about 2: 480 units a second for 240 units. The
  // clamp keeps the logarithm finite and above zero in size.
  velocity += step * -std::log(std::clamp(decelerationRate, 1e-4F, 0.5F));
  onEndDrag();
}

void ScrollView::Advance(float delta) {
  if (!content) return;
  if (draggedBy < 0) {
    Coast(delta);
  } else if (delta > 0) {
    const Vec2 step = PositionOf(content) - std::exchange(lastPosition, PositionOf(content));
    // Blends towards this frame's speed, so a finger that rests before lifting lets the velocity
    // die down and doesn't throw the content.
    velocity = Lerp(velocity, step / delta, delta * 20);
  }
  if (horizontal) SyncScrollbar(horizontalScrollbar, 0);
  if (vertical) SyncScrollbar(verticalScrollbar, 1);
}

void ScrollView::Coast(float delta) {
  // The rate is the share of speed left after one second, whatever the frame rate.
  velocity *= std::pow(decelerationRate, delta);
  if (glm::length(velocity) < 1) StopMovement();
  Vec2 position = PositionOf(content) + velocity * delta;
  if (movement == Movement::Elastic) {
    const Rect limits = Limits();
    const Vec2 beyond = (position - glm::clamp(position, limits.min, limits.max)) * Axes();
    // The last half unit is closed at once, so the spring comes to an end.
    const float pull = glm::length(beyond) < 0.5F ? 1 : Clamp01(SpringRate * delta);
    // Within the limits `beyond` is zero but `pull` is 1, so without this test an ordinary coast
    // would stop at once.
    if (beyond != Vec2(0)) velocity *= 1 - pull;
    position -= beyond * pull;
  }
  if (position != PositionOf(content)) MoveTo(content, position);
}

// Whichever of the two has changed since the last frame leads.
void ScrollView::SyncScrollbar(Ref<Scrollbar> scrollbar, int along) {
  if (!scrollbar) return;
  Vec2 position = NormalizedPosition();
  if (scrollbar->Value() != syncedValue[along] && draggedBy < 0) {
    position[along] = scrollbar->Value();
    SetNormalizedPosition(position);
  }
  scrollbar->SetHandleSize(ViewOf(content).Size()[along] / std::max(content->Size()[along], 1.0F));
  scrollbar->SetValue(position[along]);
  // Read back from the scrollbar, so that any adjustment it makes isn't taken for a change next
  // frame.
  syncedValue[along] = scrollbar->Value();
}

}  // namespace fern

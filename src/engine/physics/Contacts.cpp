/*
 * Finds the pairs of colliders that touch and whose contacts somebody hears, and reports what
 * began or ended since the last Update. Find collects the pairs around each heard proxy, and
 * Update compares them with the previous set, telling of ends before beginnings. A pair's key
 * holds the smaller id first, so a pair found from both sides counts once.
 */
#include "engine/physics/Contacts.h"

#include "engine/physics/ColliderSet.h"

namespace fern {
namespace {

// Solids rest a hair apart, and must not count as leaving and meeting all the time.
constexpr float RestingGap = 0.03F;

bool Hears(const Proxy& proxy, News news) {
  return proxy.collider.object.Hears(news) || (proxy.body && proxy.body->object.Hears(news));
}

// The way that a trigger has come since the last step, if it could have skipped something.
Vec3 LeapOf(Proxy& proxy) {
  const Vec3 now = proxy.Position();
  // Throws if no earlier position is stored. The exchange moves the mark, so this may run only
  // once per proxy and step.
  const Vec3 motion = now - std::exchange(proxy.positionAtLastStep, now).value();
  // With an inner radius of 0.5, a move of 0.4 counts as none and one of 0.6 is returned whole.
  return proxy.collider.trigger && Length(motion) > proxy.innerRadius ? motion : Vec3(0);
}

std::optional<ContactPoint> TouchOf(const Proxy& proxy, const Proxy& other, float margin) {
  if (proxy.IsConvex()) return other.Meet(proxy.AsProbe(), margin);
  // One side has to be convex to serve as the probe; two surfaces never touch.
  if (!other.IsConvex()) return {};
  std::optional<ContactPoint> touch = proxy.Meet(other.AsProbe(), margin);
  // Found from the other side, so it is turned to mean the same as in the first case.
  if (touch) touch->normal *= -1;
  return touch;
}

// A trigger tells only whom it overlaps, so where and how deep need not be found.
bool Overlap(const Proxy& proxy, const Proxy& other) {
  if (proxy.IsConvex()) return other.Touches(proxy.AsProbe());
  return other.IsConvex() && proxy.Touches(other.AsProbe());
}

void Tell(Collider& collider, const std::function<void(Component&)>& call) {
  Object& owner = collider.BodyObject();
  collider.object.Notify(call);
  // Without a rigid body the owner is the object itself, which must not be told twice.
  if (&owner != &collider.object) owner.Notify(call);
}

}  // namespace

void Contacts::Find(Proxy& proxy, Pairs& found) {
  ColliderSet& colliders = ColliderSet::Get();
  const Vec3 leap = proxy.IsConvex() ? LeapOf(proxy) : Vec3(0);
  // The proxy is already at its new place, so the search reaches back along the leap.
  for (const Proxy* other :
       colliders.Near(*proxy.shape, proxy.placed.getWorldTransform(), RestingGap, -leap)) {
    if (!colliders.MayTouch(proxy, *other)) continue;
    const bool trigger = proxy.collider.trigger || other->collider.trigger;
    const News news = trigger ? News::Triggers : News::Collisions;
    const Pairs::key_type key = std::minmax(proxy.id, other->id);
    if (found.contains(key) || !(Hears(proxy, news) || Hears(*other, news))) continue;
    std::optional<ContactPoint> touch;
    if (leap != Vec3(0)) {
      Probe before = proxy.AsProbe();
      // At x = 5 after a leap of 3, the sweep starts at 2 and ends at 5.
      before.pose.getOrigin() -= ToBullet(leap);
      touch = other->Sweep(before, leap);
    }
    // Also catches a leaping trigger whose sweep found nothing but which overlaps where it ended.
    if (!touch && trigger && Overlap(proxy, *other)) touch = ContactPoint{};
    if (!touch && !trigger) touch = TouchOf(proxy, *other, RestingGap);
    // `first` is the proxy that searched, not always the smaller id, because the normal is seen
    // from its side.
    if (touch) found.emplace(key, Contact{proxy.collider, other->collider, trigger, *touch});
  }
}

void Contacts::Update() {
  ColliderSet::Get().CatchUp();
  Pairs now;
  for (const auto& [id, proxy] : ColliderSet::Get().Heard()) Find(*proxy, now);
  const Pairs before = std::exchange(touching, std::move(now));
  for (const auto& [key, contact] : before) {
    if (!touching.contains(key)) Report(contact, false);
  }
  // Copies, so no listener runs while `touching` is walked. They are in key order, which the
  // stable sort keeps among equal fractions.
  std::vector<Contact> begun;
  for (const auto& [key, contact] : touching) {
    if (!before.contains(key)) begun.push_back(contact);
  }
  // An arrow that crossed a head and a body in one step hit the nearer first.
  std::ranges::stable_sort(begun, {},
                           [](const Contact& contact) { return contact.touch.fraction; });
  for (const Contact& contact : begun) Report(contact, true);
}

void Contacts::Report(const Contact& contact, bool begins) {
  const auto live = [](Ref<Collider> collider) { return collider && collider->IsLive(); };
  // A listener told earlier in this Update may have disabled or destroyed either one.
  if (!live(contact.first) || !live(contact.second)) return;
  const auto tell = [&](Collider& self, Collider& other, Vec3 normal) {
    const Collision collision{other, other.BodyObject(), contact.touch.point, normal};
    Tell(self, [&](Component& listener) {
      if (contact.trigger) {
        begins ? listener.OnTriggerEnter(other) : listener.OnTriggerExit(other);
      } else {
        begins ? listener.OnCollisionEnter(collision) : listener.OnCollisionExit(collision);
      }
    });
  };
  tell(*contact.first, *contact.second, contact.touch.normal);
  // The other side sees the normal reversed: (0, 1, 0) becomes (0, -1, 0).
  tell(*contact.second, *contact.first, -contact.touch.normal);
}

}  // namespace fern

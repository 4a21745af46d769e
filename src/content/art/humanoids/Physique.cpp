/*
 * Lays out a humanoid's joints at rest from its proportions. Later joints are placed from earlier
 * ones through At, so parents must come first, and the order of the calls has to match the bone
 * enum, whose values index the skeleton.
 */
#include "content/art/humanoids/Physique.h"

namespace fern::art {

Physique::Physique(std::string_view name, const Proportions& proportions)
    : Proportions(proportions), name(name) {
  using namespace bone;
  skeleton.Add("Hips", -1, OnTorso({}));
  skeleton.Add("LowerPivot", Hips, OnTorso({0, 0.16F, 0}));
  skeleton.Add("Waist", LowerPivot, At(LowerPivot));
  skeleton.Add("UpperPivot", Waist, OnTorso({0, 0.48F, 0}));
  skeleton.Add("Ribs", UpperPivot, At(UpperPivot));
  skeleton.Add("Head", Ribs, OnTorso({0, 1.06F, stoop * 0.004F}) + axis::Up * (head * 0.2F));
  skeleton.AddPair("Arm", Ribs, OnTorso({0.28F, 0.9F, 0}));
  // The elbow lies 4% of the arm's length behind the line from shoulder to wrist, so the arm rests
  // slightly bent.
  skeleton.AddPair("Forearm", Arm, At(Arm) + Vec3(0.5F, 0, -0.04F) * arm);
  skeleton.AddPair("Hand", Forearm, At(Arm) + axis::Right * arm);
  skeleton.AddPair("Thigh", Hips, OnTorso({0.1F, -0.04F, 0}));
  skeleton.AddPair("Shin", Thigh, {At(Thigh).x * 1.3F, hip * 0.53F, hip * 0.04F});
  skeleton.AddPair("Foot", Shin, {At(Thigh).x * 1.5F, 0.11F * bulk, 0});
  skeleton.Add("Held", Hand, At(Hand) + Grip());
}

}  // namespace fern::art

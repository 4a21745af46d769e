#pragma once

#include "content/art/places/Place.h"

namespace fern::places {

// What the green places share: forest round grassy clearings, trails, a lake, and wooded peaks.
class Woodland : public Place {
 public:
  float Height(Vec2 point) const override;
  void Furnish(Land& land) const override;
  void Plant(Land& land) const override;
  Color GroundColor(Vec3 point, Vec3 normal) const override;
  void AddFeatures(Object& root) const override;
  void PrepareFeatures() const override;

 protected:
  Woodland();

  // The valley's floor, before the lake is dug and the hills are raised. Unless a place says
  // otherwise, it is level in the clearings and rises a little under the trees.
  virtual float Floor(Vec2 point) const;

  // Where the ground begins to rise into the hills.
  float valleyRadius = 100;
  // Bare earth.
  std::vector<Clearing> trails;
  // Shallow enough to wade. A waterfall pours into it from a cliff along `fallsHeading`.
  Clearing lake;
  float fallsHeading = 0;
  // Kept free of trees and crags, so that what lies beyond is seen.
  std::vector<Clearing> vistas;

 private:
  float Shore(Vec2 point) const;
  bool BlocksView(Vec2 point, float radius) const;
  float Bareness(Vec2 point) const;
  Lookout Falls() const;
  void RaiseCliff(Land& land) const;
  void SowTrees(Land& land) const;
  void SowBushes(Land& land) const;
};

}  // namespace fern::places

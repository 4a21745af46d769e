/*
 * Builds three independent extras for the jungle: a black sheet that fades at the opening, a
 * notice at the edge of the walkable ground, and a leaning dead tree. The edge surface and the
 * tree are named assets, which PrepareJungleProps requests ahead of the builders that use them.
 */
#include "content/scenes/JungleProps.h"

#include "content/art/interface/Widgets.h"
#include "content/art/places/Places.h"
#include "content/art/places/Scenery.h"
#include "content/art/places/Species.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Physics.h"
#include "game/levelflow/SceneComponents.h"
#include "game/shared/Layers.h"

namespace fern::content {
namespace {

// "Dark" fires at 0.05 seconds, before the sheet starts to clear at 0.1, so whatever it triggers
// happens behind full black. Moving it past 0.1 would let the player see it.
Clip FadeClip() { return Clip{0.8F}.Value("alpha", {{0.1F, 1}, {0.8F, 0}}).At(0.05F, "Dark"); }

// Just inside the wall, where the player's body touches it when the wall stops the walk.
Asset<Surface> Edge() {
  return {"jungle/edge", [] { return places::Jungle().Wall(0.4F); }};
}

places::Piece DeadTree() {
  const auto make = [] {
    // The fixed seed gives the same tree at each call, so both trunks of the leaning tree are
    // alike.
    return places::species::DeadTree.make(Rng(4), places::Range::Near).solid;
  };
  return {{"jungle/leaning tree", make}, places::StoneMaterial()};
}

}  // namespace

void AddOpeningFade(Object& canvas) {
  const Ref<Image> sheet = ui::Shape(canvas, "FadeScreen", ui::Stretch(), {}, colors::Black);
  auto& player = sheet->object.Add<ClipPlayer>();
  player.Add("FadeIn", {"jungle/fade in", FadeClip});
  player.autoPlay = "FadeIn";
  player.realTime = true;
  player.Drive("alpha", [sheet](float alpha) {
    sheet->color.a = alpha;
    // Below one hundredth the sheet is as good as clear, so the image is switched off altogether.
    sheet->SetEnabled(alpha > 0.01F);
  });
  player.On("Dark", Bind(Ref(sheet->object.Add<FadeScreen>()), &FadeScreen::FadeScreenInit));
}

void AddEdgeNotice(Object& gamePanel) {
  for (int layer = 0; layer < 32; ++layer) {
    // True for the player's layer alone, so of the 32 layers no other one meets the region.
    physics::SetLayersMeet(layers::Region, layer, layer == layers::Player);
  }
  Object& edge = NewObject("SafeRegion");
  edge.layer = layers::Region;
  edge.Add<Collider>(Edge());
  edge.Add<SafeRegion>().SafeRegionText =
      ui::Label(gamePanel, "The safe region ends here. Turn back.",
                ui::At(ui::Center, {0, -110}, {700, 44}), ui::Heading.Outlined());
}

void AddLeaningTree() {
  const places::Lookout& lookout = places::Jungle().lookouts[3];
  // Sunk by 0.3 so that the tilted foot does not show a gap above the ground.
  const Vec3 foot = places::Jungle().OnGround(lookout.Ahead(8, 10.5F)) - axis::Up * 0.3F;
  Object& tree = NewObject("LeaningTree", foot, Euler(0, lookout.yaw, 28));
  tree.SetLocalScale(1.3F);
  // Round, so that it fits the foot of either trunk.
  tree.Add<Collider>(Collider::Sphere{0.55F}, axis::Up * 0.6F);
  DeadTree().AddTo(tree);
  // Leans the other way from the same foot: the parent's 28 degrees and these -36 leave -8.
  Object& turned = tree.AddChild("Turned", {}, Euler(0, 0, -36));
  DeadTree().AddTo(turned);
  turned.Add<TreeDirection>();
}

void PrepareJungleProps() {
  // The results are dropped; the calls name the same assets as the builders do.
  Edge();
  DeadTree();
}

}  // namespace fern::content

/*
 * Draws small scenes into an offscreen window of 128 by 96 pixels and checks the colours that come
 * out, then tests fonts, picture files and particles with no window. A Drawing test puts objects
 * on the stage, calls Draw to render and capture one picture, and reads it by pixel through At or
 * by world point through Seen. Both read the latest capture, so a change to the scene shows only
 * after another Draw. Cubes start out unlit, which lets a pixel be compared directly with a
 * material's colour. Particles also need stage frames before the Draw, or there is nothing to see.
 */
#include <fstream>
#include <ranges>
#include <sstream>

#include "content/art/effects/EffectPictures.h"
#include "content/art/shapes/MeshEdit.h"
#include "content/art/shapes/Shapes.h"
#include "engine/os/TempFolder.h"
#include "engine/os/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Pictures.h"
#include "engine/render/Portrait.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "support/Stage.h"

// Mesa's driver leaks a little, and is unloaded before a suppression could name it. So a process
// that has drawn skips the leak check.
static bool hasDrawn = false;
// LeakSanitizer looks this hook up by name, hence the C linkage, and skips its check when the
// answer is not zero. A process that ran only the tests without a window still gets checked.
extern "C" int __lsan_is_turned_off() { return hasDrawn; }

namespace fern {
namespace {

const Color Blue{0, 0, 1, 1};

// Unlit, so that light and shadow leave the colour as given; the tests of shadows and lamps switch
// that off for their ground. The returned renderer lets a test swap the mesh, levels or shadow
// afterwards.
MeshRenderer& AddCube(Object& object, Color color, Vec3 size = Vec3(1)) {
  return object.Add<MeshRenderer>(Asset<Mesh>(shapes::Box(size)),
                                  Material{.color = color, .unlit = true});
}

// Real frames, 128 by 96, from a camera at the origin with a black background.
class Drawing : public testing::Test {
 protected:
  Drawing() {
    camera.clear = Camera::Clear::Color;
    hasDrawn = true;
  }

  void Draw(const std::function<void(Painter&)>& paint = {}) {
    Graphics::Get().Draw(paint);
    picture = Graphics::Get().Capture();
  }
  // Pixels count from the bottom left, while the captured rows run from the top down, so y is
  // flipped: pixel (2, 2) is read from row 93 of 96. Fractions are cut off and bytes become 0 to
  // 1. The pixel must lie inside the picture, and a Draw must have come first.
  Vec3 At(Vec2 pixel) const {
    const glm::ivec2 at = pixel;
    return Vec3(picture.pixels.at((picture.height - 1 - at.y) * picture.width + at.x)) / 255.0F;
  }
  // Reads whatever was drawn at the point's place on the screen, which may be something nearer on
  // the same line of sight. Several tests rely on that.
  Vec3 Seen(Vec3 point) const { return At(camera.WorldToScreen(point)); }

  // Members are made in this order and destroyed in reverse, so the window is there before the
  // stage and the camera, and outlives both.
  Window window{{.size = {128, 96}, .offscreen = true}};
  Stage stage{{.screenSize = {128, 96}}};
  Camera& camera = NewObject("Camera").Add<Camera>();
  Picture picture;
};

TEST_F(Drawing, ThingsAppearWhereTheCameraSaysAndAGunCameraDrawsOverThem) {
  camera.cullingMask = LayerBit(0);
  camera.lensShift = {0.1F, 0};
  AddCube(NewObject("Wall", {1, 1, 4}), colors::Red, {2, 2, 0.1F});
  AddCube(NewObject("Behind", {0, 0, -4}), colors::Green);
  // (2, 2, 8) is twice (1, 1, 4), so the gun sits exactly behind the wall's middle as the camera
  // sees it. Only a cleared depth can bring it to the front.
  Object& gun = NewObject("Gun", {2, 2, 8});
  gun.layer = 8;
  AddCube(gun, Blue);
  Draw();
  EXPECT_GT(camera.WorldToScreen({1, 1, 4}).y, 48);
  EXPECT_TRUE(Near(Seen({1, 1, 4}), colors::Red, 0.02F));
  EXPECT_TRUE(Near(Seen({-1, -1, 4}), colors::Black));
  // One box of 6 faces with 2 triangles each: the gun is masked out by its layer, and the cube
  // behind the camera is not drawn.
  EXPECT_EQ(Graphics::Get().Triangles(), 12);

  Camera& overlay = NewObject("Gun camera").Add<Camera>();
  // A higher depth draws later. Clearing only the depth keeps the first camera's colours but
  // forgets how near the wall was, so the farther gun covers it.
  overlay.depth = 1;
  overlay.clear = Camera::Clear::Depth;
  overlay.cullingMask = LayerBit(8);
  overlay.lensShift = camera.lensShift;
  Draw();
  EXPECT_TRUE(Near(Seen({1, 1, 4}), Blue, 0.02F));
  // Still the wall: seen at 4 m, the gun's front reaches only from about 0.8 to 1.33 across, well
  // clear of 0.2. A full clear would have left black here.
  EXPECT_TRUE(Near(Seen({0.2F, 0.2F, 4}), colors::Red, 0.02F));
}

// Straight up, where all the dome's slices meet, the sky hides the black behind it everywhere.
TEST_F(Drawing, TheSkyStraightOverheadIsWhole) {
  camera.clear = Camera::Clear::Sky;
  camera.fieldOfView = 20;
  // A negative pitch looks up.
  camera.object.SetPose({}, Euler(-90, 0, 0));
  Draw();
  const auto blue = [](glm::u8vec4 pixel) { return int{pixel.b}; };
  // The darkest blue in the whole picture is what counts, so a single black pixel between two
  // slices would fail the test.
  EXPECT_GT(std::ranges::min(picture.pixels | std::views::transform(blue)), 160);
}

// Under a high sun, where its own glow never reaches the horizon, the horizon's glow still warms
// the sky low down on the sun's side, and leaves the other side as it was.
TEST_F(Drawing, TheHorizonGlowsOnTheSunsSideOnly) {
  camera.clear = Camera::Clear::Sky;
  Environment& air = NewObject("Air").Add<Environment>();
  // About 72 degrees above the horizon, on the side of positive x.
  air.towardsSun = {1, 3, 0};
  air.cloudCover = 0;
  // Red minus blue in the middle of a view 12 degrees above the horizon. Yaw 90 looks towards the
  // sun's side and -90 away from it. The same view is taken with and without glow, so the sky's
  // own colour cancels out.
  const auto warmth = [&](float yaw, float glow) {
    air.horizonGlow = glow;
    camera.object.SetPose({}, Euler(-12, yaw, 0));
    Draw();
    const Vec3 seen = At({64, 48});
    return seen.r - seen.b;
  };
  EXPECT_GT(warmth(90, 1), warmth(90, 0) + 0.05F);
  EXPECT_NEAR(warmth(-90, 1), warmth(-90, 0), 0.01F);
}

TEST_F(Drawing, AShadowFollowsItsCasterAndLeavesNoTrace) {
  camera.object.SetPose({0, 12, 0}, Euler(90, 0, 0));
  // The light comes down at 45 degrees along z, so a caster at (x, 3, 3) throws its shadow on the
  // ground at (x, 0, 0). That keeps the shadow apart from the caster itself, which from above
  // appears farther up the picture.
  NewObject("Air").Add<Environment>().towardsSun = {0, 1, 1};
  AddCube(NewObject("Ground"), Rgb(0x808080), {40, 0.1F, 40}).material.unlit = false;
  MeshRenderer& tree = AddCube(NewObject("Tree", {-4, 3, 3}), Blue);
  tree.shadow = Shadow::Static;
  Object& bird = NewObject("Bird", {0, 3, 3});
  AddCube(bird, Blue).shadow = Shadow::Moving;
  // Draws anew and writes one sign for each of three spots: # where the ground is darker than 70%
  // of a spot at z -4 that no shadow reaches. Comparing with that spot avoids depending on the
  // exact brightness.
  const auto shadows = [&] {
    Draw();
    std::string row;
    for (const float x : {-4.0F, 0.0F, 4.0F})
      row += Seen({x, 0, 0}).r < Seen({0, 0, -4}).r * 0.7F ? '#' : '.';
    return row;
  };
  EXPECT_EQ(shadows(), "##.");
  // The bird now stands where the tree does, so their shadows fall together and the middle must be
  // bright again.
  bird.SetPosition({-4, 3, 3});
  EXPECT_EQ(shadows(), "#..");
  bird.SetPosition({4, 3, 3});
  EXPECT_EQ(shadows(), "#.#");
  // A static caster must also lose its shadow once switched off; only the bird's is left.
  tree.SetEnabled(false);
  EXPECT_EQ(shadows(), "..#");
}

// Seen from above in the dark: which of three spots on the ground a lamp or two light up.
TEST_F(Drawing, ALampLightsOnlyWhatItsConeAndReachTakeInAndWhatFacesIt) {
  camera.object.SetPose({0, 12, 0}, Euler(90, 0, 0));
  Environment& air = NewObject("Air").Add<Environment>();
  // No sun and only a faint even light, so that a spot clearly brighter than the rest owes it to a
  // lamp.
  air.sunLight = Vec3(0);
  air.skyLight = air.groundLight = Vec3(0.05F);
  // Small tiles, since light falls on the corners.
  for (const Vec3& spot : {Vec3(-4, 0, 0), Vec3(0), Vec3(4, 0, 0), Vec3(0, 0, -4)})
    AddCube(NewObject("Tile", spot), Rgb(0x808080), {1, 0.1F, 1}).material.unlit = false;
  struct Lamp {
    Vec3 position;
    float pitch, spotAngle, range;
  };
  // Looks straight down from 2 m. The middle tile is 4.5 m away, within the range of 5, but about
  // 63 degrees off the lamp's axis, so it is the cone that leaves it dark.
  const Lamp downOnTheLeft{{-4, 2, 0}, 90, 60, 5};
  // A spot angle of 0 means no cone: the lamp looks level and still lights the tile beneath it.
  // The middle tile is 4.1 m away, beyond the range of 3.
  const Lamp nearOnTheRight{{4, 1, 0}, 0, 0, 3};
  const struct {
    std::vector<Lamp> lamps;
    std::string_view lit;
  } cases[] = {
      {{downOnTheLeft}, "#.."},
      {{nearOnTheRight}, "..#"},
      {{downOnTheLeft, nearOnTheRight}, "#.#"},
      {{{{-4, 2, 0}, -90, 60, 5}}, "..."},  // turned away
      {{{{0, -1, 0}, 0, 0, 5}}, "..."},     // under the ground
  };
  for (const auto& [lamps, lit] : cases) {
    std::vector<Object*> placed;
    for (const Lamp& lamp : lamps) {
      Object& object = NewObject("Lamp", lamp.position);
      object.SetRotation(Euler(lamp.pitch, 0, 0));
      Light& light = object.Add<Light>();
      light.intensity = 2;
      light.range = lamp.range;
      light.spotAngle = lamp.spotAngle;
      placed.push_back(&object);
    }
    Draw();
    // The tile at z -4 is the measure of dark, since these lamps leave it unlit. A spot counts as
    // lit when it is at least 0.1 brighter.
    std::string row;
    for (const float x : {-4.0F, 0.0F, 4.0F})
      row += Seen({x, 0, 0}).r > Seen({0, 0, -4}).r + 0.1F ? '#' : '.';
    EXPECT_EQ(row, lit);
    // Switched off rather than left burning, or the next case would add its lamps to these.
    for (Object* object : placed) object->SetActive(false);
  }
}

// As a creature's does: posed by its bones, from the mesh that stands in for it at a distance.
TEST_F(Drawing, ASkinCastsItsShadowWhereItsBonesHoldIt) {
  camera.object.SetPose({0, 12, 0}, Euler(90, 0, 0));
  NewObject("Air").Add<Environment>().towardsSun = {0, 1, 1};
  AddCube(NewObject("Ground"), Rgb(0x808080), {40, 0.1F, 40}).material.unlit = false;
  Mesh cube = shapes::Box(Vec3(1));
  // One entry per vertex, left at its defaults, which tie the whole cube to the first bone.
  cube.skin.resize(cube.vertices.size());
  Object& body = NewObject("Body");
  Object& bone = body.AddChild("Bone");
  auto& skin = body.Add<SkinnedMeshRenderer>();
  skin.mesh = Asset<Mesh>(cube);
  skin.levels = {{30, Asset<Mesh>(cube)}};
  skin.material = {.color = Blue, .unlit = true};
  skin.Bind({bone});
  for (const auto& [x, expected] : {std::pair(-4.0F, "#.."), {4.0F, "..#"}}) {
    // Only the bone moves while the body stays at the origin, so a shadow cast from the body's own
    // place would not land on the expected spot. As above, height 3 at z 3 falls on z 0.
    bone.SetPosition({x, 3, 3});
    Draw();
    std::string row;
    for (const float at : {-4.0F, 0.0F, 4.0F})
      row += Seen({at, 0, 0}).r < Seen({0, 0, -4}).r * 0.7F ? '#' : '.';
    EXPECT_EQ(row, expected) << x;
  }
}

TEST_F(Drawing, ASkinFollowsItsBoneEvenIntoViewFromOutside) {
  Mesh cube = shapes::Box(Vec3(1));
  cube.skin.resize(cube.vertices.size());
  Object& body = NewObject("Body", {0, 0, -9});
  // The bone starts 1 m above the cube's middle and is bound there, before it moves. The cube has
  // to keep that distance: with the bone at (2, 1, 5), its middle is at (2, 0, 5).
  Object& bone = body.AddChild("Bone", {0, 1, 0});
  auto& skin = body.Add<SkinnedMeshRenderer>();
  skin.mesh = Asset<Mesh>(cube);
  skin.material = {.color = Blue, .unlit = true};
  skin.Bind({bone});
  bone.SetPosition({2, 1, 5});
  Draw();
  EXPECT_TRUE(Near(Seen({2, 0, 5}), Blue, 0.02F));
  // Empty, since the cube ends at y 0.5. Had the distance to the bone been lost, the cube would
  // reach from 0.5 to 1.5 and show here. The body stays behind the camera, so culling by its place
  // would hide the cube altogether.
  EXPECT_TRUE(Near(Seen({2, 1.2F, 5}), colors::Black));
}

// Well before the distance that its coarser level names, but never so far as to hide it.
TEST_F(Drawing, AMeshGivesWayToItsCoarserLevelOnceItsTrianglesAreTooSmallToSee) {
  // Far enough that at 2500 m the mesh is hidden by its levels and not by the far plane.
  camera.farClip = 5000;
  MeshRenderer& ball = AddCube(NewObject("Ball"), colors::Red);
  ball.mesh = Asset<Mesh>(shapes::Icosphere(3));
  // The empty mesh of the last level means nothing is drawn from 2000 m on.
  ball.levels = {{1000, Asset<Mesh>(shapes::Icosphere(1))}, {2000, Asset<Mesh>()}};
  // An icosphere has 20 triangles and each subdivision multiplies them by 4: 20 * 64 = 1280 and 20
  // * 4 = 80. At 40 m the coarse one is already in use, although its level names 1000.
  for (const auto& [distance, triangles] : {std::pair(3.0F, 1280), {40.0F, 80}, {2500.0F, 0}}) {
    ball.object.SetPosition({0, 0, distance});
    Draw();
    EXPECT_EQ(Graphics::Get().Triangles(), triangles) << distance;
    if (triangles > 0) {
      EXPECT_GT(Seen({0, 0, distance}).r, 0.9F) << distance;
    }
  }
}

TEST_F(Drawing, ATallMeshCostsOnlyTheBlocksInSightAndShowsWhole) {
  // A column of 4,800 triangles from far below to far above the view, 6 m ahead.
  Mesh column;
  // 400 boxes of 12 triangles, stacked without gaps from about -80 to 80 m.
  for (int storey = -200; storey < 200; ++storey)
    shapes::Append(column, shapes::Box({1, 0.4F, 1}), Vec3(0, storey * 0.4F, 0));
  AddCube(NewObject("Column", {0, 0, 6}), colors::Red).mesh = Asset<Mesh>(std::move(column));
  Draw();
  // Fewer than half proves that the mesh is culled in parts; the points read next prove that no
  // part in view went missing.
  EXPECT_LT(Graphics::Get().Triangles(), 4800 / 2);
  for (const float y : {-3.0F, 0.0F, 3.0F}) EXPECT_TRUE(Near(Seen({0, y, 5.5F}), colors::Red)) << y;
  EXPECT_TRUE(Near(Seen({1, 0, 5.5F}), colors::Black));
}

// Also when the ball it stands for sinks into the ground below the eye: a flat disc would be cut
// along a straight line there.
TEST_F(Drawing, AParticleShowsAsAWholeDiscWithNothingInItsCorners) {
  struct Case {
    const char* name;
    Vec3 eye;
    Vec3 middle;
    float size;
    float ground;
  };
  // No haze, which could tint the pixels that are compared with black.
  NewObject("Air").Add<Environment>(Atmosphere{.hazeLimit = 0});
  for (const Case& c : {Case{"in the air", {}, {0, 0, 6}, 2, -3},
                        Case{"sunk in the ground", {0, 1.7F, 0}, {0, 0.35F, 4}, 1.2F, 0}}) {
    SCOPED_TRACE(c.name);
    camera.object.SetPosition(c.eye);
    Object& ground = NewObject("Ground", {0, c.ground - 0.05F, 0});
    // Black adds nothing under the additive particle, so the red that is read comes from the
    // particle alone. The top of the ground lies at the case's height: in the second case a ball
    // of radius 0.6 around y 0.35 reaches 0.25 below it.
    AddCube(ground, Color(0, 0, 0, 1), {40, 0.1F, 40});
    Object& spray = NewObject("Spray", c.middle);
    // A single particle without speed, so it stays where the object is. It appears only once the
    // stage has run a frame.
    spray.Add<ParticleSystem>(
        Emitter{.burst = 1, .speed = {0}, .lifetime = {10}, .size = {c.size}},
        Material{.texture = art::motes::Drop(), .blend = Blend::Additive, .unlit = true});
    stage.Frames();
    Draw();
    const Vec2 middle = camera.WorldToScreen(c.middle);
    // The radius in pixels, measured from the middle to a point half the particle's size to its
    // right.
    const float radius = camera.WorldToScreen(c.middle + Vec3(c.size / 2, 0, 0)).x - middle.x;
    int missing = 0, stray = 0;
    for (int x = 0; x < 128; ++x) {
      for (int y = 0; y < 96; ++y) {
        const Vec2 pixel = Vec2(x, y) + 0.5F;
        // Distance from the middle in radii. Inside 0.85 the disc must be bright and outside 1.1
        // dark; the band between is left untested, as the edge falls there.
        const float out = glm::distance(pixel, middle) / radius;
        missing += out < 0.85F && At(pixel).r < 0.15F;
        stray += out > 1.1F && At(pixel).r > 0.01F;
      }
    }
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(stray, 0);
    // Destroyed objects go at the end of a frame, so the next round's stage frame clears them away
    // before its Draw.
    Destroy(spray);
    Destroy(ground);
  }
}

TEST_F(Drawing, APortraitShowsItsModelAndLeavesTheGameAsItWas) {
  // Fails the test if the portrait wakes the model's components instead of only showing them.
  struct Spy : Component {
    void OnCreate() override { ADD_FAILURE() << "came to life"; }
  };
  // The cube lies 50 m to the side, so the portrait has to find its model and not just look at the
  // origin. Building it also draws a random number, which must not come out of the game's own
  // sequence.
  const Template model{"Model", [](Object& root) {
                         AddCube(root.AddChild("Far off", {50, Random().Value(), 0}), colors::Red);
                         root.Add<Spy>();
                       }};
  // A copy of the generator. If both give the same next number at the end, nothing was drawn from
  // the game's one in between.
  Rng untouched = Random();
  Draw([&](Painter& painter) {
    // Blue goes beneath the portrait, so that the corner shows whether its background is
    // transparent.
    painter.Box({{0, 0}, {96, 96}}, {.color = Blue});
    painter.Box({{0, 0}, {96, 96}}, {.texture = Portrait(model)});
  });
  EXPECT_TRUE(Near(At({48, 48}), colors::Red, 0.02F));
  EXPECT_TRUE(Near(At({2, 2}), Blue));
  // Only the camera: the model built for the portrait is gone or was never counted.
  EXPECT_EQ(ObjectCount(), 1);
  EXPECT_EQ(Random().Next(), untouched.Next());
}

TEST_F(Drawing, PicturesAndCameraTargetsAreUprightAndClipped) {
  // The first row, red, is the top of the picture. Drawn upside down, red and blue would change
  // places.
  const Texture flag = Asset<Picture>(Picture{1, 2, {{255, 0, 0, 255}, {0, 0, 255, 255}}});
  camera.target = Texture::RenderTarget({32, 32});
  AddCube(NewObject("Up", {0, 1.5F, 4}), colors::Green);
  Draw([&](Painter& painter) {
    painter.Box({{64, 0}, {128, 96}}, {.texture = camera.target});
    // The clip holds from here on, so the flag painted 64 wide shows only its left 32 pixels,
    // while the target painted before it is untouched.
    painter.clip = Rect{{0, 0}, {32, 96}};
    painter.Box({{0, 0}, {64, 96}}, {.texture = flag});
  });
  EXPECT_TRUE(Near(At({16, 90}), colors::Red));
  EXPECT_TRUE(Near(At({16, 6}), Blue));
  // Inside the flag's box but outside the clip.
  EXPECT_TRUE(Near(At({48, 90}), colors::Black));
  EXPECT_TRUE(Near(At({96, 80}), colors::Green, 0.02F));
  EXPECT_TRUE(Near(At({96, 16}), colors::Black));
}

TEST_F(Drawing, AWorldCanvasAtArmsLengthIsNoLargerThanOnTheScreen) {
  // A metre square, 60 cm ahead: it would fill the view if it grew on.
  Object& canvas =
      ui::NewWorldCanvas(NewObject("Creature"), "Health", {0, 0, 0.6F}, {360, 360}, 360);
  canvas.Add<Image>(Sprite{}, colors::Red);
  camera.object.tag = "MainCamera";
  Interface::Settle();
  Draw([](Painter& painter) { Interface::Paint(painter); });
  // The square's upper edge lies 22 to 28 pixels above the middle. Grown on to its true size, it
  // would reach the corner read last.
  EXPECT_TRUE(Near(At({64, 48}), colors::Red, 0.02F));
  EXPECT_TRUE(Near(At({64, 70}), colors::Red, 0.02F));
  EXPECT_TRUE(Near(At({64, 76}), colors::Black));
  EXPECT_TRUE(Near(At({8, 8}), colors::Black));
}

// A creature's health bar stands in the world: a nearer wall hides it and a nearer flame burns in
// front of it, while thick haze leaves its colour alone.
TEST_F(Drawing, AWorldCanvasGoesBehindWhatIsNearerInItsOwnColours) {
  NewObject("Air").Add<Environment>(Atmosphere{.hazeStart = 0, .hazeDistance = 1, .hazeLimit = 1});
  AddCube(NewObject("Wall", {-1.5F, 0, 8}), colors::Green, {3, 4, 0.1F});
  for (const Vec3& place : {Vec3(-1.5F, 0, 10), Vec3(1.5F, 0, 10)}) {
    ui::NewWorldCanvas(NewObject("Creature", place), "Health", {}, {100, 100}, 100)
        .Add<Image>(Sprite{}, colors::Red);
  }
  // On the line from the eye through (1.7, 0.3, 10), so it burns before the upper right of the
  // second canvas. The red point checked on that canvas lies clear of its radius of 0.2.
  NewObject("Flame", {1.19F, 0.21F, 7})
      .Add<ParticleSystem>(Emitter{.burst = 1, .speed = {0}, .lifetime = {10}, .size = {0.4F}},
                           Material{.color = Blue, .blend = Blend::Transparent, .unlit = true});
  camera.object.tag = "MainCamera";
  stage.Frames();
  Interface::Settle();
  Draw([](Painter& painter) { Interface::Paint(painter); });
  // Compared loosely, because the haze changes the colour of the wall that covers this canvas.
  EXPECT_FALSE(Near(Seen({-1.5F, 0, 10}), colors::Red, 0.2F));
  EXPECT_TRUE(Near(Seen({1.3F, -0.3F, 10}), colors::Red, 0.02F));
  EXPECT_GT(Seen({1.19F, 0.21F, 7}).b, 0.5F);
}

// A creature's health bar comes out under the player's controls and counters, whatever their order.
TEST_F(Drawing, EveryScreenCanvasCoversAWorldCanvas) {
  Object& bar = ui::NewWorldCanvas(NewObject("Creature"), "Health", {0, 0, 0.6F}, {360, 360}, 360);
  bar.Add<Image>(Sprite{}, colors::Red);
  Object& hud = ui::NewCanvas("Hud", -10);
  // Anchored from the bottom left to the top middle, the pill fills the left half of the screen.
  // The two pixels read lie 16 to either side of the middle, both within the world canvas, so only
  // the left one can show which is on top.
  ui::Node(hud, "Pill", {ui::BottomLeft, ui::Top, ui::Center, {}, {}}).Add<Image>(Sprite{}, Blue);
  camera.object.tag = "MainCamera";
  Interface::Settle();
  Draw([](Painter& painter) { Interface::Paint(painter); });
  EXPECT_TRUE(Near(At({48, 48}), Blue, 0.02F));
  EXPECT_TRUE(Near(At({80, 48}), colors::Red, 0.02F));
}

TEST_F(Drawing, TextStillShowsAfterMoreGlyphsThanTheAtlasHolds) {
  // Ten sizes from 256 down to 112 make 260 different letters to hold. They are written far above
  // the picture, so only the solid block shows; a glyph lost or overwritten in the atlas would
  // spoil it.
  for (float size = 256; size > 100; size -= 16) {
    Draw([&](Painter& painter) {
      painter.Text("ABCDEFGHIJKLMNOPQRSTUVWXYZ", {0, 500}, {.size = size, .outline = 2});
      painter.Text("█", {0, 0}, {.size = size});
    });
    EXPECT_TRUE(Near(At({30, 30}), colors::White)) << size;
  }
}

TEST(Fonts, MeasureAnyBytesWithoutAWindow) {
  EXPECT_GT(fonts::Width("WWW", Font::Bold, 20), 2 * fonts::Width("iii", Font::Bold, 20));
  // One, two, three and four bytes in UTF-8.
  for (const char32_t character : {U'a', U'é', U'€', U'🦖'}) {
    const std::string bytes = fonts::ToUtf8(character);
    std::string_view text = bytes;
    EXPECT_EQ(fonts::TakeCharacter(text), character);
    EXPECT_GT(fonts::Width(bytes, Font::Medium, 20), 0);
  }
  // The first two bytes of a three-byte character, then an ordinary one. The broken part becomes
  // one replacement character and reading goes on at the "!", so damaged text cannot swallow what
  // follows it.
  std::string_view cutShort = "\xE2\x82!";
  EXPECT_EQ(fonts::TakeCharacter(cutShort), U'\uFFFD');
  EXPECT_EQ(cutShort, "!");
}

TEST(Pictures, SurviveAFileButDamagedAndHugeOnesAreRefused) {
  const TempFolder folder;
  // Writes the picture to a file and returns the file's bytes, so the damaged cases below start
  // from a real PNG.
  const auto encoded = [&](const Picture& picture) {
    EXPECT_TRUE(pictures::SavePng(picture, folder.path / "a.png"));
    return (std::stringstream() << std::ifstream(folder.path / "a.png").rdbuf()).str();
  };
  const Picture small{1, 2, {{1, 2, 3, 4}, {5, 6, 7, 8}}};
  EXPECT_TRUE(pictures::Decode(encoded(small)).value().pixels == small.pixels);
  // The signature and header of a PNG take 33 bytes, so 40 leave a valid size with its pixels cut
  // off.
  EXPECT_FALSE(pictures::Decode(encoded(small).substr(0, 40)));
  EXPECT_FALSE(pictures::Decode("<html>"));
  EXPECT_FALSE(pictures::Decode(encoded({5000, 1, std::vector<glm::u8vec4>(5000)})));
  // A folder that does not exist gives false and no exception.
  EXPECT_FALSE(pictures::SavePng(small, folder.path / "missing/a.png"));
}

TEST(Particles, StopWithTheirParentAndLiveOutTheirLivesWithoutTheGamesChance) {
  Stage stage;
  Rng untouched = Random();
  auto& parent = NewObject("Fire").Add<ParticleSystem>();
  auto& child =
      parent.object.AddChild("Smoke").Add<ParticleSystem>(Emitter{.looping = true, .rate = 30});
  stage.Pass(3);
  // At 30 a second and with each particle living one second, 30 are alive once it runs steadily.
  // The margin of 1 allows for how births fall on frames.
  EXPECT_NEAR(child.Particles().size(), 30, 1);
  // Stopping the parent ends the child's births but not its living particles: half a second later
  // 15 are left, and after 1.1 seconds none.
  parent.Stop();
  stage.Pass(0.5);
  EXPECT_NEAR(child.Particles().size(), 15, 1);
  stage.Pass(0.6);
  EXPECT_TRUE(child.Particles().empty());
  EXPECT_EQ(Random().Next(), untouched.Next());
}

}  // namespace
}  // namespace fern

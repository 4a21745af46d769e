/*
 * Draws a frame in an order set by what the interface shows. The caller's paint is recorded first,
 * since its batches tell which portraits and which cameras with a target are needed; then come
 * those portraits, the cameras, and the recorded interface over the window. What lives on the
 * graphics card is made in the first Draw and kept in Parts. A change in the count of scene loads
 * sets off the slow preparations before anything is painted.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Memory.h"
#include "engine/render/gl/PaintPass.h"
#include "engine/render/gl/Rehearsal.h"
#include "engine/render/gl/Studio.h"
#include "engine/scene/SceneLoader.h"

namespace fern {
namespace {

bool Shows(const Painter& painter, const Texture& texture) {
  return std::ranges::count(painter.batches, texture, &Painter::Batch::texture) > 0;
}

// Those that fill a texture come first.
std::vector<const Camera*> CamerasToDraw(const Painter& painter) {
  std::vector<const Camera*> cameras;
  ForEachLive<Camera>([&](const Camera& camera) {
    if (!camera.target || Shows(painter, camera.target)) cameras.push_back(&camera);
  });
  // False sorts before true, so cameras with a target lead; within each group depth decides, and
  // equal depths keep the order in which they were found.
  std::ranges::stable_sort(
      cameras, {}, [](const Camera* camera) { return std::pair(!camera->target, camera->depth); });
  return cameras;
}

using Images = std::vector<std::shared_ptr<RenderedImage>>;

// May hold an image more than once, and images without a model; TakeNewPortraits sorts them out.
Images ImagesIn(const Painter& painter) {
  Images images;
  for (const Painter::Batch& batch : painter.batches) {
    if (batch.texture.AsTarget()) images.push_back(batch.texture.AsTarget());
  }
  return images;
}

Images EarlyAmong(const std::vector<std::weak_ptr<RenderedImage>>& portraits) {
  Images early;
  for (const auto& known : portraits) {
    // The locked pointer keeps the portrait alive until it has been drawn.
    if (auto portrait = known.lock(); portrait && portrait->view.early) early.push_back(portrait);
  }
  return early;
}

constexpr GLuint WindowFramebuffer = 0;

// A camera that clears only depth draws over an earlier picture, so it neither counts as filling
// the window nor leads the shadows.
bool FillsTheScreen(const Camera* camera) {
  return !camera->target && camera->clear != Camera::Clear::Depth;
}

void ClearWindow() {
  glBindFramebuffer(GL_FRAMEBUFFER, WindowFramebuffer);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

// The passes refer to `resources`, which must therefore be declared before them and so outlive
// them.
struct Graphics::Parts {
  void Settle();
  void DrawCameras(std::span<const Camera* const> cameras);
  void TakeNewPortraits(const Images& shown);

  gl::Resources resources;
  gl::ScenePass scenePass{resources};
  gl::PaintPass paintPass{resources};
  // Below any count of loads, so that the first Draw takes its scene for a new one.
  int sceneLoads = -1;
  int triangles = 0;
};

// Does at a scene's start what would otherwise hold up a frame of play.
void Graphics::Parts::Settle() {
  if (!FindFirst<Camera>(Hidden::Include)) return;
  memory::Trim();
  resources.TakeAllPictures();
  gl::Rehearse(WindowFramebuffer, scenePass, resources);
  glReleaseShaderCompiler();
}

void Graphics::Parts::TakeNewPortraits(const Images& shown) {
  Images wanted;
  for (const auto& image : shown) {
    // A portrait that already has a target is not drawn again.
    const bool due = image->model && !resources.HasTarget(image);
    if (due && std::ranges::count(wanted, image) == 0) wanted.push_back(image);
  }
  gl::TakePortraits(wanted, scenePass, resources);
}

void Graphics::Parts::DrawCameras(std::span<const Camera* const> cameras) {
  if (cameras.empty()) return;
  // Gathered once, for the shadows and all the cameras.
  const std::vector<gl::Model> models = gl::GatherModels(resources);
  // Shadows follow the last camera that shows the world, rather than a gun or a map.
  const Camera* viewer = cameras.front();
  for (const Camera* camera : cameras) {
    // Cameras come sorted by depth, so the last match is the one that ends up on top.
    if (FillsTheScreen(camera)) viewer = camera;
  }
  scenePass.CastShadows(models, View::Of(*viewer));
  for (const Camera* camera : cameras) {
    // A camera that clears the screen hides all before it.
    if (!camera->target && !viewer->target && camera->depth < viewer->depth) continue;
    View view = View::Of(*camera);
    scenePass.shadows.Apply(view);
    const auto& image = camera->target.AsTarget();
    // Adds up over the cameras; Draw sets it back to 0 for each frame.
    triangles +=
        scenePass.Draw(image ? GLuint{resources.TargetOf(image).framebuffer} : WindowFramebuffer,
                       view, {models, GatherSprites(view), camera->clear, camera->background});
  }
}

// Defined here, where Parts is complete, because the unique_ptr must be able to destroy it.
Graphics::Graphics() = default;

Graphics::~Graphics() = default;

void Graphics::Draw(const std::function<void(Painter&)>& paint) {
  if (!parts) parts = std::make_unique<Parts>();
  Parts& p = *parts;
  p.triangles = 0;
  // Stores the present count and compares the one from the last Draw with it.
  const bool newScene = std::exchange(p.sceneLoads, scene::LoadCount()) != scene::LoadCount();
  // Comes before Settle, so that old copies can go before the new scene's pictures are taken.
  p.resources.Sweep(newScene);
  if (newScene) {
    p.Settle();
    p.TakeNewPortraits(EarlyAmong(portraits));
  }

  Painter painter;
  if (paint) Guarded([&] { paint(painter); });
  p.TakeNewPortraits(ImagesIn(painter));
  const std::vector<const Camera*> cameras = CamerasToDraw(painter);
  // With no camera to fill the window, the last frame's picture would otherwise show through.
  if (std::ranges::none_of(cameras, FillsTheScreen)) ClearWindow();
  Guarded([&] { p.DrawCameras(cameras); });
  // Cameras and portraits may have drawn into textures; the interface belongs in the window.
  glBindFramebuffer(GL_FRAMEBUFFER, WindowFramebuffer);
  Guarded([&] { p.paintPass.Draw(painter); });
  if (newScene) memory::Trim();
}

Picture Graphics::Capture() const {
  const glm::ivec2 size = screen::Size();
  Picture picture{size.x, size.y};
  picture.pixels.resize(static_cast<size_t>(size.x) * size.y);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  const auto row = [&](ptrdiff_t y) { return picture.pixels.begin() + y * size.x; };
  // GL reads rows from the bottom and a Picture has them from the top. Of 5 rows, 0 and 4 and then
  // 1 and 3 trade places, and the middle one stays.
  for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
  // Alpha in the window is only what blending left there, so the picture is made opaque.
  for (glm::u8vec4& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

void Graphics::Sweep() {
  if (parts) parts->resources.Sweep(true);
}

int Graphics::Triangles() const { return parts ? parts->triangles : 0; }

glm::ivec2 Graphics::SizeOf(const Asset<Picture>& picture) {
  // Before the first Draw the picture's own size answers, so no GL context is needed.
  return parts ? parts->resources.Get(picture).size : glm::ivec2(picture->width, picture->height);
}

std::shared_ptr<RenderedImage> Graphics::Remember(RenderedImage portrait) {
  // Must come first: the loop below uses what it locks without asking whether it is still there.
  std::erase_if(portraits, [](const auto& known) { return known.expired(); });
  for (const auto& known : portraits) {
    auto image = known.lock();
    if (image->model == portrait.model && image->view == portrait.view) return image;
  }
  auto image = std::make_shared<RenderedImage>(std::move(portrait));
  // Only a weak pointer is kept, so the caller's copy decides how long the portrait lasts.
  portraits.push_back(image);
  return image;
}

}  // namespace fern

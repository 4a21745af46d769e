#pragma once

#include <functional>
#include <memory>

#include "engine/core/Current.h"
#include "engine/render/Mesh.h"

namespace fern {

class Painter;
struct RenderedImage;

// Draws the scene. It needs a GL context from its first Draw until its end, and none before.
class Graphics : public Current<Graphics> {
 public:
  Graphics();
  ~Graphics();

  // The cameras, and over them what `paint` records.
  void Draw(const std::function<void(Painter&)>& paint);
  // What was drawn last, before the window is swapped.
  Picture Capture() const;
  // Of the last Draw, in all cameras, without the shadow maps and the interface.
  int Triangles() const;
  // Without making a picture anew that the graphics card has taken.
  glm::ivec2 SizeOf(const Asset<Picture>& picture);
  // Lets the graphics card's copies go of what nobody holds any more.
  void Sweep();
  // The one copy of this portrait, which lasts while something holds it.
  std::shared_ptr<RenderedImage> Remember(RenderedImage portrait);

 private:
  struct Parts;

  std::unique_ptr<Parts> parts;
  std::vector<std::weak_ptr<RenderedImage>> portraits;
};

}  // namespace fern

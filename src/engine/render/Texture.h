#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace fern {

struct RenderedImage;

// A cheap, shared handle to something that can be shown: a picture, what a camera sees, or a
// portrait (Portrait.h). Texture coordinates run from (0, 0) at the bottom left to (1, 1).
class Texture {
 public:
  Texture() = default;
  Texture(Asset<Picture> picture) : picture(std::move(picture)) {}
  explicit Texture(std::shared_ptr<RenderedImage> target) : target(std::move(target)) {}

  // For Camera::target.
  static Texture RenderTarget(glm::ivec2 size);

  explicit operator bool() const { return picture || target; }
  bool operator==(const Texture&) const = default;

  // In pixels; waits for a picture to be made. Zero when empty.
  glm::ivec2 Size() const;

  const Asset<Picture>& AsPicture() const { return picture; }
  const std::shared_ptr<RenderedImage>& AsTarget() const { return target; }

 private:
  Asset<Picture> picture;
  std::shared_ptr<RenderedImage> target;
};

}  // namespace fern

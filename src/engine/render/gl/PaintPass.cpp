/*
 * Draws a Painter's triangles batch by batch, straight from the painter's own arrays. Draw sets
 * the state that all batches share, and Prepare sets what differs: the program, the texture and
 * the scissor. There is no depth test, so the order of the batches decides what covers what.
 */
#include "engine/render/gl/PaintPass.h"

#include "engine/render/gl/Shaders.h"

namespace fern::gl {

PaintPass::PaintPass(Resources& resources)
    : resources(resources),
      plain(shaders::Paint()),
      textured("#define TEXTURED\n" + shaders::Paint()) {}

void PaintPass::Prepare(const Painter::Batch& batch) {
  Program& program = batch.texture || batch.glyphs ? textured : plain;
  program.Use();
  program.Set("screenSize", Vec2(screen::Size()));
  if (batch.texture) resources.Bind(Unit::Picture, batch.texture, Resources::Use::Screen);
  if (batch.glyphs) resources.BindGlyphs();
  Switch(GL_SCISSOR_TEST, batch.clip.has_value());
  if (!batch.clip) return;
  const Rect clip = batch.clip->Within({{0, 0}, screen::Size()});
  const glm::ivec2 corner = glm::round(clip.min);
  // Both corners are rounded before subtracting, so clips that share an edge meet exactly: 10.4 to
  // 20.6 becomes 10 to 21, 11 wide. glScissor rejects a negative size, hence the 0.
  const glm::ivec2 size = glm::max(glm::ivec2(glm::round(clip.max)) - corner, 0);
  glScissor(corner.x, corner.y, size.x, size.y);
}

void PaintPass::Draw(const Painter& painter) {
  if (painter.indices.empty()) return;
  glViewport(0, 0, screen::Size().x, screen::Size().y);
  SetBlending(true);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // The attributes below are plain addresses, which works only with no GL_ARRAY_BUFFER bound.
  glBindVertexArray(0);
  const Painter::Point& first = painter.points.front();
  Attribute(0, 2, GL_FLOAT, sizeof first, &first.position);
  Attribute(1, 2, GL_FLOAT, sizeof first, &first.uv);
  Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof first, &first.color);
  for (size_t i = 0; i < painter.batches.size(); ++i) {
    const Painter::Batch& batch = painter.batches[i];
    const bool last = i + 1 == painter.batches.size();
    // A batch stores only its start; it ends where the next begins, or with the last index.
    const size_t end = last ? painter.indices.size() : painter.batches[i + 1].firstIndex;
    Prepare(batch);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - batch.firstIndex), GL_UNSIGNED_INT,
                   painter.indices.data() + batch.firstIndex);
  }
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace fern::gl

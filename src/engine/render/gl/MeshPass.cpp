/*
 * Draws models with shader variants put together from feature bits, each compiled when it is first
 * needed. Begin must come before the draws of a view, and the view must live until the last of
 * them, since its address is kept. Draw, DrawOutline and DrawShadow choose a variant through Use,
 * which brings its view and light up to date, and then share Submit for the model's own uniforms,
 * bones, culling and triangles. With a software renderer, the triangles are also counted across
 * draws to hand the work over in parts.
 */
#include "engine/render/gl/MeshPass.h"

#include "engine/render/Patterns.h"
#include "engine/render/gl/Shaders.h"

namespace fern::gl {
namespace {

constexpr int TrianglesPerFlush = 15000;
// Skinned models in the bone sheet at once; after them it is filled again from the top.
constexpr int BoneSheetRows = 64;

// A bit for each of the shaders' switches. The patterns follow the order of Detail.
enum Feature : unsigned {
  Skinned = 1,
  Textured = 2,
  Cutout = 4,
  Glossy = 8,
  Silhouette = 16,
  Outline = 32,
  Swaying = 64,
  FirstPattern = 128,
};
// The place in this list is the bit's number: GLOSSY at 3 is 1 << 3 = 8, and SCALES at 7 is
// FirstPattern. A new switch must go into both lists at the same place.
constexpr std::array Switches = {"SKINNED", "TEXTURED", "CUTOUT", "GLOSSY", "SILHOUETTE", "OUTLINE",
                                 "SWAYING", "SCALES",   "GROUND", "ROCK",   "WATER"};

std::string Source(unsigned features) {
  std::string defines;
  for (size_t i = 0; i < Switches.size(); ++i) {
    if (features & (1U << i)) defines += fmt::format("#define {}\n", Switches[i]);
  }
  return defines + (features & Silhouette ? shaders::Silhouette() : shaders::Surface());
}

float GlossOf(const Material& look) {
  return look.detail == Detail::Water && look.gloss == 0 ? 1 : look.gloss;
}

// The cofactors, which a flattened model has too.
Mat4 TurnOfNormals(const glm::mat3& axes) {
  // For a model stretched to (2, 1, 1) this gives (1, 2, 2), which keeps normals square to the
  // surface once they are normalised. An inverse would divide by zero for a flattened model.
  return glm::mat3(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]),
                   glm::cross(axes[0], axes[1]));
}

unsigned ShapeFeatures(const Model& model) {
  const Material& look = *model.material;
  // What changes the outline of a model, and so is needed by silhouettes as well as by surfaces.
  return (model.boneRows.empty() ? 0U : Skinned) |
         (look.texture && look.blend == Blend::Cutout ? Cutout : 0U) |
         (look.wind != 0 ? Swaying : 0U);
}

unsigned SurfaceFeatures(const Material& look) {
  const int detail = static_cast<int>(look.detail);
  // The first pattern gives 128 and the second 128 << 1 = 256; no pattern sets no bit.
  return (look.texture ? Textured : 0U) | (GlossOf(look) > 0 ? Glossy : 0U) |
         (detail > 0 ? FirstPattern << (detail - 1) : 0U);
}

}  // namespace

MeshPass::MeshPass(Resources& resources) : resources(resources) {
  Bind(Unit::Bones, boneSheet);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA32F, SkinnedMeshRenderer::MaxBones * 3, BoneSheetRows);
  // Unfiltered, as a float texture must be to be read at all.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  SetFilter(GL_NEAREST, GL_CLAMP_TO_EDGE);
}

void MeshPass::Begin(const View& newView) {
  view = &newView;
  boneRows.clear();
  frustum = Frustum(newView.viewProjection);
  // A new count makes every variant take the view's uniforms again at its next use. The next bone
  // row is not reset, so rows go on filling from where the last view stopped.
  ++viewCount;
  trianglesWaiting = 0;
}

Program& MeshPass::Use(unsigned features) {
  auto found = variants.find(features);
  if (found == variants.end()) found = variants.try_emplace(features, Source(features)).first;
  Program& program = found->second.program;
  program.Use();
  // Uniforms stay with their program, so once in a view is enough for each variant.
  if (std::exchange(found->second.viewsSeen, viewCount) != viewCount) {
    shaders::SetView(program, *view);
    SetLight(program);
  }
  return program;
}

void MeshPass::SetLight(Program& program) const {
  std::array<Vec4, View::MostLamps> places, lights, cones;
  for (size_t i = 0; i < view->lamps.size(); ++i) {
    const Light& lamp = *view->lamps[i];
    // A lamp without a spot angle gets a rim of -2, below any cosine, and a slope of 3 / (1 + 2) =
    // 1. A spot of 60 degrees has its rim at cos 30, about 0.87, and a slope of about 22.
    const float rim = lamp.spotAngle > 0 ? std::cos(glm::radians(lamp.spotAngle / 2)) : -2;
    places[i] = {lamp.object.Position(), 1 / lamp.range};
    lights[i] = {Vec3(lamp.color * lamp.color) * lamp.intensity, 3 / (1 - rim)};
    cones[i] = {lamp.object.Forward(), rim};
  }
  program.Set("lampPlace", places);
  program.Set("lampLight", lights);
  program.Set("lampCone", cones);
  program.Set("lampCount", static_cast<int>(view->lamps.size()));
  program.Set("toShadow", view->toShadow);
  program.Set("shadowTexel", view->shadowTexel);
}

void MeshPass::SetSurface(Program& program, const Material& look) {
  const bool solidPattern = look.detail == Detail::Scales || look.detail == Detail::Rock;
  if (solidPattern) {
    resources.BindSolidPattern();
  } else if (look.detail != Detail::None) {
    resources.Bind(Unit::Pattern, patterns::Level());
    if (look.detail == Detail::Ground) resources.Bind(Unit::Grit, patterns::Grit());
  }
  const float cells = solidPattern ? patterns::SolidCells : patterns::FlatCells;
  const float gloss = GlossOf(look);
  // Apart from water, a gloss of 0.5 gives 3 + 25 * 0.25 = 9.25.
  const float sharpness = look.detail == Detail::Water ? 150 : 3 + 25 * gloss * gloss;
  program.Set("patternShape", Vec2(1 / (cells * look.detailSize), look.detailStrength));
  program.Set("tint", look.color);
  program.Set("emissive", Vec3(look.emissive));
  program.Set("traits", Vec4(look.unlit, look.twoSided, look.haze, look.blend <= Blend::Cutout));
  program.Set("additive", look.blend == Blend::Additive ? 1.0F : 0.0F);
  program.Set("finish", Vec3(gloss, look.metal, sharpness));
}

// A model's bones go into the sheet once in a view, for its body, outline and shadow alike.
int MeshPass::BoneRowOf(const Model& model) {
  // Forgetting every row makes a model that comes again upload its bones anew. Draws already given
  // keep the old rows, as GL carries out commands in order.
  if (nextBoneRow == BoneSheetRows) {
    nextBoneRow = 0;
    boneRows.clear();
  }
  // Known by address, so a model must stay where it is, with the same bones, for the whole view.
  const auto [entry, isNew] = boneRows.try_emplace(&model, nextBoneRow);
  if (isNew) {
    ++nextBoneRow;
    Bind(Unit::Bones, boneSheet);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, entry->second, static_cast<GLsizei>(model.boneRows.size()),
                    1, GL_RGBA, GL_FLOAT, model.boneRows.data());
  }
  return entry->second;
}

int MeshPass::Submit(Program& program, const Model& model, const GpuMesh& mesh, bool inside) {
  const Material& look = *model.material;
  if (look.texture) resources.Bind(Unit::Picture, look.texture);
  // Whole turns are dropped, 2.25 becoming 0.25, so that a long running time does not eat up the
  // shader's precision.
  const Vec2 offset = glm::fract(look.textureOffset + look.textureScroll * view->time);
  program.Set("pictureFrame", Vec4(look.textureScale, offset));
  program.Set("wind", look.wind);
  program.Set("model", model.matrix);
  if (!model.boneRows.empty()) program.Set("boneRow", BoneRowOf(model));
  // A mirrored model turns its triangles' winding round, and its cofactors point the normals
  // inwards; the sign below turns them back.
  const bool mirrored = glm::determinant(glm::mat3(model.matrix)) < 0;
  program.Set("turn", TurnOfNormals(model.matrix) * (mirrored ? -1.0F : 1.0F));
  // Ordinary fronts wind clockwise. Mirroring and drawing the inside each swap that, and together
  // they cancel out.
  glFrontFace(mirrored == inside ? GL_CW : GL_CCW);
  Switch(GL_CULL_FACE, inside || !look.twoSided);
  glBindVertexArray(mesh.array);
  // A mesh of a single section is drawn without a test against the frustum.
  return mesh.sections.size() > 1 ? DrawSections(model, mesh) : DrawIndices(0, mesh.indexCount);
}

// Those in sight, the nearest first.
int MeshPass::DrawSections(const Model& model, const GpuMesh& mesh) {
  std::vector<std::pair<float, const GpuMesh::Section*>> seen;
  for (const GpuMesh::Section& section : mesh.sections) {
    const Extent extent = section.extent.Transformed(model.matrix);
    if (frustum.Touches(extent)) seen.emplace_back(Distance(extent.Center(), view->eye), &section);
  }
  // Near sections fill the depth first, which spares the pixels hidden behind them.
  std::ranges::sort(seen);
  int triangles = 0;
  for (const auto& [distance, section] : seen)
    triangles += DrawIndices(section->firstIndex, section->indexCount);
  return triangles;
}

int MeshPass::DrawIndices(int first, int count) {
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, Offset(first * sizeof(uint32_t)));
  if (inSoftware) Pace(count / 3);
  return count / 3;
}

// A software renderer's threads fill no pixel before a flush, and it keeps in memory all that it
// is given until it is filled. Given the frame in parts, they fill one while this thread is still
// placing the triangles of the next, and no more than two parts are held at once.
void MeshPass::Pace(int triangles) {
  // Draws of 9000 and 7000 triangles make 16000, so the second ends a part and the count starts
  // again at 0. The wait is for the part before, not for the one just given.
  trianglesWaiting += triangles;
  if (trianglesWaiting < TrianglesPerFlush) return;
  trianglesWaiting = 0;
  if (partBefore) partBefore->Wait();
  partBefore.emplace();
}

int MeshPass::Draw(const Model& model, const GpuMesh& mesh) {
  const Material& look = *model.material;
  Program& program = Use(ShapeFeatures(model) | SurfaceFeatures(look));
  SetSurface(program, look);
  // Relies on Blend listing the kinds that do not blend up to Cutout.
  SetBlending(look.blend > Blend::Cutout);
  return Submit(program, model, mesh);
}

void MeshPass::DrawOutline(const Model& model, const GpuMesh& mesh) {
  const Material& look = *model.material;
  Program& program = Use(ShapeFeatures(model) | Silhouette | Outline);
  const Vec2 size = view->size;
  // The picture is 2 units high in clip space, so a width of 3 is 3 pixels at a height of 720 and
  // grows with the picture. The first factor makes it as wide across as it is high.
  program.Set("outlineWidth", Vec2(size.y / size.x, 1) * look.outlineWidth * 2.0F / 720.0F);
  program.Set("outlineColor", Vec3(look.outlineColor));
  SetBlending(false);
  Submit(program, model, mesh, true);
}

void MeshPass::DrawShadow(const Model& model, const GpuMesh& mesh) {
  // Leaves blending and depth writing as the caller set them; sections are still culled by the
  // view last begun.
  Submit(Use(ShapeFeatures(model) | Silhouette), model, mesh);
}

}  // namespace fern::gl

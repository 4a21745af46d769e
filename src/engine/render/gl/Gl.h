#pragma once

#include <GLES3/gl3.h>

#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/core/Math.h"

// Thin owners of GL objects. Only the renderer's own sources include this folder.
namespace fern::gl {

template <auto Generate, auto Delete>
class Name {
 public:
  Name() { Generate(1, &name); }
  Name(Name&& other) noexcept : name(std::exchange(other.name, 0)) {}
  ~Name() { Delete(1, &name); }

  operator GLuint() const { return name; }

 private:
  GLuint name = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using Sampler = Name<glGenSamplers, glDeleteSamplers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

// Marks the end of the commands given so far, and hands them over to be carried out.
class Fence {
 public:
  Fence() : sync(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)) { glFlush(); }
  Fence(const Fence&) = delete;
  ~Fence() { glDeleteSync(sync); }

  // Until all before the mark is done.
  void Wait() const { glClientWaitSync(sync, 0, std::numeric_limits<GLuint64>::max()); }

 private:
  GLsync sync;
};

// What each texture unit is for; a shader's samplers are bound by these names.
enum class Unit { Picture, Shadow, Pattern, Grit, Bones, Upload };

// Whether the processor does the drawing.
bool DrawsInSoftware();

void Bind(Unit unit, GLuint texture, GLenum kind = GL_TEXTURE_2D);
// For the texture that was bound last.
void SetFilter(GLenum shrinking, GLenum wrap, GLenum kind = GL_TEXTURE_2D);
void Switch(GLenum capability, bool on);
// Blending is premultiplied throughout, and what is blended writes no depth.
void SetBlending(bool on);
// A place in the bound buffer, as GL wants it.
inline const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }
void Attribute(GLuint location, int count, GLenum type, size_t stride, const void* first);
void Blit(GLuint from, GLuint to, glm::ivec4 source, glm::ivec4 destination, GLbitfield what);

class Program {
 public:
  // Both stages come from one source, told apart by VERTEX; `VARYING` is `out` or `in`.
  explicit Program(const std::string& source);
  Program(const Program&) = delete;
  ~Program() { glDeleteProgram(name); }

  void Use() const { glUseProgram(name); }
  // On the program in use. Names are literals; one that the shader lacks is ignored.
  void Set(const char* uniform, float value) { glUniform1f(Find(uniform), value); }
  void Set(const char* uniform, int value) { glUniform1i(Find(uniform), value); }
  void Set(const char* uniform, Vec2 value) { glUniform2fv(Find(uniform), 1, &value.x); }
  void Set(const char* uniform, Vec3 value) { glUniform3fv(Find(uniform), 1, &value.x); }
  void Set(const char* uniform, Vec4 value) { glUniform4fv(Find(uniform), 1, &value.x); }
  void Set(const char* uniform, const Mat4& value);
  void Set(const char* uniform, std::span<const Vec4> values);

 private:
  GLint Find(const char* uniform);

  GLuint name;
  std::unordered_map<const char*, GLint> locations;
};

// A colour texture to draw into.
struct Target {
  Target(glm::ivec2 size, bool withDepth);

  TextureName color;
  Renderbuffer depth;
  Framebuffer framebuffer;
};

}  // namespace fern::gl

/*
 * Wraps the GL calls that the renderer repeats, and builds programs and drawing targets from them.
 * A program compiles both its stages from one source, links, and then ties its samplers to the
 * fixed texture units, so that later code need only bind to a Unit. Most helpers change GL's
 * global state and leave it so; the order of calls therefore matters to whoever draws next.
 */
#include "engine/render/gl/Gl.h"

#include <stdexcept>

namespace fern::gl {
namespace {

GLuint Attach(GLuint program, GLenum stage, const std::string& source) {
  // GL joins the parts into one text. The version has to come first, so the source must not bring
  // its own.
  const char* parts[] = {"#version 300 es\nprecision highp float;\n",
                         stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n"
                                                   : "#define VARYING in\nout vec4 result;\n",
                         source.c_str()};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, std::size(parts), parts, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char message[1024] = "";
  glGetShaderInfoLog(shader, sizeof message, nullptr, message);
  glAttachShader(program, shader);
  // An attached shader is only marked for deletion here; it goes once the program lets go of it.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(std::string("a shader does not compile: ") + message);
  return shader;
}

}  // namespace

bool DrawsInSoftware() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

void Bind(Unit unit, GLuint texture, GLenum kind) {
  glActiveTexture(GL_TEXTURE0 + static_cast<int>(unit));
  glBindTexture(kind, texture);
}

void SetFilter(GLenum shrinking, GLenum wrap, GLenum kind) {
  glTexParameteri(kind, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(shrinking));
  for (const GLenum direction : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R}) {
    glTexParameteri(kind, direction, static_cast<GLint>(wrap));
  }
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void SetBlending(bool on) {
  Switch(GL_BLEND, on);
  // Colour (0.5, 0, 0) with alpha 0 is added to what is there, while with alpha 1 it replaces it.
  // The depth mask also rules clearing, so depth cannot be cleared while blending is on.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(!on);
}

void Attribute(GLuint location, int count, GLenum type, size_t stride, const void* first) {
  glEnableVertexAttribArray(location);
  // Integer types are normalised: an unsigned byte of 255 reaches the shader as 1.
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                        first);
}

void Blit(GLuint from, GLuint to, glm::ivec4 source, glm::ivec4 destination, GLbitfield what) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  // GL refuses a linear blit as soon as depth or stencil is among what is copied.
  glBlitFramebuffer(source.x, source.y, source.z, source.w, destination.x, destination.y,
                    destination.z, destination.w, what,
                    what == GL_COLOR_BUFFER_BIT ? GL_LINEAR : GL_NEAREST);
}

Program::Program(const std::string& source) : name(glCreateProgram()) {
  const GLuint stages[] = {Attach(name, GL_VERTEX_SHADER, source),
                           Attach(name, GL_FRAGMENT_SHADER, source)};
  glLinkProgram(name);
  // An attached shader keeps its whole syntax tree.
  for (const GLuint shader : stages) glDetachShader(name, shader);
  GLint linked = 0;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  if (!linked) {
    char message[1024] = "";
    glGetProgramInfoLog(name, sizeof message, nullptr, message);
    throw std::runtime_error(std::string("a shader does not link: ") + message);
  }
  // glUniform calls act on the program in use, so this must precede the sampler units. It also
  // stays in use afterwards.
  Use();
  glUniform1i(Find("picture"), static_cast<int>(Unit::Picture));
  glUniform1i(Find("shadowMap"), static_cast<int>(Unit::Shadow));
  glUniform1i(Find("pattern"), static_cast<int>(Unit::Pattern));
  glUniform1i(Find("grit"), static_cast<int>(Unit::Grit));
  glUniform1i(Find("boneSheet"), static_cast<int>(Unit::Bones));
}

void Program::Set(const char* uniform, const Mat4& value) {
  glUniformMatrix4fv(Find(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::Set(const char* uniform, std::span<const Vec4> values) {
  if (!values.empty())
    glUniform4fv(Find(uniform), static_cast<GLsizei>(values.size()), &values[0].x);
}

GLint Program::Find(const char* uniform) {
  // The key is the pointer and not the text, which is why names must be literals: a reused buffer
  // would find the location of an earlier name. A missing uniform is remembered as -1, which GL
  // ignores when it is set.
  const auto [entry, isNew] = locations.try_emplace(uniform);
  if (isNew) entry->second = glGetUniformLocation(name, uniform);
  return entry->second;
}

Target::Target(glm::ivec2 size, bool withDepth) {
  Bind(Unit::Picture, color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  SetFilter(GL_LINEAR, GL_CLAMP_TO_EDGE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
  if (withDepth) {
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  }
  // The new storage holds undefined pixels until this clear, which needs the framebuffer bound
  // above. That binding remains after the constructor.
  glClearBufferfv(GL_COLOR, 0, &colors::Clear.x);
}

}  // namespace fern::gl

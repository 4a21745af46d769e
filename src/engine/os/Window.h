#pragma once

#include <string>

#include "engine/core/Math.h"

struct SDL_Window;
union SDL_Event;

namespace fern {

struct WindowOptions {
  std::string title;
  glm::ivec2 size{1280, 720};
  bool fullscreen = false;
  // A context to draw into with no display at all.
  bool offscreen = false;
};

// The window and its OpenGL ES 3 context. Throws, with a message for the player, without either.
class Window {
 public:
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // In pixels.
  glm::ivec2 Size() const;
  // Hands the running engine what has happened, and follows its wishes for mouse and keyboard.
  void PollEvents();
  void Present();
  // Waits until all that was drawn is in the picture.
  void Finish();

  static void OpenLink(const std::string& url);
  static void CopyText(const std::string& text);

 private:
  void Open(const WindowOptions& options, int samples);
  void Close();
  Vec2 ToPixels(int x, int y) const;
  void Handle(const SDL_Event& event);

  SDL_Window* window = nullptr;
  void* context = nullptr;
};

}  // namespace fern

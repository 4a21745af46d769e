/*
 * Opens an SDL window with an OpenGL ES 3 context and takes both down again. The constructor
 * starts video, opens a plain window first, and opens it anew with four samples if a graphics card
 * does the drawing. Open begins with Close, so each try starts from nothing, and a null `context`
 * is the sign that a try failed.
 */
#include "engine/os/Window.h"

#include <SDL.h>

#include <stdexcept>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/gl/Gl.h"

namespace fern {
namespace {

void StartVideo(bool offscreen) {
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // The engine makes a touch of the mouse itself.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // A playtest must stay killable by the usual signals.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // Without a display SDL falls back on drivers that show nothing.
  const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
  // An offscreen run accepts whichever driver started; a normal one refuses the two that show
  // nothing.
  if (started && (offscreen || (driver != "offscreen" && driver != "dummy"))) return;
  throw std::runtime_error("there is no display to open a window on");
}

}  // namespace

Window::Window(const WindowOptions& options) {
  StartVideo(options.offscreen);
  Open(options, 0);
  // Multisampling is nearly free on a graphics card, and costs the software renderer a third.
  if (context && !options.offscreen && !gl::DrawsInSoftware()) {
    Open(options, 4);
    // The failed try has already closed the plain window, so that one has to be made again.
    if (!context) Open(options, 0);
  }
  if (!context) {
    // Copied before Close, whose SDL calls may change the error. Close is called here because a
    // constructor that throws gets no destructor call.
    const std::string reason = SDL_GetError();
    Close();
    throw std::runtime_error("OpenGL ES 3 is not available: " + reason);
  }
  // 0 swaps at once, 1 waits for the display's refresh.
  SDL_GL_SetSwapInterval(options.offscreen || gl::DrawsInSoftware() ? 0 : 1);
  SDL_SetWindowMinimumSize(window, 480, 270);
  SDL_StopTextInput();
}

Window::~Window() {
  Close();
  SDL_Quit();
}

void Window::Open(const WindowOptions& options, int samples) {
  Close();
  // SDL reads these attributes when it creates the window and the context, so they come first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            options.size.x, options.size.y, flags);
  if (window) context = SDL_GL_CreateContext(window);
}

void Window::Close() {
  // The context goes before its window. Both are null afterwards, which makes a second Close
  // harmless.
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  context = window = nullptr;
}

glm::ivec2 Window::Size() const {
  glm::ivec2 size;
  // On a dense display this is more than the window's own size: 1280 points across at a scale of 2
  // give 2560 pixels.
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  return size;
}

void Window::Present() { SDL_GL_SwapWindow(window); }

void Window::Finish() { glFinish(); }

void Window::OpenLink(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

void Window::CopyText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

}  // namespace fern

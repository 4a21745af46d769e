#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Current.h"

namespace fern {

// The machine around the game. Whoever runs the engine keeps it up to date and fills in the calls.
class Os : public Current<Os> {
 public:
  bool online = true;
  bool quitRequested = false;
  std::function<void(const std::string& url)> openLink;
  std::function<void(const std::string& text)> copyText;
  // What the player still has to be told, oldest first.
  std::deque<std::string> notices;
};

namespace os {

inline bool IsReachable() { return Os::Get().online; }
inline void Quit() { Os::Get().quitRequested = true; }
// Shows the player a short message over whatever is on screen.
void Notify(std::string message);

// Addresses may come from outside, so only web and store links are opened.
bool CanOpenLink(std::string_view url);
void OpenLink(const std::string& url);
// A desktop has no share sheet: the text goes to the clipboard, and the player is told so.
void Share(std::string_view subject, std::string_view text);

}  // namespace os
}  // namespace fern

/*
 * Hands notices, links and shared text to the current Os, and skips a callback that is not set.
 */
#include "engine/os/Os.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace fern::os {

void Notify(std::string message) { Os::Get().notices.push_back(std::move(message)); }

bool CanOpenLink(std::string_view url) {
  constexpr std::string_view Schemes[] = {"https://", "http://", "market://"};
  const auto hasScheme = [&](std::string_view scheme) {
    return url.starts_with(scheme) && url.size() > scheme.size();
  };
  // Unsigned, or else the bytes of UTF-8 letters could be negative and count as control
  // characters.
  const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7F; };
  return std::ranges::any_of(Schemes, hasScheme) && std::ranges::none_of(url, isBlankOrControl);
}

void OpenLink(const std::string& url) {
  if (url.empty()) return;
  if (!CanOpenLink(url)) return log::Warning("Refused a link that is no web or store address");
  if (const auto& open = Os::Get().openLink) open(url);
}

void Share(std::string_view subject, std::string_view text) {
  if (const auto& copy = Os::Get().copyText) copy(fmt::format("{}\n{}", subject, text));
  Notify("Copied to the clipboard. Paste it to a friend!");
}

}  // namespace fern::os

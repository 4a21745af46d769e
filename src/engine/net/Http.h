#pragma once

#include <map>
#include <optional>
#include <stop_token>
#include <string>

namespace fern::http {

struct Request {
  // Only http and https, also after a redirect.
  std::string url;
  // With a body the request is a POST.
  std::optional<std::string> body;
  std::map<std::string, std::string> headers;
  size_t maxBytes = 64 << 10;
  float timeoutSeconds = 10;
};

struct Reply {
  // 0 when no server answered.
  long status = 0;
  std::string body;
  // Empty only for a whole reply with a status of 2xx.
  std::string error;
};

// Blocks, so it belongs on a WorkerThread; a stop request ends it at once.
Reply Perform(const Request& request, std::stop_token stop);

}  // namespace fern::http

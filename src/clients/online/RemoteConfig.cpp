/*
 * Fetches configuration on a worker thread and holds it back until Activate copies `fetched` to
 * `active`. The mutex guards the sets of values that the worker shares with callers. With an
 * address set, SetDefaults has to come before Fetch, because Parse keeps only keys that have a
 * default.
 */
#include "clients/online/RemoteConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/net/Http.h"

namespace fern {
namespace {

constexpr long TooManyRequests = 429;

}  // namespace

// The built-in service needs nothing that could be missing.
void RemoteConfig::CheckDependencies(std::function<void(std::string)> done) {
  thread.Run([done = std::move(done)] { done(""); });
}

void RemoteConfig::SetDefaults(Values values) {
  const std::scoped_lock lock(mutex);
  defaults = std::move(values);
}

void RemoteConfig::Fetch(std::function<void(FetchInfo)> done) {
  thread.Run([this, done = std::move(done)] {
    const FetchInfo info = Download();
    if (!thread.StopToken().stop_requested()) done(info);
  });
}

void RemoteConfig::Activate() {
  const std::scoped_lock lock(mutex);
  active = fetched;
}

RemoteConfig::FetchInfo RemoteConfig::Download() try {
  // Without an address these are the result; a downloaded reply replaces them entirely.
  Values values = local;
  if (!address.empty()) {
    const http::Reply reply =
        http::Perform({.url = address, .timeoutSeconds = timeoutSeconds}, thread.StopToken());
    // Leaves before `fetched` is touched, as errors do, so Activate still finds the last good
    // values.
    if (reply.status == TooManyRequests) return {Status::Throttled, "the next time online"};
    if (!reply.error.empty()) throw std::runtime_error(reply.error);
    values = Parse(reply.body);
  }
  const std::scoped_lock lock(mutex);
  fetched = std::move(values);
  return {Status::Success};
} catch (const std::exception& error) {
  log::Warning("Remote configuration: {}", error.what());
  return {Status::Error};
}

RemoteConfig::Values RemoteConfig::Parse(const std::string& text) const {
  const nlohmann::json reply = nlohmann::json::parse(text);
  if (!reply.is_object()) throw std::runtime_error("the reply is no JSON object");
  const std::scoped_lock lock(mutex);
  Values values;
  for (auto [key, value] : defaults) {
    const auto found = reply.find(key);
    if (found == reply.end()) continue;
    // The copied default decides which type the JSON is read as. A value that does not convert
    // throws, which fails the whole fetch.
    std::visit([&](auto& typed) { found->get_to(typed); }, value);
    values[key] = value;
  }
  return values;
}

}  // namespace fern

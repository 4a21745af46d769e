/*
 * Reads a TOML file into a Settings by walking it alongside a tree of readers. A Reader is a
 * closure that checks one node and stores its value; Table builds one from a map of named readers,
 * so nested tables become nested calls. A bad node throws BadSetting, which ReadSettings turns,
 * like a parse error, into a runtime_error with file and line. Settings that the file leaves out
 * keep their defaults.
 */
#include "app/SettingsFile.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <algorithm>
#include <functional>

#include "game/services/online/RemoteKeys.h"

namespace fern {
namespace {

// Carries the line but not the file, which only ReadSettings knows. It does not derive from
// std::exception, so it has to be caught there.
struct BadSetting {
  toml::source_index line;
  std::string reason;
};

// Stores one setting's value, or throws.
using Reader = std::function<void(const toml::node& value, std::string_view name)>;
using Readers = std::map<std::string_view, Reader>;

[[noreturn]] void Reject(const toml::node& value, std::string_view name, std::string_view reason) {
  throw BadSetting{value.source().begin.line, fmt::format("\"{}\" {}", name, reason)};
}

// The reader holds a reference, so the field must outlive it. value_exact converts nothing:
// `test_mode = 1` is refused, not read as true.
template <class T>
Reader Into(T& field) {
  return [&field](const toml::node& value, std::string_view name) {
    const std::optional<T> read = value.value_exact<T>();
    if (!read)
      Reject(value, name, std::is_same_v<T, bool> ? "must be true or false" : "must be text");
    field = *read;
  };
}

// The words are in the order of the enumeration.
template <class Enum>
Reader OneOf(Enum& field, std::array<std::string_view, 3> words) {
  return [&field, words](const toml::node& value, std::string_view name) {
    // A node that is not a string gives an empty view, which matches none of the words, so it is
    // refused just like a misspelt word.
    const auto found = std::ranges::find(words, value.value_or(std::string_view()));
    if (found == words.end()) {
      Reject(value, name,
             fmt::format(R"(must be "{}", "{}" or "{}")", words[0], words[1], words[2]));
    }
    // The position becomes the enumerator, so the enumeration has to count up from 0: "offline" is
    // third in its list and is stored as 2.
    field = static_cast<Enum>(found - words.begin());
  };
}

// Walks the keys of the file, not the readers, so a missing key is accepted and an unknown one is
// refused.
Reader Table(Readers readers) {
  return [readers = std::move(readers)](const toml::node& table, std::string_view name) {
    if (!table.is_table()) Reject(table, name, "must be a table");
    for (const auto& [key, value] : *table.as_table()) {
      const auto reader = readers.find(key.str());
      if (reader == readers.end()) Reject(value, key.str(), "is not a setting");
      reader->second(value, key.str());
    }
  };
}

// The keys are what players write in the file. Renaming one makes existing files fail with "is not
// a setting".
Reader AdsTable(AdSettings& ads) {
  return Table({
      {"adaptive_banner", Into(ads.admobAdaptiveBannerId)},
      {"smart_banner", Into(ads.admobSmartBannerId)},
      {"normal_banner", Into(ads.admobNormalBannerId)},
      {"medium_rectangle", Into(ads.admobMediumRectBannerId)},
      {"app_open", Into(ads.admobAppOpenId)},
      {"interstitial", Into(ads.admobInterstitialId)},
      {"interstitial_high", Into(ads.admobInterstitialIdHigh)},
      {"interstitial_medium", Into(ads.admobInterstitialIdMedium)},
      {"interstitial_low", Into(ads.admobInterstitialIdLow)},
      {"start_up", Into(ads.admobInterstitialOneTimeShowId)},
      {"start_up_high", Into(ads.admobInterstitialOneTimeShowIdHigh)},
      {"start_up_medium", Into(ads.admobInterstitialOneTimeShowIdMedium)},
      {"start_up_low", Into(ads.admobInterstitialOneTimeShowIdLow)},
      {"rewarded", Into(ads.admobRewardedVideoId)},
      {"rewarded_interstitial", Into(ads.admobRewardedInterstitialId)},
      {"second_game", Into(ads.HalvixAdId)},
      {"second_interstitial", Into(ads.halvixInterstitialId)},
      {"second_rewarded", Into(ads.halvixRewardedId)},
      {"banner_type", OneOf(ads.selectedBannerType, {"adaptive", "smart", "normal"})},
      {"use_medium_rectangle", Into(ads.useMediumRectBanner)},
      {"use_app_open", Into(ads.useAppOpenAd)},
      {"test_mode", Into(ads.testMode)},
  });
}

Reader AddressesTable(Addresses& addresses) {
  return Table({
      {"remote_config", Into(addresses.remoteConfig)},
      {"time_server", Into(addresses.timeServer)},
      {"store_page", Into(addresses.storePage)},
      {"developer_page", Into(addresses.developerPage)},
      {"cross_game_page", Into(addresses.crossGamePage)},
      {"vorsk_page", Into(addresses.vorskPage)},
      {"pellwick_page", Into(addresses.pellwickPage)},
      {"tamblor_page", Into(addresses.tamblorPage)},
  });
}

// Takes its keys from RemoteFlags and RemoteTexts, so an entry added to either is accepted in the
// file at once. A key that the file leaves out gets no entry in `remote`.
Reader RemoteTable(Settings& into) {
  Readers readers;
  // The type of `blank` picks the check: false demands a boolean, an empty string demands text.
  const auto add = [&](std::string_view key, auto blank) {
    // Mutable because Into writes to the lambda's own copy of `blank`, which is then stored under
    // the key.
    readers[key] = [&into, blank](const toml::node& value, std::string_view name) mutable {
      Into(blank)(value, name);
      into.remote[std::string(name)] = blank;
    };
  };
  for (const RemoteFlag& flag : RemoteFlags) add(flag.key, false);
  for (const RemoteText& text : RemoteTexts) add(text.key, std::string());
  return Table(readers);
}

}  // namespace

Settings ReadSettings(const std::filesystem::path& file) {
  const auto fail = [&](toml::source_index line, std::string_view reason) {
    return std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, reason));
  };
  // Tested first so that a missing file, or a folder, gets a message of its own without a line
  // number.
  if (!std::filesystem::is_regular_file(file)) {
    throw std::runtime_error(fmt::format("{}: no such settings file", file.string()));
  }
  // The readers below point into this object, so it must exist before them. If one throws, the
  // half-filled object is dropped and the caller's settings stay as they were.
  Settings read;
  const Reader root = Table({{"network", OneOf(read.network, {"auto", "online", "offline"})},
                             {"ads", AdsTable(read.ads)},
                             {"addresses", AddressesTable(read.addresses)},
                             {"remote", RemoteTable(read)}});
  try {
    root(toml::parse_file(file.string()), "");
  } catch (const toml::parse_error& error) {
    throw fail(error.source().begin.line, error.description());
  } catch (const BadSetting& bad) {
    throw fail(bad.line, bad.reason);
  }
  return read;
}

}  // namespace fern

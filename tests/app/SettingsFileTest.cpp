/*
 * Checks ReadSettings on small files in a temporary folder: the keys that a file names change,
 * others keep their defaults, and a mistake throws an error that tells the place.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/SettingsFile.h"
#include "engine/os/TempFolder.h"

namespace fern {
namespace {

Settings Read(const TempFolder& folder, const char* text) {
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before it is read back.
  std::ofstream(folder.path / "settings.toml") << text;
  return ReadSettings(folder.path / "settings.toml");
}

TEST(SettingsFile, ChangesWhatItNamesAndNothingElse) {
  const Settings read = Read({}, R"(network = "offline"
                                    ads.rewarded = ""
                                    addresses.store_page = "https://a.example"
                                    remote.NextToMenu = false)");
  EXPECT_EQ(read.network, Settings::Network::Offline);
  EXPECT_EQ(read.ads.admobRewardedVideoId, "");
  EXPECT_EQ(read.ads.admobInterstitialId, AdSettings().admobInterstitialId);
  EXPECT_EQ(read.addresses.storePage, "https://a.example");
  EXPECT_EQ(read.remote, (decltype(read.remote){{"NextToMenu", false}}));
}

TEST(SettingsFile, AMistakeIsToldWithFileAndLine) {
  for (const char* text : {"\nnetwork = ", "\nnetwork = 'sometimes'", "\nnetwerk = 'auto'",
                           "\nads = 3", "[remote]\nNextToMenu = 'yes'", "[remote]\nADUrl = true"}) {
    try {
      Read({}, text);
      ADD_FAILURE() << "accepted: " << text;
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find("settings.toml:2: "), std::string::npos)
          << error.what();
    }
  }
}

}  // namespace
}  // namespace fern

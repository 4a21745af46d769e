#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace fern {

enum class BannerType { AdaptiveBanner, SmartBanner, NormalBanner };

// The ad identifiers default to house values, so that rewards work out of the box.
struct AdSettings {
  std::string admobAdaptiveBannerId = "house/adaptive-banner";
  std::string admobSmartBannerId = "house/smart-banner";
  std::string admobNormalBannerId = "house/banner";
  std::string admobMediumRectBannerId = "house/medium-rectangle";
  std::string admobAppOpenId = "house/app-open";
  std::string admobInterstitialId = "house/interstitial";
  std::string admobInterstitialIdHigh = "house/interstitial-high";
  std::string admobInterstitialIdMedium = "house/interstitial-medium";
  std::string admobInterstitialIdLow = "house/interstitial-low";
  std::string admobInterstitialOneTimeShowId = "house/start-up";
  std::string admobInterstitialOneTimeShowIdHigh = "house/start-up-high";
  std::string admobInterstitialOneTimeShowIdMedium = "house/start-up-medium";
  std::string admobInterstitialOneTimeShowIdLow = "house/start-up-low";
  std::string admobRewardedVideoId = "house/rewarded";
  std::string admobRewardedInterstitialId = "house/rewarded-interstitial";
  std::string HalvixAdId = "house";
  std::string halvixInterstitialId = "Android_Interstitial";
  std::string halvixRewardedId = "Android_Rewarded";
  BannerType selectedBannerType = BannerType::AdaptiveBanner;
  bool useMediumRectBanner = true;
  bool useAppOpenAd = true;
  bool testMode = false;
};

// An empty address makes no request, and its link is not shown.
struct Addresses {
  std::string remoteConfig;
  // The host alone, as in "https://example.org".
  std::string timeServer;
  std::string storePage;
  std::string developerPage;
  // The maker's other titles.
  std::string crossGamePage;
  std::string vorskPage;
  std::string pellwickPage;
  std::string tamblorPage;
};

// What the settings file can change. Filled in before the engine starts.
struct Settings {
  enum class Network { Auto, Online, Offline };

  Network network = Network::Auto;
  AdSettings ads;
  Addresses addresses;
  // By remote key. They stand in for the server when there is no address.
  std::map<std::string, std::variant<bool, std::string>> remote;
  // For analytics events and crash reports; empty writes none.
  std::filesystem::path logFolder;
};

inline Settings settings;

}  // namespace fern

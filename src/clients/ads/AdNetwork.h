#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace fern {

enum class AdPosition { Top, TopLeft };
enum class BannerSize { Standard, Smart, Adaptive, MediumRectangle };
enum class AdFormat { Interstitial, Rewarded, AppOpen };
enum class AppState { Background, Foreground };

// Visible once loaded, unless it has been hidden.
class BannerView {
 public:
  virtual ~BannerView() = default;

  // The error is empty on success.
  virtual void Load(std::function<void(std::string error)> done) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetPosition(AdPosition position) = 0;
  virtual void Destroy() = 0;
};

enum class AdEvent { Opened, Impression, Clicked, EarnedReward, Closed, FailedToOpen };

// Can be shown once.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  virtual bool CanShow() const = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;
  virtual std::string ResponseInfo() const = 0;

  // The error comes with FailedToOpen.
  std::function<void(AdEvent event, std::string error)> onEvent;
};

// The first ad network. It is called on the main thread, and calls back on a thread of its own.
class AdNetwork : public Component {
 public:
  using Loaded = std::function<void(std::shared_ptr<FullScreenAd> ad, std::string error)>;

  struct TestUnits {
    std::string banner, appOpen, interstitial, rewarded, rewardedInterstitial;
  };

  virtual void Initialize(std::function<void()> done) = 0;
  virtual TestUnits PublishedTestUnits() const = 0;
  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unit, BannerSize size,
                                                   AdPosition position) = 0;
  virtual void Load(AdFormat format, const std::string& unit, Loaded done) = 0;

  std::function<void(AppState)> onAppStateChanged;
};

}  // namespace fern

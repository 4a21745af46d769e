#pragma once

#include "clients/ads/HouseScreens.h"
#include "engine/os/Threads.h"

namespace fern {

// The built-in first network: the game's own ads, with no account and no server.
class HouseAdNetwork : public AdNetwork {
 public:
  Ref<HouseScreens> screens;

  void Initialize(std::function<void()> done) override { thread.Run(std::move(done)); }
  TestUnits PublishedTestUnits() const override;
  std::shared_ptr<BannerView> CreateBanner(const std::string& unit, BannerSize size,
                                           AdPosition position) override;
  void Load(AdFormat format, const std::string& unit, Loaded done) override;

 private:
  class Banner;
  class Ad;

  void OnFrame() override;
  // Coming back to an ad that is still open is no new start of the app.
  void OnHeldFrame() override;

  bool focused = true;
  WorkerThread thread;
};

}  // namespace fern

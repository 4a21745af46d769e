/*
 * Plays the part of an ad network with the game's own banners and screens. Requests are decided at
 * once on the calling thread, but their results go out through the WorkerThread, as AdNetwork
 * promises its callers. Full-screen ads share one HouseScreens, which shows one at a time. Once a
 * frame, changes of input focus are turned into app state callbacks.
 */
#include "clients/ads/HouseAdNetwork.h"

#include "engine/input/Input.h"
#include "engine/os/Os.h"
#include "engine/ui/Rectangle.h"

namespace fern {
namespace {

constexpr float EdgeMargin = 8;

// An empty result means that the load succeeds.
std::string LoadError(const std::string& unit) {
  if (unit.empty()) return "no ad unit";
  return os::IsReachable() ? "" : "no network";
}

}  // namespace

// The view is active only while the banner is both wanted and loaded. The two flags change
// independently, so a SetVisible that comes before Load still counts once the load succeeds.
class HouseAdNetwork::Banner : public BannerView {
 public:
  Banner(HouseAdNetwork& network, std::string unit, const Template& look)
      : network(network), unit(std::move(unit)), view(Spawn(look, network.object)) {
    view->SetActive(false);
  }

  void Load(std::function<void(std::string)> done) override {
    const std::string error = LoadError(unit);
    // Or-ed in, so a failed reload does not take down a banner that loaded earlier.
    loaded |= error.empty();
    SetVisible(visible);
    network->thread.Run([done, error] { done(error); });
  }

  void SetVisible(bool wanted) override {
    visible = wanted;
    view->SetActive(visible && loaded);
  }

  void SetPosition(AdPosition position) override {
    Rectangle& frame = ui::RectOf(view->FindDescendant("Frame"));
    const bool left = position == AdPosition::TopLeft;
    // Only the corner gets a side margin: the offset is {8, -8} for TopLeft and {0, -8} for Top.
    frame.SetPlacement(ui::At(left ? ui::TopLeft : ui::Top, {left ? EdgeMargin : 0, -EdgeMargin},
                              frame.SizeDelta()));
  }

  void Destroy() override { fern::Destroy(view); }

 private:
  Ref<HouseAdNetwork> network;
  std::string unit;
  Ref<Object> view;
  bool loaded = false;
  bool visible = true;
};

// Both Show and Destroy set `spent`, so an ad opens at most one screen. Destroy does not close a
// screen that is already open.
class HouseAdNetwork::Ad : public FullScreenAd {
 public:
  Ad(HouseAdNetwork& network, AdFormat format, std::string unit)
      : network(network), format(format), unit(std::move(unit)) {}

  bool CanShow() const override { return !spent; }
  void Destroy() override { spent = true; }
  std::string ResponseInfo() const override { return unit; }

  void Show() override {
    // By value: the screen may outlive this ad.
    const auto send = [network = network, handler = onEvent](AdEvent event,
                                                             const char* error = "") {
      if (handler) network->thread.Run([=] { handler(event, error); });
    };
    // A rewarded ad watched to the end sends EarnedReward and then Closed; one closed early sends
    // just Closed.
    const auto closed = [send, pays = format == AdFormat::Rewarded](bool watched) {
      if (pays && watched) send(AdEvent::EarnedReward);
      send(AdEvent::Closed);
    };
    HouseScreens& screens = *network->screens;
    // The exchange comes first, so an ad is used up even when another screen keeps it from
    // opening, and a second Show never reaches the screens.
    if (std::exchange(spent, true) || !screens.Open(screens.For(format), closed)) {
      return send(AdEvent::FailedToOpen, "an ad is already showing");
    }
    send(AdEvent::Opened);
    send(AdEvent::Impression);
  }

 private:
  Ref<HouseAdNetwork> network;
  AdFormat format;
  std::string unit;
  bool spent = false;
};

AdNetwork::TestUnits HouseAdNetwork::PublishedTestUnits() const {
  return {"test/banner", "test/app-open", "test/interstitial", "test/rewarded",
          "test/rewarded-interstitial"};
}

// The three banner sizes all come out at 320 by 50.
std::shared_ptr<BannerView> HouseAdNetwork::CreateBanner(const std::string& unit, BannerSize size,
                                                         AdPosition position) {
  const bool large = size == BannerSize::MediumRectangle;
  auto banner =
      std::make_shared<Banner>(*this, unit, large ? screens->mediumRectangle : screens->banner);
  banner->SetPosition(position);
  return banner;
}

void HouseAdNetwork::Load(AdFormat format, const std::string& unit, Loaded done) {
  const std::string error = LoadError(unit);
  // The callback gets either an ad and an empty error, or null and a reason.
  const auto ad = error.empty() ? std::make_shared<Ad>(*this, format, unit) : nullptr;
  thread.Run([done = std::move(done), ad, error] { done(ad, error); });
}

void HouseAdNetwork::OnFrame() {
  // The exchange records the new focus and yields the old one, so a callback goes out only on a
  // change. The focus is recorded even while no callback is set.
  if (std::exchange(focused, input::HasFocus()) == input::HasFocus() || !onAppStateChanged) return;
  thread.Run(std::bind(onAppStateChanged, focused ? AppState::Foreground : AppState::Background));
}

void HouseAdNetwork::OnHeldFrame() { focused = input::HasFocus(); }

}  // namespace fern

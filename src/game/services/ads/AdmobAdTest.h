#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Component.h"

namespace fern {

class Image;
class Text;

// A developer's screen of ad buttons over three scenes, to which no screen of the game leads.
class AdmobAdTest : public Component {
 public:
  static constexpr std::array<std::string_view, 3> Scenes{"SampleScene", "SampleSceneNext1",
                                                          "SampleSceneNext2"};

  AdmobAdTest();

  // In pixels.
  float buttonWidth;
  float buttonHeight = 60;
  float topMargin = 30;

  void LoadNextScene();

 private:
  void OnCreate() override;
  void OnFrame() override;
};

// Logs the notifications of the test screen's ad agent.
class AdmobAdListener : public Component {
 public:
  bool debug = true;

  void OnReceiveAd() const { Fired("OnReceiveAd"); }
  void OnFailedToReceiveAd(std::string_view err) const { Failed("OnFailedToReceiveAd", err); }
  void OnPresentScreen() const { Fired("OnPresentScreen"); }
  void OnDismissScreen() const { Fired("OnDismissScreen"); }
  void OnLeaveApplication() const { Fired("OnLeaveApplication"); }
  void OnReceiveAdInterstitial() const { Fired("OnReceiveAdInterstitial"); }
  void OnFailedToReceiveAdInterstitial(std::string_view err) const {
    Failed("OnFailedToReceiveAdInterstitial", err);
  }
  void OnPresentScreenInterstitial() const { Fired("OnPresentScreenInterstitial"); }
  void OnDismissScreenInterstitial() const { Fired("OnDismissScreenInterstitial"); }
  void OnLeaveApplicationInterstitial() const { Fired("OnLeaveApplicationInterstitial"); }
  void OnAdShown() const { Fired("OnAdShown"); }
  void OnAdHidden() const { Fired("OnAdHidden"); }

 private:
  void Fired(std::string_view notification) const;
  void Failed(std::string_view notification, std::string_view err) const;
};

// The place of a native ad, which neither network offers.
class NativeAdManager : public Component {
 public:
  Ref<Object> nativeAreaParent, adAreaObj;
  Ref<Image> iconImage;
  Ref<Text> headlineText, callToActionText;

  void ShowNativeAd() {}
};

}  // namespace fern

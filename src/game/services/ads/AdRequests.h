#pragma once

// How the screens ask for ads: the choice of a network, and the two arrangements of the banners.
namespace fern::ads {

enum class Order { AdmobFirst, HalvixFirst };

// The play scenes' order, set by the remote flag `HalvixPriority`. The menu's is AdmobFirst.
Order RemoteOrder();

// From the first network in the order that has one loaded.
void ShowInterstitial(Order order);

enum class VideoResult { Shown, Offline, NoneLoaded };
VideoResult ShowRewarded(Order order);

// The banner at the top left and no medium rectangle, while a level runs.
void ShowPlayBanner();
// The medium rectangle in place of the banner, beside a panel.
void ShowPanelRectangle();

}  // namespace fern::ads

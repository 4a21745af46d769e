/*
 * Pays out finished reward videos and keeps the clock of the ad-free day. A scene registers payers
 * by reward type, a button sets the current type on AdsManager, and HandleUserEarnedReward joins
 * the two when a video ends. The day's start is saved in the store as six separate numbers, which
 * CompareDate reads back to decide whether ads stay off.
 */
#include "game/services/ads/Rewards.h"

#include <chrono>
#include <ctime>
#include <map>
#include <optional>

#include "engine/scene/Scene.h"
#include "engine/store/Store.h"
#include "game/services/ads/AdsManager.h"
#include "game/shared/Keys.h"

namespace fern {
namespace {

constexpr int AdFreeVideos = 5;
constexpr int64_t AdFreeSeconds = 24 * 60 * 60;

struct Payer {
  Ref<Component> owner;
  std::function<void()> pay;
};
// Holds one payer for each type, so a later SetPayer for the same type replaces the earlier one.
std::map<RewardAdType, Payer> payers;

// Year, month, day, hour, minute and second on the local clock.
using LocalTime = std::array<int, 6>;
constexpr std::string_view TimeKeys[] = {keys::Year, keys::Month, keys::Day,
                                         keys::Hour, keys::Min,   keys::Sec};

LocalTime LocalNow() {
  const std::time_t now = time::Calendar();
  std::tm t{};
  localtime_r(&now, &t);
  // A leap second can give 60, which ToSeconds would refuse, so the second is held at 59.
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, std::min(t.tm_sec, 59)};
}

void StoreTime(const LocalTime& at) {
  for (size_t i = 0; i < at.size(); ++i) store::SetInt(TimeKeys[i], at[i]);
}

LocalTime StoredTime() {
  LocalTime at{};
  for (size_t i = 0; i < at.size(); ++i) at[i] = store::GetInt(TimeKeys[i]);
  return at;
}

// Nothing for a time that no calendar has.
std::optional<int64_t> ToSeconds(const LocalTime& at) {
  // The ranges are checked before the chrono types are built, because those hold narrow values and
  // a stray stored integer might not survive the conversion. A date such as 30 February passes
  // this check and is caught by ok() below.
  constexpr LocalTime Lowest{1, 1, 1, 0, 0, 0};
  constexpr LocalTime Highest{9999, 12, 31, 23, 59, 59};
  for (size_t i = 0; i < at.size(); ++i) {
    if (at[i] < Lowest[i] || at[i] > Highest[i]) return {};
  }
  const std::chrono::year_month_day date = std::chrono::year(at[0]) / at[1] / at[2];
  if (!date.ok()) return {};
  const int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
  // 1970-01-02 01:00:00 is day 1, so ((1 * 24 + 1) * 60 + 0) * 60 + 0 = 90000.
  return ((days * 24 + at[3]) * 60 + at[4]) * 60 + at[5];
}

std::string ToText(const LocalTime& at) {
  return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", at[0], at[1], at[2], at[3], at[4], at[5]);
}

}  // namespace

void SetRewardType::SetCurrentRewardAdType() {
  AdsManager::Instance->currentRewardAdType = currentRewardAdType;
}

void rewards::SetPayer(RewardAdType type, Component& payer, std::function<void()> pay) {
  payers[type] = {payer, std::move(pay)};
}

void AdsManager::HandleUserEarnedReward() {
  // The copy keeps the callback alive even if paying registers another payer for this type. A type
  // that was never registered yields an empty entry, which pays nothing.
  const Payer payer = payers[currentRewardAdType];
  if (payer.owner) Guarded(payer.pay, payer.owner.Get());
}

rewards::AdFreeStep rewards::CountAdFreeVideo() {
  const int watched = store::GetInt(keys::WatchAds);
  if (watched >= AdFreeVideos) return AdFreeStep::Ignored;
  if (watched < AdFreeVideos - 1) {
    store::SetInt(keys::WatchAds, watched + 1);
    return AdFreeStep::Counted;
  }
  AdsManager::Instance->SaveDate();
  AdsManager::Instance->HideBanner();
  AdsManager::isAdsRemovedByReward = true;
  log::Debug("Ads Are Removed For 24 Hours");
  return AdFreeStep::Started;
}

std::string rewards::AdFreeProgress() {
  return fmt::format("{}/{}", store::GetInt(keys::WatchAds), AdFreeVideos);
}

void AdsManager::SaveDate() { StoreTime(LocalNow()); }

void AdsManager::CompareDate() {
  // Year 0 is what StoreTime({}) leaves behind, so it means that no ad-free day is running.
  if (store::GetInt(keys::Year) == 0) return;
  const LocalTime began = StoredTime();
  const LocalTime now = LocalNow();
  const std::optional<int64_t> start = ToSeconds(began);
  // A stored time that no calendar has counts as a full day passed, so the reward ends instead of
  // lasting for ever. From 10:00:00 to 09:59:59 the next day is 86399 s, which keeps ads off; one
  // second more brings them back.
  const int64_t passed = start ? ToSeconds(now).value_or(0) - *start : AdFreeSeconds;
  log::Debug("prev date : {}", ToText(began));
  log::Debug("current date : {}", ToText(now));
  log::Debug("Difference: {} s", passed);
  isAdsRemovedByReward = passed < AdFreeSeconds;
  if (isAdsRemovedByReward) return log::Debug("Keep Ads Off");
  store::SetInt(keys::WatchAds, 0);
  StoreTime({});
  log::Debug("Re-enable ADS");
}

}  // namespace fern

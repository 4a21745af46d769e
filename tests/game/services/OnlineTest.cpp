/*
 * Runs the online services on a stage against a loopback server that gives every request the one
 * reply last set through Serve. A test fills in the settings, starts the stage and then polls with
 * Until, which draws frames so that work done on other threads can reach the main one. The
 * server's handler and the test share the reply and the last request under a mutex, and the
 * request count is atomic. The crash report test does without the fixture, because its stage has
 * to die in a child process.
 */
#include <csignal>
#include <fstream>

#include "clients/ads/HouseScreens.h"
#include "clients/online/Analytics.h"
#include "clients/online/RemoteConfig.h"
#include "content/scenes/Services.h"
#include "engine/os/Os.h"
#include "engine/os/TempFolder.h"
#include "engine/render/Pictures.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/Rewards.h"
#include "game/services/online/FirebaseHandler.h"
#include "game/services/online/FirebaseManager.h"
#include "game/services/online/GetImageFromURL.h"
#include "game/services/online/ServerTime.h"
#include "support/LoopbackServer.h"
#include "support/Stage.h"

namespace fern {
namespace {

// Gives an empty string for a file that can't be opened, so a test can poll for a file before it
// exists.
std::string Contents(const std::filesystem::path& file) {
  return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
}

// The services on their real threads, against a server whose one answer the test sets.
class Online : public testing::Test {
 protected:
  Online() {
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
      // The lock ends before Hang, as a request left hanging would otherwise block the next Serve.
      // The count goes up only after the request is stored, so a test that sees it rise finds
      // `last` filled.
      std::unique_lock lock(mutex);
      last = request;
      response.status = status;
      response.body = body;
      lock.unlock();
      ++requests;
      if (response.status == Never) server.Hang();
    };
    server.Get(".*", answer).Post(".*", answer);
    address = server.Start();
  }

  // Text and code change under one lock, so that no request gets the body of one reply with the
  // status of another.
  void Serve(std::string text, int code = 200) {
    const std::scoped_lock lock(mutex);
    body = std::move(text);
    status = code;
  }

  void Begin() {
    stage.emplace(
        EngineOptions{.buildList = {{"StartUp", content::AddServices}}, .repeatable = false});
    stage->Frames();
  }

  // Gives up after 10,000 rounds of at least 2 ms, so no sooner than 20 seconds. The condition is
  // asked once more after it has held, so it must not be one that is true only once.
  bool Until(const std::function<bool()>& condition) {
    for (int i = 0; i < 10'000 && !condition(); ++i) {
      stage->Frames();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return condition();
  }

  // The offline frame has to come between: it clears the fetched flag, and going online again is
  // what sets off another fetch.
  void Reconnect() {
    Os::Get().online = false;
    stage->Frames();
    EXPECT_FALSE(FirebaseManager::isVariablesFetched);
    Os::Get().online = true;
  }

  static bool Fetched() { return FirebaseManager::isVariablesFetched; }

  static constexpr int Never = 599;
  std::mutex mutex;
  std::string body;
  int status = 200;
  httplib::Request last;
  std::atomic<int> requests = 0;
  LoopbackServer server;
  std::string address;
  // Declared last and so destroyed first: the services stop while the server still runs, and the
  // server goes before the mutex and reply its handler uses.
  std::optional<Stage> stage;
};

TEST_F(Online, WithoutAnAddressTheDefaultsAndTheSettingsCountOnceOnline) {
  settings.remote = {{"HalvixPriority", true}};
  stage.emplace(
      EngineOptions{.buildList = {{"StartUp", content::AddServices}}, .repeatable = false});
  Os::Get().online = false;
  stage->Frames(10);
  EXPECT_FALSE(FirebaseManager::Instance->NextToMenu);
  Os::Get().online = true;
  ASSERT_TRUE(Until([] { return AdsManager::Instance->IsAdmobRewardedVideoLoaded(); }));
  EXPECT_TRUE(FirebaseManager::Instance->NextToMenu);
  EXPECT_TRUE(FirebaseManager::Instance->HalvixPriority);
  EXPECT_EQ(requests, 0);
}

TEST_F(Online, ABadConfigurationLeavesTheValuesOfTheLastGoodOne) {
  settings.addresses.remoteConfig = address;
  // NextToMenu is false here and true in the bad replies that carry it, so a bad one that was
  // applied would show.
  Serve(
      R"({"NextToMenu": false, "ClickURL": "https://a.example", "Halvix_Admob_Check": true, "New": 1})");
  Begin();
  const FirebaseManager& remote = *FirebaseManager::Instance;
  // In turn: two error codes with a sound body, a missing brace, an array for an object, a wrong
  // type after a valid key, nesting 60,000 deep, a sound body padded by 1 MiB, and no answer. The
  // wrong type comes second in its reply to show that the key before it isn't applied either.
  const std::pair<std::string, int> badReplies[] = {
      {R"({"NextToMenu": true})", 500},
      {R"({"NextToMenu": true})", 429},
      {R"({"NextToMenu": true)", 200},
      {R"([true])", 200},
      {R"({"NextToMenu": true, "ClickURL": 5})", 200},
      {std::string(60'000, '['), 200},
      {R"({"NextToMenu": true})" + std::string(1 << 20, ' '), 200},
      {"", Never}};
  ASSERT_TRUE(Until(Fetched));
  EXPECT_TRUE(remote.GunSkinsInGamePlay) << "a key the server lacks takes its default";
  for (const auto& [text, code] : badReplies) {
    Serve(text, code);
    // Only the reply that never comes has to run into the timeout, so the wait is cut to 0.2
    // seconds for it alone.
    if (code == Never) remote.client->timeoutSeconds = 0.2F;
    Reconnect();
    // A failed fetch clears this flag and no other.
    FirebaseManager::Instance->isOnlyHalvixAds = true;
    ASSERT_TRUE(Until([&] { return !remote.isOnlyHalvixAds; })) << text.substr(0, 40);
    EXPECT_FALSE(Fetched());
    EXPECT_FALSE(remote.NextToMenu);
    EXPECT_EQ(remote.ClickURL, "https://a.example");
  }
}

// Were quitting to wait for the server, this would run into the test's time limit.
TEST_F(Online, AServerThatNeverAnswersHoldsUpNeitherFramesNorQuitting) {
  settings.addresses.remoteConfig = address;
  Serve("", Never);
  stage.emplace(EngineOptions{.repeatable = false});
  Build(content::AddServices);
  // Set before any frame is drawn, so that the request can't time out by itself and is still open
  // when the stage is torn down.
  FindFirst<RemoteConfig>()->timeoutSeconds = 100'000;
  ASSERT_TRUE(Until([&] { return requests == 1; }));
  stage->Frames(60);
  stage.reset();
}

TEST_F(Online, ServerTimeIsReadUpToTheFirstBadPart) {
  settings.addresses.timeServer = address;
  Serve("7-14-2024/9:05:30");
  Begin();
  ServerTime::TimeManager& time = *ServerTime::TimeManager::myinstance;
  ASSERT_TRUE(Until([&] { return time.IsNetConnect(); }));
  // Month, day and year are joined as digits without padding: 7, 14 and 2024 give 7142024.
  EXPECT_EQ(time.GetCurrentDateNow(), 7142024);
  EXPECT_EQ(time.GetMinute(), 5);
  {
    const std::scoped_lock lock(mutex);
    EXPECT_EQ(last.body, address + "/Time.php");
    EXPECT_TRUE(last.get_header_value("User-Agent").starts_with("Mozilla/5.0"));
  }
  const auto ask = [&](std::string reply, int code = 200) {
    Serve(std::move(reply), code);
    const Task request = time.Start(time.GetTime());
    Until([&] { return !request.IsRunning(); });
  };
  // Reading stops at the x: the month becomes 8, while day 14, year 2024 and hour 9 stay from the
  // reply before, hence 8142024.
  ask("8-x-2030/1:2:3");
  EXPECT_EQ(time.GetCurrentDateNow(), 8142024);
  EXPECT_EQ(time.GetHour(), 9);
  // Without a slash the text is kept as the current date, but no number is read from it, so the
  // month is still 8.
  ask("1-1-2001");
  EXPECT_EQ(time.CurrentDate, "1-1-2001");
  EXPECT_EQ(time.GetMonthNow(), 8);
  // The date before the slash counts in full, as 342005. The empty time after it leaves the hour
  // at 9.
  ask("3-4-2005/");
  EXPECT_EQ(time.GetCurrentDateNow(), 342005);
  EXPECT_EQ(time.GetCurrentTimeNow(), "");
  EXPECT_EQ(time.GetHour(), 9);
  ask("2-2-2002/2:2:2", 503);
  EXPECT_FALSE(time.IsNetConnect());
  EXPECT_EQ(time.TimeData, "3-4-2005/");
}

TEST_F(Online, TheCrossPromotionTakesOnlyASoundPictureFromTheWeb) {
  const TempFolder folder;
  const auto png = [&](int width) {
    pictures::SavePng({width, 1, std::vector<glm::u8vec4>(width)}, folder.path / "ad.png");
    return Contents(folder.path / "ad.png");
  };
  // Not a picture, one that is 5000 pixels wide, and a sound one with 5 MiB of zeros behind it.
  for (const std::string& bad :
       {std::string("no picture"), png(5000), png(8) + std::string(5 << 20, 0)}) {
    Serve(bad);
    EXPECT_FALSE(GetImageFromURL::GetRemoteTexture(address, {}));
  }
  // png(8) ran last, so the file holds a sound picture, and the refusal must come from the kind of
  // address.
  EXPECT_FALSE(
      GetImageFromURL::GetRemoteTexture("file://" + (folder.path / "ad.png").string(), {}));

  Serve(png(8));
  settings.remote = {{"ADUrl", address}};
  Begin();
  // The banner is added only after the fetch, so that ADUrl already holds the server's address
  // when it starts.
  ASSERT_TRUE(Until(Fetched));
  auto& banner = NewObject("Banner").Add<GetImageFromURL>();
  banner.img1 = banner.object.Add<Image>();
  EXPECT_TRUE(Until([&] { return banner.img1->sprite.texture.Size().x == 8; }));

  std::vector<std::string> opened;
  Os::Get().openLink = [&](const std::string& url) { opened.push_back(url); };
  for (const char* url :
       {"file:///etc/passwd", "-x", "https://a.example/ b", "market://details?id=a"}) {
    FirebaseManager::Instance->ClickURL = url;
    banner.OpenURL();
  }
  EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=a"});
  EXPECT_EQ(FindFirst<Analytics>()->Events().back(), "Cross_Promotion_Clicked");
}

TEST_F(Online, TheEventFileStaysWithinItsLimit) {
  const TempFolder folder;
  settings.logFolder = folder.path;
  Begin();
  FindFirst<Analytics>()->maxFileBytes = 500;
  for (int level = 1; level <= 40; ++level) {
    FirebaseHandler::instance->LogCustomEvent("Free_Mode", "Trex", levelStatus::Start, level);
  }
  const std::filesystem::path file = folder.path / "analytics.jsonl";
  // Forty events of at least 30 bytes each pass the limit of 500 more than once, yet the newest
  // must be in the file and the folder must end up with two entries.
  EXPECT_TRUE(Until([&] {
    return Contents(file).find("\"Free_Mode_Trex_Level_Start_40\"") != std::string::npos;
  }));
  EXPECT_LE(Contents(file).size(), 500U);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 2);
}

TEST(CrashReports, NameTheModeThatHadStarted) {
  const TempFolder folder;
  settings.logFolder = folder.path;
  // The stage is built inside the lambda, so only the child process that EXPECT_EXIT starts has
  // it. The folder belongs to the parent, which reads the report after the child has died.
  const auto crash = [] {
    Stage stage({.buildList = {{"StartUp", content::AddServices}}});
    stage.Frames(5);
    FirebaseCrashlytics::MarkStart("JungleMode");
    std::abort();
  };
  EXPECT_EXIT(crash(), testing::KilledBySignal(SIGABRT), "");
  const std::string report = Contents(*std::filesystem::directory_iterator(folder.path));
  EXPECT_TRUE(report.starts_with("signal: SIGABRT\nJungleMode: StartFunction\n")) << report;
}

TEST_F(Online, OfflineNothingIsAskedOfAnyServer) {
  settings.addresses.timeServer = settings.addresses.remoteConfig = address;
  stage.emplace(EngineOptions{.buildList = {{"StartUp", content::AddServices}}});
  Os::Get().online = false;
  stage->Frames(5);
  // Set by hand, since no fetch can fill it offline. Without an address the banner would have
  // nothing to ask for and the test would prove nothing.
  FirebaseManager::Instance->ADUrl = address;
  NewObject("Banner").Add<GetImageFromURL>();
  stage->Frames(5);
  EXPECT_EQ(requests, 0);
}

TEST_F(Online, ConsentAndARewardFindTheirWayBackToTheMainThread) {
  settings.remote = {{"Enable_GDPR_in_Game", true}};
  Begin();
  const Ref<AdsManager> ads = AdsManager::Instance;
  // A default id equals that of no running thread, so the last check can't pass before the reward
  // is paid.
  std::thread::id paidOn;
  rewards::SetPayer(RewardAdType::FixedCoins, *ads, [&] { paidOn = std::this_thread::get_id(); });
  ASSERT_TRUE(Until(GameHold::Any));
  FindFirst<HouseScreen>()->Answer(true);
  ASSERT_TRUE(Until([&] { return !GameHold::Any() && ads->IsAdmobRewardedVideoLoaded(); }));
  ads->ShowRewardedVideoAd(RewardedAdnetwork::AdmobRewardedVideo);
  stage->Pass(5.1);
  FindFirst<HouseScreen>()->Close();
  EXPECT_TRUE(Until([&] { return paidOn == std::this_thread::get_id(); }));
}

}  // namespace
}  // namespace fern

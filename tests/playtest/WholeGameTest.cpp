/*
 * Plays the whole game from end to end: short campaigns through the menus, random play from a
 * seed, long rounds of scene changes, and purchases cut off by a kill. Where a test needs fresh
 * statics or a process it can kill, ForkedGame runs the game in a child and passes results back as
 * raw bytes through a pipe. Progress is checked by opening the same save folder again.
 */
#include <malloc.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "content/tables/GunTable.h"
#include "engine/os/TempFolder.h"
#include "engine/store/Store.h"
#include "game/selection/GunSelection.h"
#include "game/shared/Keys.h"
#include "game/shared/Scenes.h"
#include "playtest/Campaign.h"
#include "playtest/Monkey.h"
#include "support/Stage.h"

namespace fern::playtest {
namespace {

class ShortCampaign : public testing::TestWithParam<Mode> {};

TEST_P(ShortCampaign, IsWonThroughTheMenusAndIsThereAfterARestart) {
  const TempFolder save;
  const CampaignReport report =
      RunCampaign({.saveFolder = save.path}, {.mode = GetParam(), .creature = 1, .levels = 2});
  EXPECT_EQ(report.won, 2);
  EXPECT_EQ(report.failures, 0);
  Session restarted({.saveFolder = save.path});
  // Levels 1 and 2 were won above, so level 3 must be open from what the folder holds.
  EXPECT_NO_THROW(EnterLevel(restarted, {GetParam(), 1, 3}));
}

INSTANTIATE_TEST_SUITE_P(, ShortCampaign,
                         testing::Values(Mode::Hunting, Mode::Survival, Mode::Archery),
                         [](const auto& test) { return ModeNames[static_cast<int>(test.param)]; });

// Runs in a process of its own, which starts from untouched statics, and reports through a pipe.
class ForkedGame {
 public:
  explicit ForkedGame(const std::function<void(int out)>& body) {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    if ((id = fork()) == 0) {
      body(ends[1]);
      // Leaves without running the exit handlers and static destructors that the child has copied
      // from the test process.
      _exit(0);
    }
    // With the parent's copy of the write end closed, a child that dies makes read return 0. Left
    // open, it would keep Receive waiting for good.
    close(ends[1]);
    in = ends[0];
  }
  // Kills without letting the child tidy up, which the purchase test relies on. The wait then
  // collects it, so that no zombie stays behind.
  ~ForkedGame() {
    kill(id, SIGKILL);
    waitpid(id, nullptr, 0);
    close(in);
  }

  // Copies the bytes of the value as they are, so T must be a plain type without pointers, strings
  // or containers.
  template <class T>
  static void Send(int out, const T& value) {
    if (write(out, &value, sizeof value) != sizeof value) _exit(1);
  }
  template <class T>
  T Receive() const {
    T value{};
    EXPECT_EQ(read(in, &value, sizeof value), static_cast<ssize_t>(sizeof value)) << "it crashed";
    return value;
  }

 private:
  pid_t id;
  int in;
};

TEST(WholeGame, TheMonkeyBreaksNothingAndASeedRepeatsItself) {
  const auto run = [](uint64_t seed) {
    // The temporary game lives until the end of the full expression, so the report is read before
    // the destructor kills the child.
    return ForkedGame([&](int out) { ForkedGame::Send(out, RunMonkey({.seed = seed}, 6)); })
        .Receive<MonkeyReport>();
  };
  const MonkeyReport first = run(3);
  EXPECT_EQ(first.failures, 0);
  EXPECT_EQ(first.stuck, 0);
  EXPECT_GT(first.scenes, 2);
  EXPECT_EQ(run(3).hash, first.hash);
  EXPECT_NE(run(4).hash, first.hash);
}

TEST(WholeGame, TwoHundredSceneChangesLeaveNothingBehind) {
  Session game;
  const auto goRound = [&](int rounds) {
    for (int i = 0; i < rounds; ++i) {
      for (const auto scene : {scenes::Jungle, scenes::Survival, scenes::Archery, scenes::Menu}) {
        game.Load(scene);
        game.Frames(5);
      }
    }
  };
  // The first 20 changes let whatever is loaded once settle, so that the counts taken next are a
  // steady base for the 200 that follow.
  goRound(5);
  const int objects = ObjectCount();
  const size_t bytes = mallinfo2().uordblks;
  goRound(50);
  EXPECT_EQ(ObjectCount(), objects);
  // Allows 1 MiB of growth in the bytes malloc has handed out, while the object count must match
  // exactly.
  EXPECT_LE(mallinfo2().uordblks, bytes + (1 << 20));
  EXPECT_EQ(failures::Count(), 0);
}

TEST(WholeGame, AKillNeverLeavesAPurchaseHalfMade) {
  constexpr int Fortune = 1'000'000;
  Rng rng(testing::UnitTest::GetInstance()->random_seed());
  for (int round = 0; round < 10; ++round) {
    const TempFolder save;
    const int gun = rng.Int(3, GunCount + 1);
    {
      const ForkedGame shopper([&](int out) {
        Session game({.saveFolder = save.path});
        store::SetInt(keys::TotalCash, Fortune);
        MenuWalker walker(game);
        if (!walker.GoToMain() || !walker.Press("PLAY") || !walker.Press("Hunting") ||
            !walker.Press("NEXT") || !walker.PickGun(gun)) {
          return;
        }
        // The fortune is saved, with 50 ms to spare, before the parent is told. A kill then finds
        // either this state or the one after the purchase.
        store::Save();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ForkedGame::Send(out, true);
        walker.Press("Buy");
        // Keeps the child alive until it is killed, so that it never reaches an orderly end.
        pause();
      });
      ASSERT_TRUE(shopper.Receive<bool>());
      // The shopper dies at the end of this block. A wait of up to 4 ms makes the kill fall
      // before, during or after the purchase from round to round.
      std::this_thread::sleep_for(std::chrono::microseconds(rng.Int(0, 4000)));
    }
    // Only the store, so that this process starts no thread that a fork would lack.
    const Store saved(save.path);
    const int paid = Fortune - store::GetInt(keys::TotalCash, Fortune);
    // Either the gun is owned and its full price is gone, or it isn't and the cash is untouched.
    EXPECT_EQ(paid, GunSelection::IsOwned(gun) ? content::GunStatsOf(gun).price : 0);
  }
}

}  // namespace
}  // namespace fern::playtest

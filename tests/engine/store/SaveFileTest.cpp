/*
 * Runs the store against real files in a temporary folder and checks what is left once the engine
 * has gone down and come up again. One Stage is one run of the game, so scopes matter: a Stage
 * must end before the next opens the same save. The failures are real ones, made with killed
 * processes, overwritten bytes, a file size limit and file permissions, and warnings to the player
 * are read from the notices of Os.
 */
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/os/Os.h"
#include "engine/os/TempFolder.h"
#include "engine/store/SaveFile.h"
#include "support/Stage.h"

namespace fern {
namespace {

using namespace std::chrono_literals;

class Save : public testing::Test {
 protected:
  // A space, ?, # and % are special in a URI, so a path passed on as one without escaping would
  // lead to another file.
  EngineOptions Options() const { return {.saveFolder = folder.path / "odd ?#% name"}; }
  std::filesystem::path File(const char* name = "save.db") const {
    return Options().saveFolder / name;
  }
  void SaveCoins(int coins) const {
    const Stage stage(Options());
    store::SetInt("Coins", coins);
  }
  static std::string Contents(const std::filesystem::path& file) {
    return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
  }
  // Runs frames and also sleeps, up to 1000 times 10 ms, so that work outside the frame loop gets
  // real time as well.
  static bool IsWarned(Stage& stage) {
    for (int i = 0; i < 1000 && Os::Get().notices.empty(); ++i) {
      stage.Frames();
      std::this_thread::sleep_for(10ms);
    }
    return !Os::Get().notices.empty();
  }

  TempFolder folder;
};

TEST_F(Save, ValuesKeepTheirTypesAcrossARestart) {
  {
    const Stage stage(Options());
    store::SetInt("Whole", -3);
    store::SetFloat("Real", 1);
    store::SetString("Name'); DROP TABLE store; --", "1");
  }
  const Stage stage(Options());
  EXPECT_EQ(store::Get("Whole"), StoredValue(-3));
  EXPECT_EQ(store::Get("Real"), StoredValue(1.0F));
  EXPECT_EQ(store::Get("Name'); DROP TABLE store; --"), StoredValue("1"));
  // A stored float is not converted: the fallback 7 comes back, not 1.
  EXPECT_EQ(store::GetInt("Real", 7), 7);
}

TEST_F(Save, AKilledGameLeavesAWholeFrameAndNeverAnOlderOne) {
  Rng rng;
  int reached = 0;
  // The kills come later and later, until enough of them have struck a game that was writing.
  for (int round = 0, struck = 0; struck < 40; ++round) {
    ASSERT_LT(round, 1000);
    const pid_t game = fork();
    if (game == 0) {
      // The child never leaves this loop, so it cannot run on into the rest of the test; only the
      // kill ends it.
      for (Stage stage(Options());; stage.Frames()) {
        const int bought = store::AddInt("Bought", 1);
        store::SetString("Receipt", std::string(5000, 'a') + std::to_string(bought));
        store::AddInt("Coins", -100);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(rng.Int(0, 1000 * (round + 1))));
    kill(game, SIGKILL);
    // The game must be gone before the save is opened here, as a second user of the folder is
    // refused.
    waitpid(game, nullptr, 0);

    const Stage stage(Options());
    const int bought = store::GetInt("Bought");
    ASSERT_TRUE(Os::Get().notices.empty()) << Os::Get().notices.front();
    // All three values are set within one frame, so 7 bought must go with -700 coins and a receipt
    // ending in 7.
    ASSERT_EQ(store::GetInt("Coins"), -100 * bought);
    ASSERT_TRUE(bought == 0 || store::GetString("Receipt").ends_with(std::to_string(bought)));
    ASSERT_GE(bought, reached);
    // A round counts only if the game got further than before: with reached at 5, finding 9 adds
    // one and moves reached to 9.
    struck += bought > std::exchange(reached, bought);
  }
}

TEST_F(Save, ADamagedFileIsMovedAsideUntouchedAndThePlayerIsTold) {
  SaveCoins(5);
  const std::string good = Contents(File());
  const std::string damages[] = {"not a database", good.substr(0, good.size() - 100),
                                 good.substr(0, 4096) + std::string(good.size() - 4096, '\xFF')};
  for (int n = 1; const std::string& damaged : damages) {
    std::ofstream(File()) << damaged;
    const Stage stage(Options());
    // The damaged save reads as 0, so each round stores 1 and leaves a whole file for the next
    // round to overwrite. The last run therefore finds 1, not 6.
    store::SetInt("Coins", store::GetInt("Coins") + 1);
    EXPECT_EQ(Os::Get().notices.size(), 1U) << n;
    EXPECT_EQ(Contents(File(fmt::format("save-damaged-{}.db", n++).c_str())), damaged);
  }
  const Stage stage(Options());
  EXPECT_EQ(store::GetInt("Coins"), 1);
}

TEST_F(Save, AFullDiskWarnsAndLosesNothingOnceThereIsRoom) {
  SaveCoins(5);
  // By default this signal ends the process; ignored, it lets the write fail with an error
  // instead.
  std::signal(SIGXFSZ, SIG_IGN);
  const auto limitFileSize = [](rlim_t bytes) {
    // Only the soft limit is lowered. The hard one stays unlimited, so the limit can be lifted
    // again later.
    const rlimit limit{bytes, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
  };
  // The first round ends without room, so its coin is lost and the second starts from 5 again.
  // There the limit is lifted while the Stage still lives, and 6 reaches the disk.
  for (const bool roomComes : {false, true}) {
    limitFileSize(0);
    Stage stage(Options());
    EXPECT_EQ(store::AddInt("Coins", 1), 6);
    EXPECT_TRUE(IsWarned(stage));
    if (roomComes) limitFileSize(RLIM_INFINITY);
  }
  const Stage stage(Options());
  EXPECT_EQ(store::GetInt("Coins"), 6);
}

TEST_F(Save, AReadOnlySaveIsPlayedWithAWarning) {
  SaveCoins(5);
  using std::filesystem::perms;
  // The test may go on as another user, who must be able to pass through this folder to reach the
  // save.
  permissions(folder.path, perms::all);
  permissions(File(), perms(0444));
  permissions(Options().saveFolder, perms(0555));
  // Permissions do not bind the superuser.
  const uid_t user = geteuid();
  ASSERT_EQ(seteuid(user == 0 ? 65534 : user), 0);
  {
    Stage stage(Options());
    EXPECT_EQ(store::AddInt("Coins", 1), 6);
    EXPECT_TRUE(IsWarned(stage));
  }
  // The first user has to be back before the permissions are restored, since only the owner or the
  // superuser may change them.
  ASSERT_EQ(seteuid(user), 0);
  permissions(Options().saveFolder, perms::all);
}

TEST_F(Save, ASecondGameOnTheSameSaveIsRefused) {
  const Stage stage(Options());
  EXPECT_THROW(SaveFile{Options().saveFolder}, std::runtime_error);
}

}  // namespace
}  // namespace fern

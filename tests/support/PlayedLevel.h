#pragma once

#include <gmock/gmock.h>

#include "clients/online/Analytics.h"
#include "playtest/Session.h"

namespace fern {

// The real game, with the remote flags fetched and the ads loaded. The test fails if the engine
// catches a failure.
class PlayedLevel : public playtest::Session {
 public:
  PlayedLevel() { Wait(2); }
  ~PlayedLevel() { EXPECT_EQ(failures::Count(), 0); }

  // Taps the button, sits through the video and closes it.
  void Watch(std::string_view button) {
    ASSERT_TRUE(WaitUntil([&] { return Tap(button); })) << button;
    ASSERT_TRUE(WaitUntil([&] { return Tap("CloseAd"); })) << button;
    Wait(0.5);
  }

  static int TimesLogged(std::string_view event) {
    return static_cast<int>(std::ranges::count(FindFirst<Analytics>()->Events(), event));
  }
};

}  // namespace fern

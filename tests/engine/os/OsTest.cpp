/*
 * Checks that sharing puts title and text on the clipboard, one per line, and raises one notice
 * for the player.
 */
#include "engine/os/Os.h"
#include "support/Stage.h"

namespace fern {
namespace {

TEST(Os, SharingCopiesTheTextAndSaysSo) {
  const Stage stage;
  std::string clipboard;
  Os::Get().copyText = [&](const std::string& text) { clipboard = text; };
  os::Share("Fernfall", "Come hunting");
  EXPECT_EQ(clipboard, "Fernfall\nCome hunting");
  EXPECT_EQ(Os::Get().notices.size(), 1U);
}

}  // namespace
}  // namespace fern

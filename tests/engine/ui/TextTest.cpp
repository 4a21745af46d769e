/*
 * Checks how a label's marked-up text is read as plain words and how it is laid out in a box too
 * narrow for it.
 */
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "support/Stage.h"

namespace fern {
namespace {

TEST(Text, ReadsWithoutTagsAndIconsButKeepsWhatOnlyLooksLikeATag) {
  Stage stage;
  Text& text = NewObject("Label").Add<Text>();
  const std::pair<const char*, const char*> cases[] = {
      {"<b>Big <size=40>bad</size></b> <color=#FF0000>wolf</color>", "Big bad wolf"},
      {"<size=20>\uF04B</size>  PLAY ON", "PLAY ON"},
      {"1 < 2 <i> <size=x> </b><", "1 < 2 <i> <size=x> <"}};
  // One label serves all cases, so Plain must follow each new text. A closing tag goes even
  // without its opening one, while <size=x>, which has no number, stays.
  for (const auto& [written, read] : cases) {
    text.text = written;
    EXPECT_EQ(text.Plain(), read);
  }
}

TEST(Text, StaysInItsBoxByWrappingShrinkingOrAnEllipsis) {
  Stage stage;
  Text& text = NewObject("Label").Add<Text>("Kill three <b>two headed</b> dinosaurs", 30);
  const Vec2 box{200, 200};
  auto fitted = [&] {
    const std::vector<TextLine> lines = LayOutText(text, box);
    for (const TextLine& line : lines) EXPECT_LE(line.width, box.x + 0.5F);
    return lines;
  };
  EXPECT_LT(fitted().at(0).size, 20);

  // With a second line to use, the text keeps its full 30 instead of shrinking below 20.
  text.wrap = true;
  EXPECT_EQ(fitted().at(1).size, 30);

  text.wrap = false;
  text.overflow = Text::Overflow::Ellipsis;
  EXPECT_TRUE(fitted().at(0).runs.back().text.ends_with("…"));
}

}  // namespace
}  // namespace fern

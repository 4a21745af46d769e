/*
 * Plays touches, keys and the wheel into a running interface and checks which buttons, areas and
 * widgets answer. The fixture is itself a Stage: an event is queued, frames are run to deliver it,
 * and buttons append their names to one string, so a test can compare who was clicked and in what
 * order. Touches count y from the top of the screen while ScreenArea counts it from the bottom,
 * and the numbers in the tests depend on that.
 */
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "support/Stage.h"

namespace fern {
namespace {

// The screen is 1280 by 720, so canvas units are pixels and its middle is (640, 360).
class InterfaceTest : public testing::Test, protected Stage {
 protected:
  // Runs frames after the event, so two events sent this way never share a frame. A test that
  // needs them together pushes the first one directly.
  void Send(InputEvent event) {
    input::Push(std::move(event));
    Frames();
  }
  void Tap(Vec2 pixel) {
    Send(events::TouchDown{0, pixel});
    Send(events::TouchUp{0, pixel});
  }
  // Leaves the finger down.
  void Swipe(Vec2 from, Vec2 to) {
    Send(events::TouchDown{0, from});
    // Ten moves, each with its own frames, make a drag rather than a jump: a swipe of 300 pixels
    // goes 30 at a time.
    for (int step = 1; step <= 10; ++step) Send(events::TouchMove{0, Lerp(from, to, step / 10.0F)});
  }
  void Hit(Key key) {
    Send(events::KeyDown{key});
    Send(events::KeyUp{key});
  }

  // Writes its name into `clicks`.
  Button& AddButton(Object& parent, const std::string& name,
                    Placement place = ui::Sized(100, 100)) {
    // The name is captured by value because the handler outlives this call. The button is returned
    // so that further handlers can be chained on.
    return ui::Node(parent, name, place).Add<Button>().OnClick([this, name] { clicks += name; });
  }
  Object& AddScrim(Object& parent) {
    Image& scrim = ui::Node(parent, "Scrim").Add<Image>();
    scrim.blocksTouches = true;
    return scrim.object;
  }
  // 400 wide in the middle of the screen, over content 1000 wide.
  ScrollView& AddList() {
    auto& view = ui::Node(canvas, "View", ui::Sized(400, 200)).Add<ScrollView>();
    view.object.Add<Mask>();
    view.vertical = false;
    // The view spans x from 440 to 840. The content starts at its left edge and can move from 0 to
    // 400 - 1000 = -600.
    view.content = ui::RectOf(ui::Node(view.object, "Content", ui::At(ui::Left, {}, {1000, 200})));
    return view;
  }

  // Members are built after the base classes, so the Stage is already running when the canvas is
  // made.
  Object& canvas = ui::NewCanvas("Canvas");
  const Vec2 middle{640, 360};
  std::string clicks;
};

TEST_F(InterfaceTest, AnchorsFollowTheScreenAndEachCanvasItsOwnScaler) {
  Rectangle& corner =
      ui::RectOf(ui::Node(canvas, "Corner", ui::At(ui::TopRight, {-20, -20}, {100, 50})));
  Canvas& own = *ui::NewCanvas("Own", 1, corner.object).Get<Canvas>();
  // With match at 0 only the width counts, so the canvas stays 640 units wide on any screen. The
  // height of 1 would upset the scale badly if it had any weight.
  own.referenceResolution = {640, 1};
  own.match = 0;

  // The scale is the smaller of the two ratios to 1280 by 720. At 1024 by 768 that is 0.8, so the
  // margin of 20 becomes 16 and the corner ends at (1008, 752); at 2560 by 1080 it is 1.5.
  const struct {
    glm::ivec2 screen;
    Vec2 min, max;
  } cases[] = {{{1280, 720}, {1160, 650}, {1260, 700}},
               {{1024, 768}, {928, 712}, {1008, 752}},
               {{2560, 1080}, {2380, 975}, {2530, 1050}}};
  for (const auto& [size, min, max] : cases) {
    screen::SetSize(size);
    Frames();
    EXPECT_TRUE(Near({corner.ScreenArea().min, 0}, {min, 0}, 0.01F));
    EXPECT_TRUE(Near({corner.ScreenArea().max, 0}, {max, 0}, 0.01F));
    EXPECT_NEAR(own.Size().x, 640, 0.01F);
    // Though it hangs below the small corner, the inner canvas still covers the whole screen.
    EXPECT_TRUE(Near({ui::RectOf(own.object).ScreenArea().max, 0}, {size, 0}, 0.01F));
  }
}

TEST_F(InterfaceTest, ALayoutClosesTheGapOfAHiddenItem) {
  auto& column = ui::Node(canvas, "Column", ui::Sized(100, 0)).Add<Layout>(Layout::Column, 10);
  column.fits = true;
  for (const char* name : {"a", "b", "c"}) AddButton(column.object, name);
  Frames();
  Tap(middle);
  column.object.Child(1).SetActive(false);
  Frames();
  // Without b the column is 100 + 10 + 100 = 210 high around the middle, with the gap right at its
  // centre. Ten pixels up is a and ten down is c; a gap left open would swallow both taps.
  Tap(middle - Vec2(0, 10));
  Tap(middle + Vec2(0, 10));
  EXPECT_EQ(clicks, "bac");
  EXPECT_EQ(ui::RectOf(column.object).Size().y, 210);
}

TEST_F(InterfaceTest, OnlyATouchThatLandsAndLiftsOnAButtonClicksIt) {
  // A second handler joins the first instead of replacing it, hence the "a2" below.
  Button& button = AddButton(canvas, "a").OnClick([&] { clicks += "2"; });
  const Vec2 outside{100, 100};
  for (const auto& [from, to] : {std::pair{middle, outside}, {outside, middle}}) {
    Swipe(from, to);
    // Where the touch began decides, not where it is now: it belongs to the interface even after
    // leaving the button.
    EXPECT_EQ(ui::IsTouchOnInterface(0), from == middle);
    Send(events::TouchUp{0, to});
  }
  EXPECT_EQ(clicks, "");

  // The hold lasts to the end of the test, so the click below shows that buttons answer while it
  // is in force.
  const GameHold ad;
  Tap(middle);
  EXPECT_EQ(clicks, "a2");
  EXPECT_EQ(ui::Selected(), Ref(button.object));
}

TEST_F(InterfaceTest, TapPointAgreesWithARealTap) {
  using Setup = std::function<void(Object & holder, Button&)>;
  const std::tuple<const char*, bool, Setup> cases[] = {
      {"plain", true, [](Object&, Button&) {}},
      {"under a picture", true, [](Object& o, Button&) { ui::Node(o, "Over").Add<Image>(); }},
      {"under a scrim", false, [&](Object& o, Button&) { AddScrim(o); }},
      {"under a scrim that lets touches through", true,
       [&](Object& o, Button&) { AddScrim(o).Add<FadingGroup>().blocksTouches = false; }},
      {"under a higher canvas", false,
       [&](Object& o, Button&) { AddScrim(ui::NewCanvas("C", 1, o)); }},
      {"over a lower canvas", true,
       [&](Object& o, Button&) { AddScrim(ui::NewCanvas("C", -1, o)); }},
      {"not interactable", false, [](Object&, Button& b) { b.interactable = false; }},
      {"in a dead group", false,
       [](Object& o, Button&) { o.Add<FadingGroup>().interactable = false; }},
      {"in a ghost group", false,
       [](Object& o, Button&) { o.Add<FadingGroup>().blocksTouches = false; }},
      {"scaled to nothing", false, [](Object& o, Button&) { o.SetLocalScale(0); }},
      {"masked", false, [](Object& o, Button&) {
         o.Add<Mask>();
         // The holder is stretched over the 1280 wide canvas, so this leaves a mask of no width
         // while the button keeps its size.
         ui::RectOf(o).SetSizeDelta({-1280, 0});
       }}};
  for (const auto& [name, reachable, setUp] : cases) {
    Object& holder = ui::Node(canvas, "Holder");
    Button& button = AddButton(holder, "a");
    setUp(holder, button);
    // TapPoint is asked first and a real tap then has to give the same answer, so the two cannot
    // drift apart.
    EXPECT_EQ(ui::TapPoint(button).has_value(), reachable) << name;
    Tap(middle);
    EXPECT_EQ(std::exchange(clicks, ""), reachable ? "a" : "") << name;
    // Hidden, this case's button and covers cannot catch the next case's tap.
    holder.SetActive(false);
  }
}

TEST_F(InterfaceTest, EachFingerStaysWithItsAreaUntilItLiftsOrTheAreaIsHidden) {
  auto& pad = ui::Node(canvas, "Pad").Add<PointerArea>();
  auto& stick =
      ui::Node(canvas, "Stick", ui::At(ui::BottomLeft, {}, {200, 200})).Add<PointerArea>();
  Vec2 looked, pushed;
  pad.onDrag.Add([&](const Pointer& pointer) { looked += pointer.delta; });
  stick.onDrag.Add([&](const Pointer& pointer) { pushed += pointer.delta; });

  Send(events::TouchDown{1, {100, 620}});
  Send(events::TouchDown{2, middle});
  // Pushed without a frame, so both fingers swap places at once. Each area must still follow its
  // own finger: the stick's goes from (100, 620) to (640, 360), which is (540, -260).
  input::Push(events::TouchMove{1, middle});
  Send(events::TouchMove{2, {100, 620}});
  EXPECT_EQ(pushed, Vec2(540, -260));
  EXPECT_EQ(looked, -pushed);

  stick.object.SetActive(false);
  Frames();
  EXPECT_FALSE(stick.IsHeld());
  EXPECT_TRUE(pad.IsHeld());
  // Losing the focus lets go of the remaining finger, although no TouchUp arrives.
  Send(events::Focus{false});
  EXPECT_FALSE(pad.IsHeld());
}

TEST_F(InterfaceTest, EscapePressesTheFrontMostButtonInReach) {
  AddButton(canvas, "pause").OnEscape();
  Object& dialog = AddScrim(canvas);
  // The scrim has no escape button of its own, yet it keeps the key from the pause button behind
  // it.
  Hit(Key::Escape);
  EXPECT_EQ(clicks, "");
  // Closing also hides the dialog, and that is what lets the second Escape through to the pause
  // button.
  AddButton(dialog, "close").OnEscape().OnClick(dialog, &Object::SetActive, false);
  Hit(Key::Escape);
  Hit(Key::Escape);
  EXPECT_EQ(clicks, "closepause");
}

TEST_F(InterfaceTest, AListTakesOverADragFromItsButtonsAndCoastsToItsEnd) {
  ScrollView& list = AddList();
  AddButton(list.content->object, "a", ui::Stretch());
  list.onBeginDrag.Add([&] { clicks += "<"; });
  list.onEndDrag.Add([&] { clicks += ">"; });

  // Five pixels are too few for a drag, so the list stays put and the button gets its click.
  Swipe(middle, middle - Vec2(5, 0));
  Send(events::TouchUp{0, middle - Vec2(5, 0)});
  EXPECT_EQ(list.content->AnchoredPosition().x, 0);

  // Both ends lie over the stretched button, but once the list has taken the drag the button no
  // longer clicks: "a" appears once.
  Swipe({830, 360}, {530, 360});
  EXPECT_NEAR(list.content->AnchoredPosition().x, -300, 0.1F);
  Send(events::TouchUp{0, {530, 360}});
  Pass(3);
  EXPECT_NEAR(list.content->AnchoredPosition().x, -600, 0.1F);
  EXPECT_EQ(clicks, "a<>");
}

TEST_F(InterfaceTest, AListAndItsHiddenScrollbarFollowEachOther) {
  ScrollView& list = AddList();
  list.horizontalScrollbar = ui::Node(canvas, "Bar").Add<Scrollbar>();
  list.horizontalScrollbar->object.SetActive(false);
  // The bar leads here: a quarter of the way to -600 is -150. After the wheel the list leads and
  // the bar follows.
  list.horizontalScrollbar->SetValue(0.25F);
  Frames();
  EXPECT_NEAR(list.content->AnchoredPosition().x, -150, 0.1F);

  // Puts the pointer over the list, where the wheel is meant to turn.
  Send(events::MouseMove{middle, {}});
  Send(events::Wheel{-1});
  Pass(3);
  EXPECT_LT(list.content->AnchoredPosition().x, -300);
  EXPECT_NEAR(list.horizontalScrollbar->Value(), list.content->AnchoredPosition().x / -600, 1e-3F);
}

TEST_F(InterfaceTest, ASliderReportsEveryChangeWithinItsRange) {
  auto& slider = ui::Node(canvas, "Slider", ui::Sized(400, 60)).Add<Slider>();
  slider.SetRange(0, 8);
  std::vector<float> changes;
  slider.onChange.Add([&](float value) { changes.push_back(value); });
  Tap(middle - Vec2(100, 0));
  // 20 is cut to 8 and reported, 8 again is no change, and a NaN becomes 0. The tap before lands a
  // quarter along the 400 pixels, which is 2.
  for (const float value : {20.0F, 8.0F, std::nanf("")}) slider.SetValue(value);
  EXPECT_EQ(changes, (std::vector<float>{2, 8, 0}));
}

TEST_F(InterfaceTest, AnEntryEditsWholeCharactersAndShowsTagsAsTyped) {
  auto& entry = ui::Node(canvas, "Entry", ui::Sized(400, 60)).Add<TextEntry>();
  entry.label = ui::Node(entry.object, "Label").Add<Text>();
  entry.characterLimit = 6;
  AddButton(canvas, "back", ui::At(ui::TopLeft, {}, {64, 64})).OnEscape();

  // Nothing is being edited yet, so this text is dropped, as is the one after Escape.
  Send(events::Text{"early"});
  Tap(middle);
  // The line break is left out and does not count, so the limit of 6 keeps "<b>éßü". Backspace
  // then takes off the whole ü, which is two bytes in UTF-8.
  Send(events::Text{"<b>é\nßüü"});
  Hit(Key::Backspace);
  // Ends the editing and goes no further, so the back button stays unclicked.
  Hit(Key::Escape);
  Send(events::Text{"late"});
  EXPECT_EQ(ui::VisibleTexts(), std::vector<std::string>{"<b>éß"});
  EXPECT_EQ(clicks, "");
}

}  // namespace
}  // namespace fern

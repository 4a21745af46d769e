/*
 * Lays out the three arrow buttons in the bottom right corner and stores their parts in the
 * controller. Each sits in a slot that also holds what is drawn over it, so the slot can be hidden
 * as a whole. The special arrows add a shade, a tally and a lock to the plain button.
 */
#include "content/art/interface/Emblems.h"
#include "content/art/interface/Widgets.h"
#include "content/screens/archery/ArcheryScreen.h"
#include "game/archery/MainGameData.h"

namespace fern::content {
namespace {

using namespace ui;

constexpr float ButtonSize = 96;

// Rings its button while that arrow is the one on the bow.
class ChosenMark : public Component {
 public:
  ChosenMark(Ref<TDManager> level, int index) : level(level), index(index) {}

  void OnFrame() override {
    // Asked anew each frame, so a change of arrow needs no call to the buttons. AllArrows must
    // hold this index by the first frame. Only the image is switched: hiding the whole object
    // would stop this check too.
    object.Get<Image>()->SetEnabled(level->data->defaultArrow == level->AllArrows.at(index));
  }

 private:
  Ref<TDManager> level;
  int index;
};

fern::Button& AddArrowButton(TDManager& level, Object& parent, std::string_view name, int index,
                             Sprite mark, Color color) {
  // Places count from the left, and 2 is the last: index 2 sits at the margin itself, index 1 one
  // step of 96 plus the gap further left, and index 0 two steps.
  const Vec2 place{-theme::Margin - static_cast<float>(2 - index) * (ButtonSize + theme::Gap),
                   theme::Margin};
  Object& slot =
      Node(parent, fmt::format("{}Slot", name), At(BottomRight, place, Vec2(ButtonSize)));
  Object& disc = Shape(slot, name, Stretch(), theme::Plate(Sprite::Round, 6), theme::Glass).object;
  Photo(disc, "Mark", Stretch(22), std::move(mark)).color = color;
  Shape(disc, "Chosen", Stretch(-3), Sprite::Rim(5), theme::Amber)
      .object.Add<ChosenMark>(level, index);
  // The button goes on the disc, not the slot, and callers reach the slot as its parent.
  return disc.Add<fern::Button>();
}

struct SpecialButton {
  Ref<fern::Button> button;
  Ref<Image> filled;
  Ref<Object> lock;
  Ref<Text> count;
};

SpecialButton AddSpecialButton(TDManager& level, Object& parent, std::string_view name, int index,
                               char32_t icon, Color color) {
  fern::Button& button = AddArrowButton(level, parent, name, index, Sprite::Icon(icon), color);
  Object& slot = *button.object.Parent();
  Image& filled = Shape(slot, "Filled", Stretch(), Sprite::Circle(), {0, 0, 0, 0.45F});
  filled.SetEnabled(false);
  const Placement corner = Around(TopRight, {-12, -12}, {38, 38});
  Object& tally = Shape(slot, "Count", corner, Sprite::Circle(), color).object;
  // Tally and lock share the corner. The lock is made later, so it hides the count while it shows.
  Object& lock =
      Shape(slot, "Lock", corner, theme::Plate(Sprite::Round), Color(Vec3(theme::Card), 1)).object;
  Icon(lock, icons::Lock, Stretch(8));
  lock.SetActive(false);
  return {button, filled, lock,
          Label(tally, "0", Stretch(4), ui::Heading.Size(26).Tint(theme::Ink))};
}

}  // namespace

void AddArrowButtons(TDManager& level, Object& parent) {
  level.NormalArrowButton = AddArrowButton(level, parent, "NormalArrow", TDManager::NormalIndex,
                                           art::Arrow(), theme::Cream)
                                .OnClick(level, &TDManager::NormalArrowButtonFn);
  level.NormalArrow = level.NormalArrowButton->object.Parent();

  const SpecialButton fire = AddSpecialButton(level, parent, "FireArrow", TDManager::FireIndex,
                                              icons::Fire, Rgb(0xFF8A30));
  level.FireArrowButton = fire.button->OnClick(level, &TDManager::FireArrowButtonFn);
  level.FireArrow = fire.button->object.Parent();
  level.FireArrowFilledIage = fire.filled;
  level.LockImageOnFireArrow = fire.lock;
  level.FireArrowsLeftText = fire.count;
  // The count is the label inside the tally, so its parent is the whole disc with the number on
  // it.
  level.NumberOfArrowsOfFire = fire.count->object.Parent();

  const SpecialButton ice =
      AddSpecialButton(level, parent, "IceArrow", TDManager::IceIndex, icons::Ice, Rgb(0x8ADCFF));
  level.IceArrowButton = ice.button->OnClick(level, &TDManager::IceArrowButtonFn);
  level.IceArrow = ice.button->object.Parent();
  level.IceArrowFilledImage = ice.filled;
  level.LockImageOnIceArrow = ice.lock;
  level.FreezArrowsLeftText = ice.count;
  level.NumberOfArrowsOfIce = ice.count->object.Parent();

  // Chip gives back its text, so the parent is what has to be hidden.
  level.NotEnoughArrow = Chip(parent, "NotEnoughArrow", icons::Warning, "None of these left",
                              At(BottomRight, {-theme::Margin, 140}, {320, 48}))
                             .object.Parent();
  level.NotEnoughArrow->SetActive(false);
}

}  // namespace fern::content

/*
 * Builds the screen for choosing a creature: a snapping carousel of cards, two arrows and a panel
 * of stats. A tapped card and an arrow both end in AnimalSelection::SelectAnimal with a key from
 * the roster. Watchers on choices::Creature then bring the name and the arrows into line, so
 * neither has to be told who made the choice. One index stands for the roster entry, the species,
 * the progress bar and the place in the carousel, so these must keep the same order.
 */
#include "content/screens/menu/MenuPictures.h"
#include "content/screens/menu/MenuScreens.h"
#include "content/screens/menu/Presenters.h"
#include "game/menu/Choices.h"
#include "game/menu/ScrollViewHandler_SnapRect.h"

namespace fern::content {
namespace {

using namespace ui;
using Carousel = ScrollViewHandler_SnapRect;

// The carousel's looks line up the bottoms of cards of this height.
const Vec2 CardSize{200, 164};
// The card's width of 200 and a gap of 8. Card 3 thus starts at x = 624. The arrows stand one
// pitch to either side of the middle.
constexpr float CardPitch = 208;
constexpr float RestingScale = 0.85F;
constexpr float StripHeight = 216;

void AddShine(const MenuRoot& menu, AnimalSelectionBtn& card, int index) {
  Object& shine = SelectionMark(card.object);
  // The button that opens the field guide is a child of the shine, so it can be seen and pressed
  // only on a card whose shine is on.
  shine.SetActive(false);
  Clicking(menu, IconButton(shine, "FieldGuide", icons::Zoom, Around(TopRight, {-6, 16}, {48, 48}),
                            Primary))
      .OnClick(card, &AnimalSelectionBtn::ShowZoomCard, index)
      .OnClick(menu.ui, &UIManager::Reset_ZoomIn);
}

Object& AddCard(const MenuRoot& menu, Carousel& carousel, int index) {
  const RosterCreature& creature = CreatureRoster[index];
  const auto species = static_cast<art::Species>(index);
  fern::Button& button = Card(carousel.MainScrollPanel->object, creature.displayName,
                              At(Center, {CardPitch * index, -30}, CardSize), theme::Panel);
  Object& card = button.object;
  card.Add<ScrollObjectIndex>(index);
  auto& chooser = card.Add<AnimalSelectionBtn>();
  // The key, not the display name, is what identifies the creature; the tap handler below passes
  // the same one.
  chooser.selectedAnimalName = creature.key;
  chooser.animalSlelction = menu.animals;
  AddShine(menu, chooser, index);
  // The shine alone shows the choice, so the mark stays empty.
  Node(card, "Mark");
  Object& plate = AddShowcase(card, Stretch(7, 50, 7, 7), ColorOf(species)).object;
  Photo(plate, "Picture", Stretch(4), CreaturePicture(species, {320, 180}));
  Label(card, std::string(creature.displayName), At(Bottom, {0, 20}, {184, 28}),
        ui::Heading.Size(23));
  menu.levels.filledbars[index] =
      Bar(card, "Progress", At(Bottom, {0, 7}, {160, 12}), theme::Green);
  // A tap chooses at once, so that NEXT need not wait for the card to settle.
  Clicking(menu, button)
      .OnClick([carousel = Ref(carousel)] { carousel->ManualLerpToItem(); })
      .OnClick(menu.animals, &AnimalSelection::SelectAnimal, creature.key);
  return card;
}

// The carousel has no ends for a scroll bar to measure. The bar works as a lever instead: pushed
// either way it moves the list by a card, and springs back.
void AddArrows(const MenuRoot& menu, Object& screen, Ref<Carousel> carousel) {
  constexpr float Rest = 0.5F;
  const Ref<fern::Scrollbar> lever = Node(screen, "Lever", Sized(0, 0)).Add<fern::Scrollbar>();
  lever->SetValue(Rest);
  lever->onChange.Add([lever, carousel, animals = Ref(menu.animals)](float value) {
    // Springing back to Rest is itself a change of value. Returning here keeps the handler from
    // answering its own reset. The exact comparison works because the same constant is written and
    // tested.
    if (value == Rest) return;
    lever->SetValue(Rest);
    // Only the side of Rest counts, not how far the bar was pushed. From creature 2 a value of 0.6
    // leads to 3 and 0.4 leads to 1; from creature 0 a push down gives -1, which is clamped to 0.
    const int card =
        std::clamp(choices::Creature() + (value > Rest ? 1 : -1), 0, CreatureCount - 1);
    carousel->ManualLerpToItem(card);
    animals->SelectAnimal(CreatureRoster[card].key);
  });
  menu.animals.ButtonSlider = lever;

  // The way is bound into the click handler as a string_view, so callers have to pass text that
  // lives on, as the literals below do.
  const auto addArrow = [&](std::string_view way, char32_t icon, float x, int lastCard) {
    Object& arrow = Clicking(menu, IconButton(screen, fmt::format("{}Creature", way), icon,
                                              At(Bottom, {x, StripHeight - 8}, {64, 64}), Glass))
                        .OnClick(menu.animals, &AnimalSelection::animalSlider, way)
                        .object;
    // The watcher sits on the screen because an arrow that is switched off could not watch for the
    // moment to return. The arrow hides while the last card in its direction is chosen.
    screen.Add<Watcher>([lastCard] { return choices::Creature() != lastCard; }, Toggles(arrow));
  };
  addArrow("Previous", icons::Back, -CardPitch, 0);
  addArrow("Next", icons::Forward, CardPitch, CreatureCount - 1);
}

void AddCarousel(const MenuRoot& menu, Object& screen) {
  const Placement strip{BottomLeft, BottomRight, Bottom, {}, {0, StripHeight}};
  auto& view = Shape(screen, "Carousel", strip, theme::Shade(), Rgb(0x030A0A, 0.85F))
                   .object.Add<ScrollView>();
  view.content = RectOf(Node(view.object, "Content", Sized(0, 0)));
  auto& carousel = view.object.Add<Carousel>();
  carousel.isResizeable = true;
  // Has to be set before the cards are made, since AddCard places them under this panel.
  carousel.MainScrollPanel = view.content;
  carousel.CenterOfScrollingPanel = RectOf(Node(view.object, "Center", Sized(0, 0)));
  // The handler for showing the view takes its own copy of TotalItems, so all the cards have to be
  // added before it.
  for (int i = 0; i < CreatureCount; ++i)
    carousel.TotalItems.emplace_back(AddCard(menu, carousel, i));
  view.onBeginDrag.Add(Bind(Ref(carousel), &Carousel::StartDragging));
  view.onEndDrag.Add(Bind(Ref(carousel), &Carousel::EndDragging));
  // A card that was left enlarged on its way past would choose its creature.
  view.object.Add<WhenShown>([cards = carousel.TotalItems](bool shown) {
    if (!shown) return;
    for (const Ref<Object>& card : cards) card->SetLocalScale(RestingScale);
  });
  AddArrows(menu, screen, carousel);
  menu.ui.MyScrollRect = view;
  menu.ui.modeSlelctionButtons = carousel.TotalItems;
}

void AddFeatures(const MenuRoot& menu, Object& screen) {
  Object& panel = Panel(screen, "Features", At(Left, {theme::Margin, 64}, {280, 316}));
  const Ref<Text> name =
      Label(panel, "", At(Top, {0, -18}, {240, 48}), Title.Size(38).Tint(theme::Amber));
  // The name follows the choice itself, so it is right whether the creature came from a tap or an
  // arrow.
  panel.Add<Watcher>(choices::Creature,
                     [name](int chosen) { name->text = CreatureRoster[chosen].displayName; });
  Object& rows = Column(panel, "Rows", Stretch(20, 20, 20, 72), 14);
  menu.animals.Power = AddStatRow(rows, "POWER", Sized(236, 42), theme::Red);
  menu.animals.Speed = AddStatRow(rows, "SPEED", Sized(236, 42), theme::Blue);
  menu.animals.Weight = AddStatRow(rows, "WEIGHT", Sized(236, 42), theme::Amber);
  menu.animals.Complexity = AddStatRow(rows, "COMPLEXITY", Sized(236, 42), theme::Green);
}

}  // namespace

void AddCreatureScreen(const MenuRoot& menu) {
  Object& screen = NewScreen(menu, screens::Creatures);
  AddScreenTitle(screen, "PICK YOUR PREY");
  AddCarousel(menu, screen);
  AddFeatures(menu, screen);
  // Raised by the strip's height plus 8, which is 224, so that the button clears the carousel.
  ui::Button(screen, "NEXT", Primary, At(BottomRight, {-theme::Margin, StripHeight + 8}, {250, 84}),
             icons::Play)
      .OnClick(menu.ui, &UIManager::NextInDinoScreen);
  Object& back =
      AddBackButton(screen).OnClick(menu.ui, &UIManager::ShowAScreen, screens::Modes).object;
  RegisterScreen(menu, screen, back);
  // Replaces the whole list, so it has to come before AddFieldGuide, which appends its own back
  // button.
  menu.ui.modeSelectionCrossBtns = {back};
  menu.manager.AnimalSelectionPanel = screen;
  AddFieldGuide(menu);
}

}  // namespace fern::content

/*
 * Saves the interface's parts and panels without playing a level. Emblems and widgets each get a
 * sheet of their own, and then the shooting screen is built over a still jungle view at three
 * screen sizes. Dress fills in what a level would supply and hands back the hidden panels, which
 * VisitPlayPanels shows one by one. The display is saved first, because the game panel and
 * controls are then hidden for the rest.
 */
#include "content/art/creatures/Creature.h"
#include "content/art/interface/Emblems.h"
#include "content/art/interface/Widgets.h"
#include "content/art/places/Places.h"
#include "content/screens/play/ShootingScreen.h"
#include "content/screens/system/AdScreens.h"
#include "content/templates/CreatureParts.h"
#include "engine/animation/PoseMixer.h"
#include "engine/render/Camera.h"
#include "playtest/tour/Stops.h"

namespace fern::playtest {
namespace {

void ShowEmblems() {
  Object& sheet = ui::Scrim(ui::NewCanvas("Canvas"), "Sheet", Rgb(0x17302E));
  std::vector<Sprite> sprites = art::AllBadges();
  for (int i = 0; i < art::AvatarCount; ++i) sprites.push_back(art::Avatar(i));
  sprites.insert(sprites.end(), {art::HeadShotMark(), art::BodyShotMark(), art::Footprint(),
                                 art::Cartridge(), art::Crosshair(), art::Arrow()});
  for (int i = 0; const Sprite& sprite : sprites) {
    // Steps of 125 by 136 leave gaps of 9 and 20 between pictures 116 wide and high. The eleventh,
    // i = 10, starts the second row at {20, -156}.
    const Vec2 place{20 + i % 10 * 125, -20 - i / 10 * 136};
    ui::Photo(sheet, "Emblem", ui::At(ui::TopLeft, place, {116, 116}), sprite);
    ++i;
  }
}

void ShowWidgets() {
  Object& sheet = ui::Scrim(ui::NewCanvas("Canvas"), "Sheet", Rgb(0x3A5A40));
  Object& left = ui::Column(ui::Panel(sheet, "Left", ui::At(ui::Left, {24, 0}, {520, 660})),
                            "Column", ui::Stretch());
  for (const ui::ButtonKind kind :
       {ui::Primary, ui::Secondary, ui::Reward, ui::Danger, ui::Glass}) {
    // The Danger button is switched off, so the sheet also shows how a disabled button looks.
    ui::Button(left, "BUTTON", kind).interactable = kind != ui::Danger;
  }
  ui::Slider(left, "Slider", ui::Sized(400, 64)).SetValue(0.6F);
  // The value holds an accented letter and something like a tag, to show how the entry treats
  // both.
  ui::Entry(left, "Entry", ui::Sized(400, 64), "Name").SetValue("Zoë <b>");

  Object& right = ui::Column(sheet, "Right", ui::At(ui::Right, {-24, 0}, {680, 660}));
  // Three whole cards in view, ending halfway to the fourth, and the scroll bar tells of the rest.
  const Vec2 cardSize{170, 210};
  // The three cards take 510. The rest is the left margin, the two gaps between them and half of
  // the third gap.
  const float shown = theme::Margin + 3 * cardSize.x + 2.5F * theme::Gap;
  ScrollView& list = ui::ScrollList(right, "List", ui::Sized(shown, 260), Layout::Row);
  for (int i = 0; i < 5; ++i) {
    Object& card = ui::Card(list.content->object, "Card", ui::Sized(cardSize.x, cardSize.y)).object;
    // The five cards cover the states: the first is selected, the second has its picture out of
    // focus, and the last three are locked.
    ui::Photo(card, "Picture", ui::Stretch(24), art::Avatar(i)).defocus = i == 1 ? 3 : 0;
    if (i == 0) ui::SelectionMark(card);
    if (i > 1) ui::LockVeil(card);
  }
  // The bar is made outside the list, under it in the column, so it has to be handed to the list
  // to follow its scrolling.
  list.horizontalScrollbar = ui::Scrollbar(right, "Scrollbar", ui::Sized(400, 16));
  ui::Bar(right, "Bar", ui::Sized(400, 24)).SetFillAmount(0.03F);
  ui::Toggle(right, "Toggle").SetOn(true);
  ui::CoinChip(right, "Coins", "12400", ui::Sized(190, 52));
  ui::Label(right,
            "Text can be <b>bold</b>, <size=40>large</size> or <color=orange>coloured</color>, and "
            "wraps when it is too long.",
            ui::Sized(480, 90), ui::Body);
}

void LookIntoTheJungle() {
  const auto& jungle = places::Jungle();
  jungle.Build();
  const Vec3 eye = jungle.OnGround(jungle.lookouts[0].position) + axis::Up * 2.0F;
  Object& camera = NewObject("Camera", eye, Euler(0, jungle.lookouts[0].yaw, 0));
  camera.tag = "MainCamera";
  camera.Add<Camera>();
  // A wounded quarry, crossing the glade with its bar over its heads.
  const places::Lookout& lookout = jungle.lookouts[0];
  Object& quarry =
      NewObject("Orthros", jungle.OnGround(lookout.Ahead(16, -5)), Euler(0, lookout.yaw + 70, 0));
  const art::Creature orthros = art::AddCreature(quarry, art::Species::Orthros);
  // A single struck pose with no clip running keeps the quarry the same in every picture.
  StrikePose(quarry, *orthros.clips.idle1, 0.3F);
  content::AddHealthBar(quarry, orthros).SetFillAmount(0.6F);
}

// Shows what a level shows only now and then. Gives the panels, all hidden.
std::vector<Ref<Object>> Dress(const content::ShootingScreen& screen) {
  const content::LevelDialogs& d = screen.dialogs;
  content::AddLevelBadge(*screen.gamePanel).label->text = "L 12";
  screen.hits.scores->Child(0).Get<Text>()->text = "+40";
  // These marks need both steps: the object must be active and its graphic enabled before anything
  // is drawn.
  for (const Ref<Object>& handle : {screen.hits.shots, screen.hits.scores}) {
    handle->Child(0).SetActive(true);
    handle->Child(0).Get<Graphic>()->SetEnabled(true);
  }
  Object& badge = content::AddNewBadge(screen).object;
  // Under the root of the complete panel, the badge shows and hides together with it.
  badge.SetParent(d.complete.root);
  badge.SetActive(true);
  const content::MissionPanel mission = content::AddMissionPanel(screen);
  mission.line->text = "Kill 10 two headed dinosaur Orthros";
  mission.start->object.SetActive(true);
  mission.root->SetActive(false);
  // This order is the order on the sheet: twelve panels, four rows of three.
  return {mission.root,
          screen.scope,
          screen.shotgunSkin.root,
          content::AddControlsTutorial(screen).root,
          d.pause.root,
          d.complete.root,
          d.gameOver.root,
          d.adFree.root,
          d.adFreeStarted.root,
          d.noInternet.root,
          d.noAd.root,
          d.loading.root};
}

// One of the house ads, in the top left corner where a level shows it.
Ref<Object> ShowHouseAd(const Template HouseScreens::*format) {
  Object& network = NewObject("Ads");
  auto& screens = network.Add<HouseScreens>();
  content::DressHouseScreens(screens);
  const Ref<Object> ad = Spawn(screens.*format, network);
  Rectangle& frame = ui::RectOf(ad->FindDescendant("Frame"));
  // Only the place changes. The frame keeps its own size, so banner and rectangle both fit the
  // corner.
  frame.SetPlacement(ui::At(ui::TopLeft, {8, -8}, frame.SizeDelta()));
  return ad;
}

// Each panel over the jungle, with the ad that shows beside it.
void VisitPlayPanels(Tour& tour, glm::ivec2 size) {
  Session& session = tour.Scene(LookIntoTheJungle, size);
  const content::ShootingScreen screen = content::AddShootingScreen();
  const std::vector<Ref<Object>> panels = Dress(screen);
  const Ref<Object> banner = ShowHouseAd(&HouseScreens::banner);
  const std::string name = fmt::format("interface-{}x{}", size.x, size.y);
  tour.Save(name + "-display");

  screen.gamePanel->SetActive(false);
  screen.controls.panel->SetActive(false);
  // The banner makes way for the medium rectangle, which takes the same corner beside the panels.
  Destroy(banner);
  ShowHouseAd(&HouseScreens::mediumRectangle);
  // Whole division makes the second number grow with the screen: widths of 1280 and 1024 both give
  // 2, and 2560 gives 4.
  ContactSheet sheet(3, (size.x + 256) / 640);
  for (const Ref<Object>& panel : panels) {
    panel->SetActive(true);
    session.Wait(0.3);
    sheet.Add(session.Capture());
    // Hidden again at once, or the panels would pile up over one another.
    panel->SetActive(false);
  }
  tour.Save(name + "-panels", sheet);
}

}  // namespace

void VisitInterface(Tour& tour) {
  tour.Scene(ShowEmblems);
  tour.Save("interface-emblems");
  tour.Scene(ShowWidgets);
  tour.Save("interface-widgets");
  // A wide, a nearly square and a very wide screen, so the layout is seen at different
  // proportions.
  for (const glm::ivec2& size : {glm::ivec2{1280, 720}, {1024, 768}, {2560, 1080}}) {
    VisitPlayPanels(tour, size);
  }
}

}  // namespace fern::playtest

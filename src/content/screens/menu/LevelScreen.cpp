/*
 * Builds the screen where a level is chosen, with one page for each family: a hunt per creature,
 * survival and archery. A page pairs a grid of level buttons with a briefing. A level button calls
 * the family's choose method, the briefing's title follows LevelSelection::Levelno, and START
 * remembers the mode and calls the family's load method. Member pointers in
 * LevelSelection::Families say which fields of menu.levels receive a page's buttons, locks,
 * objective and screen, so one set of functions serves the lot. AddLevelScreen prepares the shared
 * lists before it adds the pages.
 */
#include "content/art/interface/Emblems.h"
#include "content/screens/menu/MenuPictures.h"
#include "content/screens/menu/ModeScreen.h"
#include "content/screens/menu/Presenters.h"
#include "content/tables/ArcheryLevels.h"
#include "game/levelflow/LevelTables.h"

namespace fern::content {
namespace {

using namespace ui;

constexpr int Columns = 5;
const Vec2 CellSize{140, 124};
const Vec2 CellPitch{154, 138};

// Holds the two steps of a mode: choose runs with the level number when a level button is clicked,
// load runs on START. The table below is indexed by the enumerator, so its rows must keep the
// order of UIManager::PlayMode.
struct ModeCalls {
  void (LevelSelection::*choose)(int);
  void (LevelSelection::*load)();
};

// By UIManager::PlayMode.
constexpr ModeCalls Calls[] = {
    {&LevelSelection::SelectLevel, &LevelSelection::LoadScene},
    {&LevelSelection::SurvivalLevelSelect, &LevelSelection::LoadSceneSurvival},
    {&LevelSelection::ArcheryLevelSelect, &LevelSelection::LoadSceneArchery},
};

// A family that is neither survival nor archery counts as hunting, so further creatures need no
// change here.
UIManager::PlayMode ModeOf(int family) {
  if (family == LevelSelection::SurvivalFamily) return UIManager::Survival;
  return family == LevelSelection::ArcheryFamily ? UIManager::Archery : UIManager::Hunting;
}

// Families below CreatureCount double as indices into CreatureRoster. A number that is neither one
// of those nor survival is titled Archery.
std::string TitleOf(int family) {
  if (family < CreatureCount) return std::string(CreatureRoster[family].displayName);
  return family == LevelSelection::SurvivalFamily ? "Survival" : "Archery";
}

Object& AddFace(Object& button, std::string_view name, int level, Color color, Color lettering) {
  Object& face = Shape(button, name, Stretch(), theme::Raised(), color).object;
  Label(face, std::to_string(level), Stretch(0, 22, 0, 0), Title.Size(58).Tint(lettering));
  return face;
}

// In the order of LevelSelection::Face.
void AddFaces(Object& button, int level, bool survival) {
  // At the start level 1 shows its Open face and print, and the others show their lock.
  const bool open = level == 1;
  AddFace(button, "Open", level, Rgb(0x4E9A5A), theme::Cream).SetActive(open);
  Object& lock = Node(button, "Lock");
  Icon(lock, icons::Lock, At(Center, {0, 14}, {40, 40}), theme::Muted);
  Label(lock, std::to_string(level), At(Bottom, {0, 14}, {80, 30}),
        ui::Heading.Size(26).Tint(theme::Muted));
  lock.SetActive(!open);
  Object& chosen = AddFace(button, "Selected", level, theme::Amber, theme::Ink);
  Shape(chosen, "Rim", Stretch(-5), Sprite::Rim(4, theme::Radius + 5), theme::Cream);
  chosen.SetActive(false);
  if (survival) Icon(button, icons::Star, At(TopRight, {-8, -8}, {26, 26})).object.SetActive(false);
  Shape(button, "Print", At(Bottom, {0, 14}, {26, 26}), art::Footprint(), {0, 0, 0, 0.3F})
      .object.SetActive(open);
}

void AddLevelButton(const MenuRoot& menu, Object& content, int family, int level) {
  const int cell = level - 1;
  const int row = cell / Columns;
  // Centres the grid of five columns and four rows on its parent. Level 1 goes to (-308, 207),
  // level 8 to (0, 69) and level 20 to (308, -207).
  const Vec2 place = Vec2(cell % Columns - 2, 1.5F - static_cast<float>(row)) * CellPitch;
  fern::Button& button = Card(content, fmt::format("Level {}", level), At(Center, place, CellSize));
  Clicking(menu, button).OnClick(menu.levels, Calls[ModeOf(family)].choose, level);
  button.interactable = level == 1;
  AddFaces(button.object, level, ModeOf(family) == UIManager::Survival);
  const LevelSelection::Family& fields = LevelSelection::Families[family];
  (menu.levels.*fields.buttons).emplace_back(button.object);
  // Level 1 has no entry among the locks, so locks start at level 2 while buttons start at level
  // 1: level 5 is buttons[4] but locks[3]. The lock is found by its place among the children, so
  // AddFaces has to run first and keep its order.
  if (level > 1)
    (menu.levels.*fields.locks).emplace_back(button.object.Child(LevelSelection::LockFace));
}

void AddPicture(const MenuRoot& menu, Object& panel, int family) {
  const Placement placement = At(Top, {0, -14}, {380, 300});
  const UIManager::PlayMode mode = ModeOf(family);
  if (mode == UIManager::Hunting) {
    // Hunting families carry the same numbers as the species, which makes this cast valid.
    const auto species = static_cast<art::Species>(family);
    Object& plate = AddShowcase(panel, placement, ColorOf(species)).object;
    Photo(plate, "Picture", Stretch(10), CreaturePicture(species, {640, 440}, true));
    return;
  }
  Image& picture = AddModePicture(panel, mode, placement);
  // Slot 0 is survival and slot 1 archery. The at() throws unless AddLevelScreen has already
  // resized the list to two.
  menu.ui.levelForwardBG.at(mode == UIManager::Survival ? 0 : 1) = picture.object;
  if (mode == UIManager::Archery) menu.ui.archeryBG = picture;
}

void AddBriefing(const MenuRoot& menu, Object& screen, int family) {
  Object& panel = Panel(screen, "Briefing", At(Left, {}, {408, BodyHeight}));
  AddPicture(menu, panel, family);
  const Ref<Text> title =
      Label(panel, "", At(Top, {0, -328}, {368, 48}), Title.Size(36).Tint(theme::Amber));
  // The title starts empty and is written by this watcher. It captures by value because it
  // outlives this call.
  panel.Add<Watcher>(
      [] { return LevelSelection::Levelno; },
      [=](int level) { title->text = fmt::format("{}  ·  Level {}", TitleOf(family), level); });
  Object& well = Well(panel, "Objective", At(Bottom, {0, 120}, {368, 84}));
  Label(well, "OBJECTIVE", At(Top, {0, -10}, {300, 22}), Caption);
  menu.levels.*LevelSelection::Families[family].objective =
      Label(well, "", At(Bottom, {0, 10}, {344, 40}), ui::Heading.Size(26));

  Object& buttons = Row(panel, "Buttons", At(Bottom, {0, 20}, {368, 84}), 12);
  const bool withGuns = ModeOf(family) == UIManager::Survival;
  if (withGuns) {
    ui::Button(buttons, "GUNS", Secondary, Sized(132, 84))
        .OnClick(menu.ui, &UIManager::ShowGunSelectionOnSurvival);
  }
  // With GUNS beside it the button is 224 wide, and 132 + 12 + 224 fills the row's 368. Alone it
  // takes the full width.
  ui::Button(buttons, "START", Primary, Sized(withGuns ? 224 : 368, 84), icons::Play)
      .OnClick(menu.ui, &UIManager::RememberMode)
      .OnClick(menu.levels, Calls[ModeOf(family)].load);
}

void AddFamily(const MenuRoot& menu, Object& parent, int family) {
  // The two panels, 808 and 408 wide, leave a gap of 16 in the 1232.
  Object& screen = Node(parent, TitleOf(family), InBody(Center, 1232));
  screen.SetActive(false);
  // All twenty fit, so the content fills its view and never has to move.
  Object& content =
      Node(Node(Panel(screen, "Levels", At(Right, {}, {808, BodyHeight})), "View"), "Content");
  for (int level = 1; level <= scenes::LevelCount; ++level)
    AddLevelButton(menu, content, family, level);
  AddBriefing(menu, screen, family);
  menu.levels.*LevelSelection::Families[family].screen = screen;
  menu.levels.allLevels.emplace_back(screen);
}

}  // namespace

void AddLevelScreen(const MenuRoot& menu) {
  // Copies the tables' counts into the arrays LevelSelection holds. Level 1 is entry 0 in both.
  for (int i = 0; i < scenes::LevelCount; ++i) {
    menu.levels.FreeDinoSpawnCount[i] = HuntingLevels[i].targets;
    menu.levels.survivalEnemiesCount[i] = SurvivalLevels[i].targets;
    menu.levels.archerylEnemiesCount[i] = ArcheryLevels[i].creatures;
  }
  Object& screen = NewScreen(menu, screens::Levels, theme::Scrim);
  AddScreenTitle(screen, "CHOOSE A LEVEL");
  menu.ui.freeBG = screen.Get<Image>();
  menu.ui.levelForwardBG.resize(2);
  for (int family = 0; family < std::ssize(LevelSelection::Families); ++family)
    AddFamily(menu, screen, family);

  Object& backs = Node(screen, "Backs");
  // Two ways back share one holder: the first steps through NextInDinoScreen, the second returns
  // to the modes. Their order in the list is their index.
  menu.ui.levelSelectionCrossBtns = {
      AddBackButton(backs).OnClick(menu.ui, &UIManager::NextInDinoScreen).object,
      AddBackButton(backs).OnClick(menu.ui, &UIManager::ShowAScreen, screens::Modes).object};
  menu.manager.LevelSelectionPanel = screen;
  RegisterScreen(menu, screen, backs);
}

}  // namespace fern::content

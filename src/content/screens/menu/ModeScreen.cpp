/*
 * Builds the screen on which the player picks one of three modes, and the mode picture that other
 * screens can reuse. One table, indexed by UIManager::PlayMode, supplies each card's words, icon,
 * colour and creature. Hunting leads on to the creature screen, while Survival and Archery go
 * straight to the levels through OpensLevels.
 */
#include "content/screens/menu/ModeScreen.h"

#include "content/screens/menu/MenuPictures.h"

namespace fern::content {
namespace {

using namespace ui;

struct ModeLook {
  std::string_view name;
  std::string_view title;
  std::string_view pitch;
  char32_t icon;
  unsigned color;
  art::Species star;
};

// The rows must stand in the order of the PlayMode values, since a mode is used directly as the
// index.
constexpr ModeLook Modes[] = {
    {"Hunting", "HUNTING", "Pick your quarry and track it down before the time runs out.",
     icons::Target, 0x8FCB62, art::Species::Trex},
    {"Survival", "SURVIVAL", "They are hunting you, and some of them breathe fire.", icons::Fire,
     0xF59A4A, art::Species::FireBoss},
    {"Archery", "ARCHERY", "Hold your tower with arrows of wood, fire and ice.", icons::Tower,
     0x7CC4EC, art::Species::Spinosaurus},
};

fern::Button& AddModeCard(Object& row, UIManager::PlayMode mode) {
  const ModeLook& look = Modes[mode];
  fern::Button& card = Card(row, look.name, Sized(384, 544), theme::Panel);
  AddModePicture(card.object, mode, At(Top, {0, -10}, {364, 344}));
  Label(card.object, std::string(look.title), At(Bottom, {0, 104}, {340, 52}), Title);
  Label(card.object, std::string(look.pitch), At(Bottom, {0, 26}, {330, 72}),
        Body.Size(23).Tint(theme::Muted));
  const Sprite medal{
      .radius = Sprite::Round, .border = 4, .borderColor = theme::Amber, .shadow = 6};
  // The picture ends 354 below the card's top, and the disc is centred at 350, so it straddles the
  // picture's lower edge.
  Object& disc =
      Shape(card.object, "Medal", Around(Top, {0, -350}, {68, 68}), medal, Rgb(0x0B1B1A)).object;
  Icon(disc, look.icon, Stretch(17), theme::Amber);
  return card;
}

}  // namespace

Image& AddModePicture(Ref<Object> parent, UIManager::PlayMode mode, const Placement& placement) {
  const ModeLook& look = Modes[mode];
  Image& plate = AddShowcase(parent, placement, Rgb(look.color));
  const bool withTower = mode == UIManager::Archery;
  if (withTower)
    Photo(plate.object, "Tower", At(BottomRight, {-6, 40}, {150, 240}), TowerPicture());
  // Added after the tower, and with larger insets beside it, so that both figures can be made out.
  Photo(plate.object, "Star", Stretch(10, 20, withTower ? 60 : 10, withTower ? 70 : 16),
        CreaturePicture(look.star, {512, 480}, true));
  return plate;
}

void AddModeScreen(const MenuRoot& menu) {
  Object& screen = NewScreen(menu, screens::Modes, theme::Scrim);
  AddScreenTitle(screen, "CHOOSE A MODE");
  // Three cards of 384 and two gaps of 28 take 1208 of the 1232.
  Object& row = Row(screen, "Cards", InBody(Center, 1232), 28);
  AddModeCard(row, UIManager::Hunting)
      .OnClick(menu.ui, &UIManager::ShowAScreen, screens::Creatures);
  OpensLevels(menu, AddModeCard(row, UIManager::Survival), &UIManager::SurvivalBtnClicked);
  OpensLevels(menu, AddModeCard(row, UIManager::Archery), &UIManager::ArcheryModeBtnClicked);
  Object& back =
      AddBackButton(screen).OnClick(menu.ui, &UIManager::ShowAScreen, screens::Main).object;
  RegisterScreen(menu, screen, back);
  // The same back button is known to UIManager twice: by place, through RegisterScreen, and by
  // this field.
  menu.ui.EnvSelectionCrossBtn = back;
  menu.manager.ModeSelection = screen;
}

}  // namespace fern::content

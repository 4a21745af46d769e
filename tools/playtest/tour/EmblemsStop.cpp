/*
 * Lays badges, avatars and six marks out in a grid on one dark sheet and saves the picture as
 * "emblems".
 */
#include "content/art/interface/Emblems.h"
#include "content/art/interface/Widgets.h"
#include "playtest/tour/Tour.h"

namespace fern::playtest {
namespace {

void ShowEmblems() {
  Object& sheet = ui::Scrim(ui::NewCanvas("Canvas"), "Sheet", Rgb(0x17302E));
  std::vector<Sprite> sprites = art::AllBadges();
  for (int i = 0; i < art::AvatarCount; ++i) sprites.push_back(art::Avatar(i));
  sprites.insert(sprites.end(), {art::HeadShotMark(), art::BodyShotMark(), art::Footprint(),
                                 art::Cartridge(), art::Crosshair(), art::Arrow()});
  for (int i = 0; const Sprite& sprite : sprites) {
    // Ten to a row, going down from the top left: i = 23 falls in column 3 of row 2, at {395,
    // -292}.
    const Vec2 place{20 + i % 10 * 125, -20 - i / 10 * 136};
    ui::Photo(sheet, "Emblem", ui::At(ui::TopLeft, place, {116, 116}), sprite);
    ++i;
  }
}

}  // namespace

void VisitEmblems(Tour& tour) {
  tour.Studio(ShowEmblems);
  tour.Save("emblems");
}

}  // namespace fern::playtest

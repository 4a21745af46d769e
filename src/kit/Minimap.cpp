/*
 * Places a blip for each live marker, turned so that the viewer's heading points up. Blips belong
 * to no marker: they are handed out by index, so colour and size are set anew each time, and those
 * left over are hidden.
 */
#include "kit/Minimap.h"

#include "engine/ui/Image.h"

namespace fern {

void Minimap::OnLateFrame() {
  if (!viewer) return;
  const Quat toMap = Euler(0, -viewer->EulerAngles().y, 0);
  const float radius = ui::RectOf(object).Size().x / 2;
  size_t shown = 0;
  ForEachLive<MinimapMarker>([&](const MinimapMarker& marker) {
    const Vec3 offset = toMap * Flat(marker.object.Position() - viewer->Position()) / range;
    // At 160 m with a range of 80 this is 2, which pulls the blip back to the rim.
    const float beyond = std::max(Length(offset), 1.0F);
    Image& blip = Blip(shown++);
    blip.color = marker.color;
    Rectangle& place = ui::RectOf(blip.object);
    place.SetAnchoredPosition(Vec2(offset.x, offset.z) / beyond * (radius - 8));
    place.SetSizeDelta(Vec2(marker.size * (beyond > 1 ? 0.75F : 1)));
  });
  for (size_t i = 0; i < blips.size(); ++i) blips[i]->SetEnabled(i < shown);
}

Image& Minimap::Blip(size_t index) {
  if (index == blips.size()) {
    blips.emplace_back(ui::Node(object, "Blip", ui::Sized(1, 1)).Add<Image>(Sprite::Circle()));
  }
  return *blips[index];
}

}  // namespace fern

/*
 * Fills a canvas with one button per listed clip when the component starts, each wired to the clip
 * player on the same object.
 */
#include "content/screens/Play_animations.h"

#include "content/art/interface/Widgets.h"
#include "engine/animation/ClipPlayer.h"

namespace fern::content {

void Play_animations::OnStart() {
  const Ref<ClipPlayer> player = object.Get<ClipPlayer>();
  Object& column = ui::Column(ui::NewCanvas("Clips", 0, object), "Buttons",
                              ui::At(ui::Left, {12, 0}, {180, 700}), 4);
  for (const char* clip :
       {"idle", "walk_loop", "Run", "Eat", "Roar", "Snap", "hit", "Dodge", "Jump", "Look_right",
        "Look_left", "Death", "Talk", "Fart", "Dance", "Burp"}) {
    Button& button = ui::Button(column, clip, ui::Secondary, ui::Sized(180, 40));
    // Clips that this model lacks keep their places, but their buttons are dead.
    button.interactable = player->Has(clip);
    button.OnClick([player, clip] { player->CrossFade(clip); });
  }
}

}  // namespace fern::content

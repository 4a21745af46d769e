/*
 * Builds what the older screens share: a page turner, a loading curtain and click sounds.
 * AddPageTurner gives an Animator one state per page, chosen by an integer parameter. The clip of
 * each state holds an alpha for every page, and DrivePage passes each alpha on to the FadingGroup
 * of its page.
 */
#include "content/screens/legacy/LegacyScreens.h"

#include "content/sounds/LevelSounds.h"

namespace fern::content {
namespace {

using namespace ui;

std::string PageName(size_t index) { return fmt::format("Page {}", index); }

// With three pages and page 1 shown, the clip holds 0, 1, 0. Naming every page in every clip is
// what takes the page being left down to 0. The count is part of the asset name because turners of
// different lengths need different clips.
Asset<Clip> PageClip(size_t shown, size_t count) {
  return {fmt::format("interface/page {} of {}", shown, count), [=] {
            Clip clip{1, Wrap::Hold};
            for (size_t i = 0; i < count; ++i)
              clip.Value(PageName(i), {{0, i == shown ? 1.0F : 0}});
            return clip;
          }};
}

void DrivePage(Animator& turner, size_t index, Object& page) {
  const auto show = [group = Ref(page.Add<FadingGroup>())](float alpha) {
    group->alpha = alpha;
    // A page that has all but faded out must not catch touches meant for the page now shown.
    group->blocksTouches = alpha > 0.01F;
  };
  // Sets the starting look directly, so that the first page shows before the animator has driven
  // anything.
  show(index == 0 ? 1 : 0);
  turner.Drive(PageName(index), show);
}

}  // namespace

Animator& AddPageTurner(Object& owner, std::string_view parameter, std::vector<Ref<Object>> pages,
                        float fadeSeconds) {
  auto& turner = owner.Add<Animator>();
  turner.realTime = true;
  for (size_t i = 0; i < pages.size(); ++i) {
    turner.AddState(PageName(i), PageClip(i, pages.size()));
    turner.AddTransition(Animator::AnyState, PageName(i))
        .When(parameter, static_cast<int>(i))
        .Fade(fadeSeconds);
    // An empty page still has its state and transition, so the pages after it keep their numbers.
    if (pages[i]) DrivePage(turner, i, *pages[i]);
  }
  return turner;
}

void AddScreenTransition() {
  Object& canvas = NewCanvas("Screen transition", 10);
  Object& curtain = Scrim(canvas, "Curtain", Rgb(0x24504A));
  curtain.Get<Image>()->sprite.bottom = {0.25F, 0.3F, 0.32F, 1};
  Icon(curtain, icons::Tower, At(Center, {0, 50}, {150, 150}), theme::Amber);
  AddPageTurner(canvas, "Transition", {nullptr, curtain}, 0.6F);
  // Hangs from the canvas and not from the curtain, so the turner's fade does not reach it.
  Label(canvas, "LOADING", At(Center, {0, -80}, {600, 56}), Title).object.name = "Loading text";
}

void AddClickSounds(Object& canvas) {
  AudioSource& speaker = AddSound(canvas, sounds::Click());
  // Buttons on inactive objects are included, or they would stay silent once shown.
  for (const Ref<fern::Button> button : canvas.GetAllInChildren<fern::Button>(Hidden::Include)) {
    button->OnClick(speaker, &AudioSource::Play);
  }
}

}  // namespace fern::content

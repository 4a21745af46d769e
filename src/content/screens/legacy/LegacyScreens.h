#pragma once

#include <span>

#include "content/art/interface/Widgets.h"
#include "engine/animation/Animator.h"

namespace fern {
class BowScript;
class MainMenuTD;
class Manager;
class Spawner;
class Tutorial;
}  // namespace fern

// The interface of the older tower-defence loop. Its rules find most of it by name, and see only
// what is active, so all of that starts active.
namespace fern::content {

struct LevelCard {
  std::string title;
  std::string subtitle;
  char32_t icon;
};

// The cards lead to build indices 1, 2 and so on.
void AddLegacyMenuScreen(MainMenuTD& menu, std::span<const LevelCard> cards);
void AddLegacyLevelScreen(Manager& level, Spawner& spawner);
void AddLegacyTutorialScreen(Manager& level, Tutorial& lesson);
void AddBowRangeScreen(BowScript& bow);

// What they share.

// Shows one of the pages, the one whose place in the list the parameter holds, by fading. An empty
// Ref is a page with nothing on it.
Animator& AddPageTurner(Object& owner, std::string_view parameter, std::vector<Ref<Object>> pages,
                        float fadeSeconds = 0.25F);
// "Screen transition" and "Loading text", over everything else.
void AddScreenTransition();
// For every button that the canvas has so far.
void AddClickSounds(Object& canvas);

}  // namespace fern::content

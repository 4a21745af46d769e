/*
 * Eases a horizontal list so that one card rests in the centre, and enlarges the front button of a
 * mode list. Each frame finds the nearest card, moves the panel towards the nearest or the
 * requested one, then restyles the cards. Requests and drags merely set flags that the next frame
 * acts on. Those flags are static, so a drag on one carousel holds back the easing of the others
 * too.
 */
#include "game/menu/ScrollViewHandler_SnapRect.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Ui.h"
#include "game/menu/Choices.h"

namespace fern {
namespace {

// The resting look of a card: pivot and height apply at once, while the scale eases at its own
// rate per axis.
struct Look {
  float pivotY;
  float y;
  float scale;
  float rateX;
  float rateY;
};
constexpr Look CenterLook{0, -90, 1.1F, 20, 20};
constexpr Look NeighbourLook{0.5F, -20, 0.85F, 25, 20};
constexpr Look FarLook{0.5F, -30, 0.85F, 30, 30};

void Apply(const Look& look, Rectangle& rectangle) {
  rectangle.SetPivot({0.5F, look.pivotY});
  Object& item = rectangle.object;
  item.SetLocalPosition({item.LocalPosition().x, look.y, item.LocalPosition().z});
  const Vec3 scale = item.LocalScale();
  // In a frame of 0.02 s a rate of 20 covers 0.4 of the gap, so a card growing from 0.85 to 1.1
  // reaches 0.95.
  item.SetLocalScale({Lerp(scale.x, look.scale, time::Delta() * look.rateX),
                      Lerp(scale.y, look.scale, time::Delta() * look.rateY), scale.z});
}

}  // namespace

void ScrollViewHandler_SnapRect::OnCreate() {
  ScrollView& view =
      object.Get<ScrollView>() ? *object.Get<ScrollView>() : object.Add<ScrollView>();
  view.horizontal = view.inertia = true;
  view.vertical = false;
  // Free movement lets even the first and last cards reach the centre.
  view.movement = ScrollView::Movement::Unrestricted;
  view.decelerationRate = 0.001F;
}

// The card that settles in the centre chooses its creature, so the list opens on the chosen one.
void ScrollViewHandler_SnapRect::OnEnable() {
  if (CurrentScroller == ObjectType::Colors) Measure();
  ManualLerpToItem(choices::Creature());
}

void ScrollViewHandler_SnapRect::OnStart() { Measure(); }

void ScrollViewHandler_SnapRect::Measure() {
  TransformOfEachItem.clear();
  for (const Ref<Object>& item : TotalItems) TransformOfEachItem.emplace_back(ui::RectOf(item));
  distanceFromCenter.resize(TotalItems.size());
  if (TotalItems.size() < 2) return;
  const Vec2 gap =
      TransformOfEachItem[1]->AnchoredPosition() - TransformOfEachItem[0]->AnchoredPosition();
  // The first gap stands for all of them and loses its fraction: 250.7 becomes 250. With fewer
  // than two cards the old distance stays.
  itemDistance = static_cast<int>(std::abs(gap.x));
}

void ScrollViewHandler_SnapRect::OnFrame() {
  FindNearest();
  if (draging && StartScroll) return;
  if (!draging) EaseTo(StartScroll ? ManualNum : minItemNum);
  if (isResizeable) ApplyLooks();
}

void ScrollViewHandler_SnapRect::FindNearest() {
  const float center = CenterOfScrollingPanel->object.Position().x;
  minItemNum = 0;
  for (int i = 0; i < std::ssize(TransformOfEachItem); ++i) {
    distanceFromCenter[i] = std::abs(center - TransformOfEachItem[i]->object.Position().x);
    // On a tie the later card wins.
    if (distanceFromCenter[i] <= distanceFromCenter[minItemNum]) minItemNum = i;
  }
}

void ScrollViewHandler_SnapRect::EaseTo(int item) {
  // Item 2 of cards 300 apart puts the panel at -600; item 0 belongs at 0.
  const auto target = static_cast<float>(-item * itemDistance);
  Vec2 position = MainScrollPanel->AnchoredPosition();
  position.x = Lerp(position.x, target, time::Delta() * 10);
  MainScrollPanel->SetAnchoredPosition(position);
  // A request ends once the position rounds to its target, for example -599.6 for -600. From then
  // on the nearest card is held.
  if (std::nearbyint(position.x) == target) StartScroll = false;
}

void ScrollViewHandler_SnapRect::ApplyLooks() {
  for (int i = 0; i < std::ssize(TransformOfEachItem); ++i) {
    const int away = std::abs(i - minItemNum);
    if (away <= 1) {
      // The centre card and its neighbours are styled every frame, the rest just while the list is
      // being dragged or sent somewhere.
      Apply(away == 0 ? CenterLook : NeighbourLook, *TransformOfEachItem[i]);
    } else if (draging || StartScroll) {
      Apply(FarLook, *TransformOfEachItem[i]);
    }
  }
}

void ScrollViewHandler_SnapRect::ManualLerpToItem(int index) {
  ManualNum = index;
  StartScroll = true;
}

void ScrollViewHandler_SnapRect::ManualLerpToItem() {
  const Ref<Object> pressed = ui::Selected();
  if (!pressed) return;
  if (const auto item = pressed->Get<ScrollObjectIndex>()) ManualLerpToItem(item->itemIndex);
}

void ScrollViewHandler_SnapRect::StartDragging() {
  // An end still pending from the last drag would otherwise clear the flag in the middle of this
  // one.
  dragEnd.Stop();
  StartScroll = false;
  draging = true;
}

void ScrollViewHandler_SnapRect::EndDragging() {
  // The drag counts for another 0.1 s, so easing starts slightly after release.
  dragEnd = After(0.1F, [] { draging = false; });
}

void ModeSelectionSliderController::OnStart() {
  Rectangle& content = ui::RectOf(ModePanel->Child(1).Child(0));
  content.SetAnchors(content.GetPlacement().anchorMin, ui::TopRight);
}

void ModeSelectionSliderController::OnFrame() {
  if (!ModePanel->ActiveInHierarchy()) return;
  const float value = HorizontalScrollRect->Value();
  // Both limits belong to the middle button: 0.2 and 0.8 give 1, while 0.19 gives 0 and 0.81 gives
  // 2.
  const int front = value > 0.8F ? 2 : value >= 0.2F ? 1 : 0;
  for (int i = 0; i < std::ssize(AllModesButton); ++i) {
    ui::RectOf(AllModesButton[i]).SetSizeDelta(i == front ? Vec2(422, 282) : Vec2(323, 216));
  }
  Rectangle& badge = ui::RectOf(AllModesButton[1]->Child(0));
  badge.SetSizeDelta(front == 1 ? Vec2(91, 88) : Vec2(61, 59));
  badge.SetAnchoredPosition(front == 1 ? Vec2(165, 104) : Vec2(131, 82));
}

}  // namespace fern

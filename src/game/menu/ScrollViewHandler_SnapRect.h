#pragma once

#include <vector>

#include "engine/ui/Slider.h"

namespace fern {

namespace ComponentExtensions {
// Empty for a component outside the interface.
inline Ref<Rectangle> rectTransform(const Component& component) {
  return component.object.Get<Rectangle>();
}
}  // namespace ComponentExtensions

// A horizontal list that eases an item into its centre: the nearest, or one that was asked for.
class ScrollViewHandler_SnapRect : public Component {
 public:
  // Only `Colors` differs: it is measured again whenever it is enabled.
  enum class ObjectType { Cars, Rims, Colors, SpecialOffers };

  // Shared by all carousels: on the way to item `ManualNum`, and under the player's finger.
  static inline bool StartScroll = false;
  static inline bool draging = false;

  ObjectType CurrentScroller = ObjectType::Cars;
  // Lifts and enlarges the centre item.
  bool isResizeable = false;
  Ref<Rectangle> MainScrollPanel;
  // From the left, evenly spaced.
  std::vector<Ref<Object>> TotalItems;
  Ref<Rectangle> CenterOfScrollingPanel;
  int ManualNum = 0;
  int minItemNum = 0;

  void ManualLerpToItem(int index);
  // To the item that was just pressed.
  void ManualLerpToItem();
  void CloseManualLerp() { StartScroll = false; }
  void StartDragging();
  void EndDragging();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { draging = false; }
  void OnStart() override;
  void OnFrame() override;

 private:
  void Measure();
  void FindNearest();
  void EaseTo(int item);
  void ApplyLooks();

  std::vector<Ref<Rectangle>> TransformOfEachItem;
  std::vector<float> distanceFromCenter;
  int itemDistance = 0;
  Task dragEnd;
};

// On each item that can be pressed.
class ScrollObjectIndex : public Component {
 public:
  explicit ScrollObjectIndex(int itemIndex) : itemIndex(itemIndex) {}

  int itemIndex;
  // For the item's own use; the carousel does not touch it.
  Ref<Object> adButton;
};

// Enlarges whichever of three mode buttons the scroll bar has brought to the front.
class ModeSelectionSliderController : public Component {
 public:
  static inline Ref<ModeSelectionSliderController> instance;

  Ref<Scrollbar> HorizontalScrollRect;
  std::array<Ref<Object>, 3> AllModesButton;
  Ref<Object> ModePanel;

  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace fern

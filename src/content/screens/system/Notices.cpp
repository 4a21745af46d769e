/*
 * Shows the messages queued in Os::Get().notices on a bar at the top of the screen. AddNotices
 * builds the bar and gives it to a NoticeBar, which counts down each frame, takes the next message
 * when the last has run out, and hides the bar when none is left.
 */
#include "content/screens/system/Notices.h"

#include "content/art/interface/Icons.h"
#include "content/art/interface/Widgets.h"
#include "engine/os/Os.h"
#include "engine/scene/Scene.h"

namespace fern::content {
namespace {

constexpr int NoticeOrder = 1100;
constexpr float LettersReadASecond = 15;

class NoticeBar : public Component {
 public:
  Ref<Object> bar;
  Ref<Text> label;

 private:
  void OnFrame() override {
    secondsLeft -= time::RealDelta();
    if (auto& notices = Os::Get().notices; secondsLeft <= 0 && !notices.empty()) {
      label->text = notices.front();
      notices.pop_front();
      // A text of size 30 stays for 1 + 30 / 15 = 3 seconds, and even an empty one gets a second.
      secondsLeft = 1 + static_cast<float>(label->text.size()) / LettersReadASecond;
    }
    bar->SetActive(secondsLeft > 0);
  }
  // Messages keep running out, and new ones keep coming, on held frames too.
  void OnHeldFrame() override { OnFrame(); }

  float secondsLeft = 0;
};

}  // namespace

void AddNotices(Object& parent) {
  Object& canvas = ui::NewCanvas("Notices", NoticeOrder, parent);
  Object& bar = ui::Shape(canvas, "Notice", ui::At(ui::Top, {0, -72}, {640, 96}),
                          theme::Plate(theme::Radius, 12), Color(Vec3(theme::Panel), 1))
                    .object;
  ui::Icon(bar, icons::Info, ui::At(ui::Left, {22, 0}, {34, 34}), theme::Amber);
  // Sits on the canvas rather than on the bar, because the bar is switched off between messages
  // and the countdown has to go on.
  auto& notices = canvas.Add<NoticeBar>();
  notices.bar = bar;
  notices.label = ui::Label(bar, "", ui::Stretch(72, 8, 20, 8), ui::Body.Size(23).Align(ui::Left));
  // Messages are shown as they are, with any tags in them left as text.
  notices.label->literal = true;
  bar.SetActive(false);
}

}  // namespace fern::content

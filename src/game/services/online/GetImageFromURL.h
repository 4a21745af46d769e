#pragma once

#include <optional>

#include "engine/os/Threads.h"
#include "engine/scene/Event.h"
#include "engine/ui/Image.h"

namespace fern {

// The cross-promotion banner, whose picture and link come from the remote configuration.
class GetImageFromURL : public Component {
 public:
  Ref<Image> img1;
  // So that the screen can keep the banner out of sight until there is something to show.
  Event<> onPicture;

  void OpenURL();
  // Blocks, so it belongs on a worker. Nothing for a failed download.
  static std::optional<Picture> GetRemoteTexture(const std::string& url, std::stop_token stop);

 private:
  void OnStart() override;
  void Show(const Asset<Picture>& picture);

  WorkerThread thread;
};

}  // namespace fern

/*
 * Downloads and decodes the banner's picture on a worker thread, then shows it on the main thread.
 * The address is read once, in OnStart, so FirebaseManager must have filled ADUrl by then for a
 * picture to appear.
 */
#include "game/services/online/GetImageFromURL.h"

#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/os/Os.h"
#include "engine/render/Pictures.h"
#include "game/services/OnMainThread.h"
#include "game/services/online/FirebaseManager.h"

namespace fern {
namespace {

// 4 << 20 is 4,194,304 bytes, or 4 MiB.
constexpr size_t MaxPictureBytes = 4 << 20;

}  // namespace

void GetImageFromURL::OnStart() {
  if (FirebaseManager::Instance->ADUrl.empty() || !os::IsReachable()) return;
  // The worker gets its own copy of the address, and GetRemoteTexture is static, so no component
  // field is read during the download.
  thread.Run([url = FirebaseManager::Instance->ADUrl, stop = thread.StopToken(),
              show = OnMainThread(Ref(this), &GetImageFromURL::Show)] {
    if (auto picture = GetRemoteTexture(url, stop)) show(Asset<Picture>(std::move(*picture)));
  });
}

std::optional<Picture> GetImageFromURL::GetRemoteTexture(const std::string& url,
                                                         std::stop_token stop) {
  const http::Reply reply =
      http::Perform({.url = url, .maxBytes = MaxPictureBytes}, std::move(stop));
  // Decoding alone decides success; the reply's error only chooses the text of the warning.
  std::optional<Picture> picture = pictures::Decode(reply.body);
  if (!picture) {
    log::Warning("Cross-promotion picture: {}",
                 reply.error.empty() ? "not a usable picture" : reply.error);
  }
  return picture;
}

void GetImageFromURL::Show(const Asset<Picture>& picture) {
  // The texture goes in first because a listener may reveal the banner at once.
  img1->sprite.texture = picture;
  onPicture();
}

void GetImageFromURL::OpenURL() {
  FirebaseManager::Instance->LogEvent("Cross_Promotion_Clicked");
  os::OpenLink(FirebaseManager::Instance->ClickURL);
}

}  // namespace fern

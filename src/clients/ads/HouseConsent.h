#pragma once

#include "clients/ads/ConsentClient.h"
#include "clients/ads/HouseScreens.h"
#include "engine/os/Threads.h"

namespace fern {

// The built-in consent service. It asks everywhere, once, and keeps the answer in the save.
class HouseConsent : public ConsentClient {
 public:
  // 1 for yes and 0 for no; absent until the player has answered.
  static constexpr std::string_view AnswerKey = "AdConsent";

  Ref<HouseScreens> screens;

  void Update(Request request, ConsentDone done) override;
  bool IsFormAvailable() const override { return true; }
  bool IsRequired() const override;
  void LoadForm(Loaded done) override;

 private:
  class Form;

  Routine Ask(ConsentDone dismissed);
  bool TryOpen(const ConsentDone& dismissed);

  WorkerThread thread;
};

}  // namespace fern

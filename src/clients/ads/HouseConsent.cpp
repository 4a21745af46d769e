/*
 * Asks for consent on one of the game's own screens and stores the answer. Showing the form starts
 * a routine that retries every frame until no other screen is open.
 */
#include "clients/ads/HouseConsent.h"

#include "engine/store/Store.h"

namespace fern {

class HouseConsent::Form : public ConsentForm {
 public:
  explicit Form(HouseConsent& client) : client(client) {}

  void Show(ConsentDone dismissed) override { client->Start(client->Ask(std::move(dismissed))); }

 private:
  Ref<HouseConsent> client;
};

void HouseConsent::Update(Request /*request*/, ConsentDone done) {
  thread.Run([done = std::move(done)] { done(""); });
}

// A stored no counts as an answer too, so that player is not asked again.
bool HouseConsent::IsRequired() const { return !store::Has(AnswerKey); }

void HouseConsent::LoadForm(Loaded done) {
  thread.Run([done = std::move(done), form = std::make_shared<Form>(*this)] { done(form, ""); });
}

// An ad may be in the way.
Routine HouseConsent::Ask(ConsentDone dismissed) {
  while (!TryOpen(dismissed)) co_await NextFrame();
}

bool HouseConsent::TryOpen(const ConsentDone& dismissed) {
  return screens->Open(screens->consentForm, [this, dismissed](bool agreed) {
    // Stored before the callback is queued, so IsRequired is already false when the caller hears
    // of it.
    store::SetInt(AnswerKey, agreed);
    thread.Run([dismissed] { dismissed(""); });
  });
}

}  // namespace fern

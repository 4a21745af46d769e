/*
 * Waits until a fetched remote flag asks for consent, then runs a chain of callbacks: update the
 * consent info, load a form, show it, load the next. Each client callback comes back through
 * OnMainThread, and an error at any step is logged and ends the chain.
 */
#include "game/services/ads/GDPRScript.h"

#include "engine/core/Log.h"
#include "game/services/OnMainThread.h"
#include "game/services/online/FirebaseManager.h"

namespace fern {
namespace {

bool Failed(const std::string& error) {
  if (!error.empty()) log::Error("{}", error);
  return !error.empty();
}

// Going offline clears isVariablesFetched, so the flag counts only in a period online whose fetch
// succeeded.
bool ConsentIsAskedFor() {
  return FirebaseManager::isVariablesFetched && FirebaseManager::Instance &&
         FirebaseManager::Instance->Enable_GDPR_in_Game;
}

}  // namespace

Routine GDPRScript::EnabledGDPR() {
  while (!ConsentIsAskedFor()) co_await NextFrame();
  client->Update({.underAgeOfConsent = false},
                 OnMainThread(Ref(this), &GDPRScript::OnConsentInfoUpdated));
}

void GDPRScript::OnConsentInfoUpdated(const std::string& error) {
  if (!Failed(error) && client->IsFormAvailable()) LoadConsentForm();
}

void GDPRScript::LoadConsentForm() {
  client->LoadForm(OnMainThread(Ref(this), &GDPRScript::OnLoadConsentForm));
}

void GDPRScript::OnLoadConsentForm(const std::shared_ptr<ConsentForm>& form,
                                   const std::string& error) {
  if (Failed(error)) return;
  consentForm = form;
  // The loop of loading and showing ends here: once consent is no longer required, the new form is
  // kept but not shown.
  if (client->IsRequired()) consentForm->Show(OnMainThread(Ref(this), &GDPRScript::OnShowForm));
}

void GDPRScript::OnShowForm(const std::string& error) {
  if (!Failed(error)) LoadConsentForm();
}

}  // namespace fern

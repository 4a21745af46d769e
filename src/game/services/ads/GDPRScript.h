#pragma once

#include "clients/ads/ConsentClient.h"

namespace fern {

// Asks for ad consent, if the remote flag says so, for as long as the client finds it required.
class GDPRScript : public Component {
 public:
  Ref<ConsentClient> client;
  std::shared_ptr<ConsentForm> consentForm;

 private:
  void OnStart() override { Start(EnabledGDPR()); }
  Routine EnabledGDPR();
  void OnConsentInfoUpdated(const std::string& error);
  void LoadConsentForm();
  void OnLoadConsentForm(const std::shared_ptr<ConsentForm>& form, const std::string& error);
  void OnShowForm(const std::string& error);
};

}  // namespace fern

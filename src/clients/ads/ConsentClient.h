#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace fern {

// An empty error means success.
using ConsentDone = std::function<void(std::string error)>;

class ConsentForm {
 public:
  virtual ~ConsentForm() = default;

  virtual void Show(ConsentDone dismissed) = 0;
};

// The first ad network's consent service. It is called on the main thread, and calls back on a
// thread of its own.
class ConsentClient : public Component {
 public:
  struct Request {
    bool underAgeOfConsent = false;
  };
  using Loaded = std::function<void(std::shared_ptr<ConsentForm> form, std::string error)>;

  virtual void Update(Request request, ConsentDone done) = 0;
  virtual bool IsFormAvailable() const = 0;
  virtual bool IsRequired() const = 0;
  virtual void LoadForm(Loaded done) = 0;
};

}  // namespace fern

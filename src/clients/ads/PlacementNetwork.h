/*
 * Defines the requests to the second ad network and the listeners that hear the results. A request
 * passes a placement name and a listener by reference, and load and show results carry the name
 * back, so one listener can serve several placements.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace fern {

struct PlacementError {
  std::string name;
  std::string message;
};

// The built-in network reports Completed for an ad watched to the end and Skipped otherwise.
enum class ShowCompletion { Skipped, Completed, Unknown };

// The protected destructor keeps anyone from deleting a listener through this interface: the
// network does not own it.
class InitializationListener {
 public:
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(const PlacementError& error) = 0;

 protected:
  ~InitializationListener() = default;
};

class LoadListener {
 public:
  virtual void OnAdLoaded(const std::string& placement) = 0;
  virtual void OnAdFailedToLoad(const std::string& placement, const PlacementError& error) = 0;

 protected:
  ~LoadListener() = default;
};

// In the built-in network, a Show that opens a screen leads to OnShowStart and, after closing,
// OnShowComplete; one that cannot open leads to OnShowFailure alone.
class ShowListener {
 public:
  virtual void OnShowFailure(const std::string& placement, const PlacementError& error) = 0;
  virtual void OnShowStart(const std::string& placement) = 0;
  virtual void OnShowClick(const std::string& placement) = 0;
  virtual void OnShowComplete(const std::string& placement, ShowCompletion state) = 0;

 protected:
  ~ShowListener() = default;
};

// The second ad network. It calls back on the main thread, never from inside a request. A listener
// must live as long as the network does.
class PlacementNetwork : public Component {
 public:
  virtual bool IsInitialized() const = 0;
  virtual void Initialize(const std::string& gameId, bool testMode,
                          InitializationListener& listener) = 0;
  virtual void Load(const std::string& placement, LoadListener& listener) = 0;
  virtual void Show(const std::string& placement, ShowListener& listener) = 0;
};

}  // namespace fern

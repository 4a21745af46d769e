#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace fern {

// The untyped half of Asset: a value made once, by whichever thread needs it first.
class AssetSlot;

namespace assets {

using Maker = std::function<std::shared_ptr<const void>()>;

std::shared_ptr<AssetSlot> Lookup(const std::type_info& type, std::string_view key);
std::shared_ptr<AssetSlot> Declare(const std::type_info& type, std::string_view key, Maker make,
                                   bool presentationOnly);
std::shared_ptr<AssetSlot> Wrap(std::shared_ptr<const void> value);
const void* Await(AssetSlot& slot);
bool IsReady(const AssetSlot& slot);

// Whether assets that only serve drawing or hearing are started on their declaration.
void SetPresenting(bool presenting);
// How many declared assets the workers have not finished.
int Pending();
// Lends this thread to the workers until nothing is pending.
void FinishAll();

// Runs body(0) .. body(count - 1), on the workers too. For makers with a lot to do.
void ParallelFor(int count, const std::function<void(int)>& body);

}  // namespace assets

// A cheap, shared handle to generated content that never changes: a mesh, a picture, a sound.
//
// Declaring an asset starts its maker on a worker thread, and a later declaration with the same key
// shares the result. A type marked `PresentationOnly` is left unmade when nothing is drawn or
// heard, unless somebody reads it. Makers touch no scene and no system; they may read other assets.
template <class T>
class Asset {
 public:
  Asset() = default;

  template <class Make>
  Asset(std::string_view key, Make make) : slot(assets::Lookup(typeid(T), key)) {
    if (slot) return;
    slot = assets::Declare(
        typeid(T), key, [make = std::move(make)] { return std::make_shared<const T>(make()); },
        requires { T::PresentationOnly; });
  }

  // A finished value that is not cached, such as a downloaded picture.
  explicit Asset(T value) : slot(assets::Wrap(std::make_shared<const T>(std::move(value)))) {}

  explicit operator bool() const { return slot != nullptr; }
  bool operator==(const Asset&) const = default;
  bool IsReady() const { return slot && assets::IsReady(*slot); }

  // Waits for the maker, or runs it here if no worker has begun.
  const T& operator*() const { return *operator->(); }
  const T* operator->() const {
    if (!slot) throw std::logic_error("used an empty asset");
    return static_cast<const T*>(assets::Await(*slot));
  }

  // For caches of what is derived from the asset, such as its copy on the graphics card.
  const std::shared_ptr<AssetSlot>& Identity() const { return slot; }

 private:
  std::shared_ptr<AssetSlot> slot;
};

}  // namespace fern

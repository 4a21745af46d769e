#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace fern {

// The untyped half of Asset: a value made once, by whichever thread needs it first.
class AssetSlot;

namespace assets {

using Maker = std::function<std::shared_ptr<const void>()>;

enum class Kind { Lasting, Presentation, Scaffolding };

template <class T>
constexpr Kind KindOf() {
  if (requires { T::Scaffolding; }) return Kind::Scaffolding;
  return requires { T::PresentationOnly; }
  ? Kind::Presentation : Kind::Lasting;
}

// Whether each holds much memory while it is made, so that the workers make few at once.
template <class T>
constexpr bool IsBulky() {
  return requires { T::Bulky; };
}

std::shared_ptr<AssetSlot> Lookup(const std::type_info& type, std::string_view key);
// A declaration `after` another slot is queued only once that one is made.
std::shared_ptr<AssetSlot> Declare(const std::type_info& type, std::string_view key, Maker make,
                                   Kind kind, bool bulky,
                                   std::shared_ptr<AssetSlot> after = nullptr);
std::shared_ptr<AssetSlot> Wrap(std::shared_ptr<const void> value);
const void* Await(AssetSlot& slot);
bool IsReady(const AssetSlot& slot);
void Discard(AssetSlot& slot);
std::vector<std::shared_ptr<AssetSlot>> AllReady(const std::type_info& type);

// Whether assets that only serve drawing or hearing are started on their declaration.
void SetPresenting(bool presenting);
// How many declared assets the workers have not finished.
int Pending();
// Lends this thread to the workers until nothing is pending.
void FinishAll();
// When a scene is asked for: what is declared from now on, or again, belongs to that scene.
void BeginScene();
// Once the old scene is gone: forgets the presentation assets that neither belong to the new one
// nor are held.
void ReleaseEarlierScenes();
// On the main thread, outside any maker. Does nothing while the workers are busy.
void RemoveScaffolding();

// Runs body(0) .. body(count - 1), on the workers too. For makers with a lot to do.
void ParallelFor(int count, const std::function<void(int)>& body);

}  // namespace assets

// A cheap, shared handle to generated content that never changes: a mesh, a picture, a sound.
//
// Declaring an asset starts its maker on a worker thread, and a later declaration with the same key
// shares the result. A type marked `PresentationOnly` is left unmade when nothing is drawn or
// heard, unless somebody reads it. One marked `Bulky` is made at most two at once, so that a load's
// peak of memory does not grow with the number of them. Makers touch no scene and no system; they
// may read other assets.
//
// Presentation assets end with the scenes that use them; the others last. A type marked
// `Scaffolding` is one that only their makers read: it is discarded whenever the workers are done.
template <class T>
class Asset {
 public:
  Asset() = default;

  // `make` returns a T, or a shared pointer to one.
  template <class Make>
  Asset(std::string_view key, Make make) : slot(assets::Lookup(typeid(T), key)) {
    if (slot) return;
    slot = assets::Declare(
        typeid(T), key, [make = std::move(make)] { return Share(make()); }, assets::KindOf<T>(),
        assets::IsBulky<T>());
  }

  // Made from `source` alone, as `make(*source)`. It waits for `source` in the queue rather than
  // on a worker, so that a long maker never holds up the workers that would take its parts.
  template <class Source, class Make>
  Asset(std::string_view key, const Asset<Source>& source, Make make)
      : slot(assets::Lookup(typeid(T), key)) {
    if (slot) return;
    slot = assets::Declare(
        typeid(T), key, [source, make = std::move(make)] { return Share(make(*source)); },
        assets::KindOf<T>(), assets::IsBulky<T>(), source.slot);
  }

  // A finished value that is not cached, such as a downloaded picture.
  explicit Asset(T value) : slot(assets::Wrap(Share(std::move(value)))) {}

  explicit operator bool() const { return slot != nullptr; }
  bool operator==(const Asset&) const = default;
  bool IsReady() const { return slot && assets::IsReady(*slot); }

  // Waits for the maker, or runs it here if no worker has begun.
  const T& operator*() const { return *operator->(); }
  const T* operator->() const {
    if (!slot) throw std::logic_error("used an empty asset");
    return static_cast<const T*>(assets::Await(*slot));
  }

  // Frees the value once a device has its own copy; reading it after all makes it anew. Not for
  // what a maker may be reading.
  void Discard() const { assets::Discard(*slot); }

  // Every cached one that is made and not discarded.
  static std::vector<Asset> AllReady() {
    std::vector<Asset> all;
    for (auto& ready : assets::AllReady(typeid(T))) all.emplace_back().slot = std::move(ready);
    return all;
  }

  // For caches of what is derived from the asset, such as its copy on the graphics card.
  const std::shared_ptr<AssetSlot>& Identity() const { return slot; }

 private:
  static std::shared_ptr<const T> Share(std::shared_ptr<const T> value) { return value; }
  static std::shared_ptr<const T> Share(T value) {
    return std::make_shared<const T>(std::move(value));
  }

  template <class>
  friend class Asset;

  std::shared_ptr<AssetSlot> slot;
};

}  // namespace fern

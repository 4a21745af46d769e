#pragma once

#include <unordered_map>

#include "engine/core/Asset.h"

namespace fern {

// What a device has made of assets, such as their copies on the graphics card. It keeps no asset
// alive, and a sweep ends the copies of those that are gone.
template <class Copy>
class AssetCopies {
 public:
  // `make` is called if there is no copy yet.
  template <class T, class Make>
  Copy& Of(const Asset<T>& asset, Make make) {
    const auto found = entries.find(asset.Identity().get());
    if (found != entries.end()) return found->second.copy;
    return entries.emplace(asset.Identity().get(), Entry{asset.Identity(), make()})
        .first->second.copy;
  }

  template <class T>
  bool Has(const Asset<T>& asset) const {
    return entries.contains(asset.Identity().get());
  }

  void Sweep() {
    std::erase_if(entries, [](const auto& entry) { return entry.second.original.expired(); });
  }
  void Clear() { entries.clear(); }

 private:
  struct Entry {
    // It also keeps the slot's address from being used again.
    std::weak_ptr<AssetSlot> original;
    Copy copy;
  };

  std::unordered_map<const AssetSlot*, Entry> entries;
};

}  // namespace fern

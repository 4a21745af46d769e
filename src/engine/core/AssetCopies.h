#pragma once

#include <limits>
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
    auto found = entries.find(asset.Identity().get());
    if (found == entries.end())
      found = entries.emplace(asset.Identity().get(), Entry{asset.Identity(), make()}).first;
    found->second.lastUse = sweeps;
    return found->second.copy;
  }

  template <class T>
  bool Has(const Asset<T>& asset) const {
    return entries.contains(asset.Identity().get());
  }

  // Also ends the copies that have not been asked for since that many sweeps ago.
  void Sweep(int idleSweeps = std::numeric_limits<int>::max()) {
    ++sweeps;
    std::erase_if(entries, [&](const auto& entry) {
      return entry.second.original.expired() || sweeps - entry.second.lastUse > idleSweeps;
    });
  }
  void Clear() { entries.clear(); }

 private:
  struct Entry {
    // It also keeps the slot's address from being used again.
    std::weak_ptr<AssetSlot> original;
    Copy copy;
    int lastUse = 0;
  };

  std::unordered_map<const AssetSlot*, Entry> entries;
  int sweeps = 0;
};

}  // namespace fern

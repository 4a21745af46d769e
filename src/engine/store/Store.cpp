/*
 * Holds the saved values in memory and gathers what has changed. Set puts a value both in
 * `values`, which answers reads at once, and in `changes`, which Commit hands to the writer as one
 * batch. The functions in `store` work on the current Store and add the checks of type.
 */
#include "engine/store/Store.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/os/Os.h"
#include "engine/store/SaveWriter.h"

namespace fern {

Store::Store(const std::string& folder) {
  if (folder.empty()) return;
  auto file = std::make_unique<SaveFile>(folder);
  // Taken before the file passes to the writer, whose thread uses it from then on.
  values = std::move(file->values);
  if (!file->warning.empty()) os::Notify(file->warning);
  writer = std::make_unique<SaveWriter>(std::move(file));
}

// The writer is destroyed after this body, and its destructor makes the last attempt at these
// changes.
Store::~Store() { Commit(); }

const StoredValue* Store::Find(std::string_view key) const {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : &found->second;
}

// The comparison includes the type, so an int 1 in place of a float 1 counts as a change.
void Store::Set(std::string_view key, StoredValue value) {
  // Some rules write the same value every frame, which must not keep the disk busy.
  if (const StoredValue* old = Find(key); old && *old == value) return;
  changes.insert_or_assign(std::string(key), value);
  values.insert_or_assign(std::string(key), std::move(value));
}

void Store::Commit() {
  if (writer && !changes.empty()) writer->Submit(std::move(changes));
  // Needed after the move, which leaves the map in an unspecified state, and also without a
  // writer, where the changes would pile up.
  changes.clear();
  if (writer && writer->TakeAlarm()) {
    os::Notify("Your progress can't be saved right now. Is the disk full or read-only?");
  }
}

namespace store {
namespace {

template <class T>
const T* Typed(std::string_view key) {
  // Gives null for an absent key as well, since std::get_if accepts a null pointer.
  return std::get_if<T>(Store::Get().Find(key));
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
  const int* value = Typed<int>(key);
  return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const float* value = Typed<float>(key);
  return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Typed<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool Has(std::string_view key) { return Store::Get().Find(key) != nullptr; }

std::optional<StoredValue> Get(std::string_view key) {
  const StoredValue* value = Store::Get().Find(key);
  return value ? std::optional(*value) : std::nullopt;
}

void SetInt(std::string_view key, int value) { Store::Get().Set(key, value); }
void SetFloat(std::string_view key, float value) { Store::Get().Set(key, value); }
void SetString(std::string_view key, std::string_view value) {
  Store::Get().Set(key, std::string(value));
}

int AddInt(std::string_view key, int amount) {
  using Limits = std::numeric_limits<int>;
  // Added in 64 bits, as an int could overflow: 2147483647 plus 1 is exact here and is then
  // clamped back to 2147483647.
  const int64_t exact = int64_t{GetInt(key)} + amount;
  const int sum = static_cast<int>(std::clamp<int64_t>(exact, Limits::min(), Limits::max()));
  SetInt(key, sum);
  return sum;
}

void Save() { Store::Get().Commit(); }

}  // namespace store
}  // namespace fern

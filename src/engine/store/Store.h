#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Current.h"

namespace fern {

class SaveWriter;

using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

// Saved progress: flat named values. The game uses it through `store::`.
class Store : public Current<Store> {
 public:
  // Without a folder it lives in memory only. Throws if another game is using the folder.
  explicit Store(const std::string& folder);
  ~Store();

  // Null when absent.
  const StoredValue* Find(std::string_view key) const;
  const StoredValues& Values() const { return values; }
  void Set(std::string_view key, StoredValue value);

  // Hands over what was written since the last commit, all together. Called once a frame.
  void Commit();

 private:
  StoredValues values;
  StoredValues changes;
  std::unique_ptr<SaveWriter> writer;
};

namespace store {

// A key that is absent, or holds another type, reads as the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
bool Has(std::string_view key);
// The value with whatever type it has.
std::optional<StoredValue> Get(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
// Returns the sum, which stops at the ends of an int's range.
int AddInt(std::string_view key, int amount);

// Commits now instead of at the end of the frame.
void Save();

}  // namespace store
}  // namespace fern

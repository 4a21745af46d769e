/*
 * Counts failures, logs each distinct message once and turns type names into readable ones.
 */
#include "engine/scene/Failure.h"

#include <cxxabi.h>

#include <cstdlib>
#include <set>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace fern {
namespace {

int count = 0;
std::set<std::string> logged;

}  // namespace

void failures::Report(const std::exception& error, const Component* culprit) {
  // Repeats count too, though they are not logged again until Reset.
  ++count;
  const std::string where =
      culprit ? fmt::format(" in {} on \"{}\"", TypeName(typeid(*culprit)), culprit->object.Path())
              : "";
  const auto [line, isNew] = logged.insert(fmt::format("Failure{}: {}", where, error.what()));
  if (isNew) log::Error("{}", *line);
}

int failures::Count() { return count; }

void failures::Reset() {
  count = 0;
  logged.clear();
}

std::string TypeName(const std::type_info& type) {
  // The demangled text is allocated with malloc, so free releases it; a null result falls back to
  // the raw name.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return name ? name.get() : type.name();
}

}  // namespace fern

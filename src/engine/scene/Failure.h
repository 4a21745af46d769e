#pragma once

#include <exception>
#include <string>
#include <typeinfo>

namespace fern {

class Component;

// Failures never stop the game: each is caught, logged once and counted. Ordinary play counts none.
namespace failures {

void Report(const std::exception& error, const Component* culprit);
int Count();
void Reset();

}  // namespace failures

// Runs `body`; a failure skips the rest of it and the caller carries on.
template <class Body>
void Guarded(Body&& body, const Component* culprit = nullptr) {
  try {
    body();
  } catch (const std::exception& error) {
    failures::Report(error, culprit);
  }
}

std::string TypeName(const std::type_info& type);

}  // namespace fern

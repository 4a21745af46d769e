/*
 * Gives each Entity a numbered slot and raises the slot's generation on reuse, so a Ref holding
 * the older generation reads as empty.
 */
#include "engine/scene/Ref.h"

#include <stdexcept>

#include "engine/scene/Failure.h"

namespace fern {
namespace {

std::vector<uint32_t> freeSlots;

}  // namespace

std::vector<Entity::Slot> Entity::slots;

Entity::Entity() {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<uint32_t>(slots.size()));
    slots.emplace_back();
  }
  slot = freeSlots.back();
  freeSlots.pop_back();
  // The first use gets generation 1, leaving 0 to mean an empty Ref.
  slots[slot] = {this, slots[slot].generation + 1};
}

Entity::~Entity() {
  slots[slot].entity = nullptr;
  freeSlots.push_back(slot);
}

void Entity::ThrowEmpty(const std::type_info& type) {
  throw std::logic_error("used an empty Ref<" + TypeName(type) + ">");
}

}  // namespace fern

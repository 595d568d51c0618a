/*
 * Deletes an object when its last owner lets go, and parks references in a list that keeps their
 * objects alive until drained.
 */
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
namespace {

std::vector<Ref<const RefCounted>> autoreleased;

}  // namespace

void RefCounted::release() const {
    if (--owners_ == 0) delete this;
}

void autorelease(Ref<const RefCounted> object) {
    autoreleased.push_back(std::move(object));
}

void drainAutoreleased() {
    // A destructor may autorelease more.
    while (!autoreleased.empty()) std::exchange(autoreleased, {}).clear();
}

}  // namespace engine

// Small helpers the puzzle components share: reading activation through references that may be
// missing, switching lists of objects, and taking an entry of a list only when it exists.
#pragma once
#include <cstddef>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"

namespace game::puzzles {

using ObjList = std::vector<engine::ObjRef>;

// The object's own active flag; a missing object is not active.
inline bool IsActive(engine::ObjRef o) { return o.get() && o->activeSelf(); }

// Whether every object of the list is active; an empty list counts as all active.
inline bool AllActive(const ObjList& objects) {
    for (auto o : objects)
        if (!IsActive(o)) return false;
    return true;
}

// Entry i of a list, or no object past its end (operations through it do nothing, logged once).
inline engine::ObjRef At(const ObjList& objects, std::size_t i) {
    return i < objects.size() ? objects[i] : engine::ObjRef{};
}

void ActivateAll(const ObjList& objects);
void DeactivateAll(const ObjList& objects);
void CollidersOn(const ObjList& objects);
void CollidersOff(const ObjList& objects);

}  // namespace game::puzzles

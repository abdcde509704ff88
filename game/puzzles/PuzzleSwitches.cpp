/*
 * Applies one GameManager switch to each object of a list, in list order: active flag on or off,
 * click area on or off. An empty list changes nothing.
 */
#include "game/puzzles/PuzzleSwitches.h"

#include "game/core/GameManager.h"

namespace game::puzzles {

void ActivateAll(const ObjList& objects) {
    for (auto o : objects) GameManager::instance->ActiveOn(o);
}

void DeactivateAll(const ObjList& objects) {
    for (auto o : objects) GameManager::instance->ActiveOff(o);
}

void CollidersOn(const ObjList& objects) {
    for (auto o : objects) GameManager::instance->ColliderOn(o);
}

void CollidersOff(const ObjList& objects) {
    for (auto o : objects) GameManager::instance->ColliderOff(o);
}

}  // namespace game::puzzles

// Small helpers the navigation components share: the arrow test (shown and no screen fade),
// safe lookups into configured object lists, and the game manager's arrow list.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/core/GameManager.h"

namespace game::nav {

// An arrow counts as shown while its own tint alpha is exactly 1.
inline bool Shown(engine::ObjRef arrow) { return arrow->tint().a == 1.0f; }

// A screen fade is running while the game manager's fade cover is active; with no game
// manager nothing may react either.
inline bool FadeActive() {
    GameManager* gm = GameManager::instance;
    return !gm || gm->fade->activeSelf();
}

// The common gate of every arrow: it is shown and no fade runs.
inline bool ArrowReady(engine::ObjRef arrow) { return Shown(arrow) && !FadeActive(); }

// Entry i of a configured object list, or no object (logged once) when the list is too short,
// so that a short list in the scene can never index past its end.
inline engine::ObjRef At(const std::vector<engine::ObjRef>& list, int i, const char* what) {
    if (i < 0 || i >= int(list.size())) {
        engine::LogOnce(std::string(what) + " has no entry " + std::to_string(i));
        return {};
    }
    return list[i];
}

// screenArrow[i] of the game manager (none when missing).
inline engine::ObjRef ScreenArrow(int i) {
    GameManager* gm = GameManager::instance;
    if (!gm) return {};
    return At(gm->screenArrow, i, "screenArrow");
}

// Deactivating and at once re-activating an object stops every sequence that runs on it.
inline void Restart(engine::ObjRef o) {
    o->SetActive(false);
    o->SetActive(true);
}

}  // namespace game::nav

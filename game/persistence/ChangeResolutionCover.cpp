/*
 * Switches its own object off once at start in the desktop edition, which uncovers the resolution
 * buttons; otherwise it leaves the object as the scene has it.
 */
#include "game/persistence/ChangeResolutionCover.h"

#include "game/persistence/Platform.h"

namespace game {

void ChangeResolutionCover::Describe(engine::Schema<ChangeResolutionCover>& s) {
    s.summary("The cover over the resolution buttons: it stays in the phone edition and removes itself in the desktop edition.");
    s.field("steamManager", &ChangeResolutionCover::steamManager);
}

void ChangeResolutionCover::Start() {
    if (IsDesktopEdition(steamManager)) gameObject().SetActive(false);
}

PORCELAIN_COMPONENT(ChangeResolutionCover)

}  // namespace game

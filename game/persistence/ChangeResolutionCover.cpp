#include "game/persistence/ChangeResolutionCover.h"

#include "game/persistence/Platform.h"

namespace game {

void ChangeResolutionCover::Describe(engine::Schema<ChangeResolutionCover>& s) {
    s.field("steamManager", &ChangeResolutionCover::steamManager);
}

void ChangeResolutionCover::Start() {
    if (IsDesktopEdition(steamManager)) gameObject().SetActive(false);
}

PORCELAIN_COMPONENT(ChangeResolutionCover)

}  // namespace game

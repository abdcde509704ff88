/*
 * Handles a click on a resolution button: it applies the button's mode at once and marks the
 * button as chosen. Nothing is written to disk here.
 */
#include "game/persistence/ChangeResolution.h"

#include "engine/World.h"
#include "game/persistence/Buttons.h"
#include "game/persistence/Platform.h"

namespace game {

void ChangeResolution::Describe(engine::Schema<ChangeResolution>& s) {
    s.summary("A resolution button (desktop edition only): sets the screen resolution and moves the check mark onto itself; its local x is how the choice is saved.");
    s.field("steamManager", &ChangeResolution::steamManager);
    s.field("check", &ChangeResolution::check);
    s.field("resolutionX", &ChangeResolution::resolutionX);
    s.field("resolutionY", &ChangeResolution::resolutionY);
    s.field("fullScreen", &ChangeResolution::fullScreen);
}

void ChangeResolution::OnClick() {
    if (!IsDesktopEdition(steamManager)) return;
    PlayButtonSound();
    SetScreenResolution(world(), resolutionX, resolutionY, fullScreen);
    // DataManager saves the check mark's local x and later finds the mode again through
    // ResolutionAt, so moving a button in the scene also changes what is saved.
    check->setLocalPosition(gameObject().localPosition());
}

PORCELAIN_COMPONENT(ChangeResolution)

}  // namespace game

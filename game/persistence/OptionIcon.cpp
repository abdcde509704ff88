/*
 * Opens the options panel through the game manager. Without a manager, or while its activateOption
 * is false, a click does nothing and makes no sound.
 */
#include "game/persistence/OptionIcon.h"

#include "game/core/GameManager.h"
#include "game/persistence/Buttons.h"

namespace game {

void OptionIcon::Describe(engine::Schema<OptionIcon>& s) {
    s.summary("The options icon, always on screen: opens the options panel (while options are allowed).");
    s.field("option", &OptionIcon::option);
    s.field("optionBackground", &OptionIcon::optionBackground);
}

void OptionIcon::OnClick() {
    GameManager* gm = GameManager::instance;
    if (!gm || !gm->activateOption) return;
    PlayButtonSound();
    // Alpha 0 makes the background fully transparent before the panel is switched on.
    optionBackground->setTint({1, 1, 1, 0});
    gm->ActiveOn(option);
}

PORCELAIN_COMPONENT(OptionIcon)

}  // namespace game

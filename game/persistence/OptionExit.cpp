/*
 * Closes the options panel on a click and then has the data manager save the options. The panel
 * closes even when there is no data manager; that case is only logged.
 */
#include "game/persistence/OptionExit.h"

#include "engine/Log.h"
#include "game/persistence/Buttons.h"
#include "game/persistence/DataManager.h"

namespace game {

void OptionExit::Describe(engine::Schema<OptionExit>& s) {
    s.summary("The options panel's close button: closes the panel and both confirmation boxes, saves the options.");
    s.field("option", &OptionExit::option);
    s.field("exitSure", &OptionExit::exitSure);
    s.field("resetSure", &OptionExit::resetSure);
}

void OptionExit::OnClick() {
    PlayButtonSound();
    option->SetActive(false);
    // An Option_GameExit_Reset_Button ignores clicks while its box is active, so the boxes are
    // switched off along with the panel.
    resetSure->SetActive(false);
    exitSure->SetActive(false);
    if (DataManager::instance) DataManager::instance->SaveOptionData();
    else engine::LogOnce("options: no data manager, options not saved");
}

PORCELAIN_COMPONENT(OptionExit)

}  // namespace game

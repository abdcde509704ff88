/*
 * Hands a click, with the component's three references, to ConfirmInitialLanguage, which does all
 * the work; nothing is kept here between clicks.
 */
#include "game/persistence/StartLanguageExit.h"

#include "game/core/Inventory.h"
#include "game/persistence/InitialLanguage.h"

namespace game {

void StartLanguageExit::Describe(engine::Schema<StartLanguageExit>& s) {
    s.summary("The confirm button of the first-run language screen: saves the options with the chosen language and moves on to the title menu with its music.");
    s.field("optionCheck", &StartLanguageExit::optionCheck);
    // The length is tied to kLanguageCount, so the list follows the number of languages.
    s.field("optionLanguages", &StartLanguageExit::optionLanguages).Length(kLanguageCount);
    s.field("menuFade", &StartLanguageExit::menuFade);
}

void StartLanguageExit::OnClick() { ConfirmInitialLanguage(optionCheck, optionLanguages, menuFade); }

PORCELAIN_COMPONENT(StartLanguageExit)

}  // namespace game

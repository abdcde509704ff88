#include "game/persistence/StartLanguageExit.h"

#include "game/core/Inventory.h"
#include "game/persistence/InitialLanguage.h"

namespace game {

void StartLanguageExit::Describe(engine::Schema<StartLanguageExit>& s) {
    s.field("optionCheck", &StartLanguageExit::optionCheck);
    s.field("optionLanguages", &StartLanguageExit::optionLanguages).Length(kLanguageCount);
    s.field("menuFade", &StartLanguageExit::menuFade);
}

void StartLanguageExit::OnClick() { ConfirmInitialLanguage(optionCheck, optionLanguages, menuFade); }

PORCELAIN_COMPONENT(StartLanguageExit)

}  // namespace game

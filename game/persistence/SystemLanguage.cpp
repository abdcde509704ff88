/*
 * On start, looks for a readable options file and, when there is none, matches the system's
 * locales against the language tags. A match sets the game manager's language number and moves the
 * check mark, but saves nothing. The buttons, the tags and the manager's textArr share one index,
 * so their order must agree.
 */
#include "game/persistence/SystemLanguage.h"

#include "engine/Log.h"
#include "engine/Platform.h"
#include "game/core/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/SaveFiles.h"

namespace game {

void SystemLanguage::Describe(engine::Schema<SystemLanguage>& s) {
    s.summary("On a first run, the language screen starts on the system's preferred language (if the game has it); the player still confirms it.");
    s.field("languages", &SystemLanguage::languages).Length(kLanguageCount);
    s.field("codes", &SystemLanguage::codes).Length(kLanguageCount);
    s.field("check", &SystemLanguage::check);
}

void SystemLanguage::Start() {
    // a readable options file means a language was chosen before: it stays
    OptionData options;
    // A damaged options file gives Bad, not Ok, so it counts as a first run too.
    if (ReadOptionFile(SaveFilePath(kOptionSlot), options, LanguageCount()) == SaveFileState::Ok) return;
    Preselect(engine::PreferredLocales());
}

bool SystemLanguage::Preselect(const std::vector<std::string>& locales) {
    GameManager* gm = GameManager::instance;
    const int n = engine::MatchLocale(locales, codes);
    // Everything is checked before anything changes, so on false the language and the mark stay as
    // they were. With 12 buttons, for example, n = 12 is refused.
    if (!gm || n < 0 || n >= int(languages.size()) || n >= int(gm->textArr.size())) return false;
    gm->languageNumber = n;
    check->setLocalPosition(languages[n]->localPosition());
    engine::Log("first run: the system's language is " + codes[n]);
    return true;
}

PORCELAIN_COMPONENT(SystemLanguage)

}  // namespace game

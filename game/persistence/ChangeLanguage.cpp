/*
 * Handles a click on a language button by writing the language number into the game manager, where
 * DataManager picks it up when the options are saved.
 */
#include "game/persistence/ChangeLanguage.h"

#include "engine/Log.h"
#include "game/core/GameManager.h"
#include "game/persistence/Buttons.h"

namespace game {

void ChangeLanguage::Describe(engine::Schema<ChangeLanguage>& s) {
    s.summary("A language button: chooses its language for every text printed from now on and moves the check mark onto itself.");
    s.field("check", &ChangeLanguage::check);
    s.field("languageNumber", &ChangeLanguage::languageNumber);
}

void ChangeLanguage::OnClick() {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    // The click is heard even when the language is then refused; in that case neither the language
    // nor the check mark changes.
    PlayButtonSound();
    // a language without a text table would leave every later text without its table
    if (languageNumber < 0 || languageNumber >= int(gm->textArr.size())) {
        engine::LogOnce("language button \"" + gameObject().path() + "\": language " +
                        std::to_string(languageNumber) + " has no text table");
        return;
    }
    gm->languageNumber = languageNumber;
    check->setLocalPosition(gameObject().localPosition());
}

PORCELAIN_COMPONENT(ChangeLanguage)

}  // namespace game

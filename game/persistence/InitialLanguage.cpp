/*
 * Finishes the first-run language choice by saving the options, moving the options panel's check
 * mark and opening the title menu. The saved file is what lets DoesSaveExist skip the language
 * screen at the next start.
 */
#include "game/persistence/InitialLanguage.h"

#include "engine/Log.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/persistence/Buttons.h"
#include "game/persistence/DataManager.h"

namespace game {

void ConfirmInitialLanguage(engine::ObjRef optionCheck, const std::vector<engine::ObjRef>& optionLanguages,
                            engine::ObjRef menuFade) {
    GameManager* gm = GameManager::instance;
    PlayButtonSound();
    if (DataManager::instance) DataManager::instance->SaveOptionData();
    else engine::LogOnce("language choice: no data manager, options not saved");
    const int n = gm ? gm->languageNumber : 0;
    // Language 2 puts the mark on the third button. Without a game manager, n is 0 and the first
    // button is marked.
    if (n >= 0 && n < int(optionLanguages.size())) optionCheck->setLocalPosition(optionLanguages[n]->localPosition());
    else engine::LogOnce("language choice: no options button for language " + std::to_string(n));
    if (gm) gm->CameraMove(0, -1, 0);
    sound::BGMPlay(bgm::kTitle);
    menuFade->SetActive(true);
}

}  // namespace game

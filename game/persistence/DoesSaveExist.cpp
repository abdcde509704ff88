/*
 * Decides at start-up which title view the player gets. Start reads the options file through
 * ReadOptionFile and uses only the resulting state; the values read go no further than this
 * function. A usable file starts the title music, moves the camera and switches on menuFade, the
 * same view ConfirmInitialLanguage leads to.
 */
#include "game/persistence/DoesSaveExist.h"

#include "engine/World.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/Platform.h"
#include "game/persistence/SaveFiles.h"

namespace game {

void DoesSaveExist::Describe(engine::Schema<DoesSaveExist>& s) {
    s.summary("On the title screen: with options from an earlier run, straight to the title menu; on a first run the language choice stays on screen.");
    s.field("menuFade", &DoesSaveExist::menuFade);
    s.field("steamManager", &DoesSaveExist::steamManager);
}

void DoesSaveExist::Start() {
    // a damaged options file is set aside here, so it counts as a first run
    OptionData options;
    // Missing and damaged files both fall through to the first-run branch, since only Ok passes.
    if (ReadOptionFile(SaveFilePath(kOptionSlot), options, LanguageCount()) == SaveFileState::Ok) {
        sound::BGMPlay(bgm::kTitle);
        if (GameManager::instance) GameManager::instance->CameraMove(0, -1, 0);
        menuFade->SetActive(true);
    } else if (IsDesktopEdition(steamManager)) {
        SetScreenResolution(world(), 1920, 1080, true);
    }
}

PORCELAIN_COMPONENT(DoesSaveExist)

}  // namespace game

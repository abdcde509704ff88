/*
 * One click handler serves both kinds of box, told apart by the exit and reset flags: with both
 * set exit wins, and with neither a click does nothing.
 */
#include "game/persistence/Option_GameExit_Reset_Yes_Button.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/Platform.h"
#include "game/persistence/SaveFiles.h"

namespace game {

namespace {
void SaveOptions() {
    // Without a data manager the options are skipped with a log line, and the quit or the reset
    // still goes ahead.
    if (DataManager::instance) DataManager::instance->SaveOptionData();
    else engine::LogOnce("options: no data manager, options not saved");
}
}  // namespace

void Option_GameExit_Reset_Yes_Button::Describe(engine::Schema<Option_GameExit_Reset_Yes_Button>& s) {
    s.summary("Yes in a confirmation box: quits the game, or deletes the saved game and starts the scene again from its title.");
    s.field("exit", &Option_GameExit_Reset_Yes_Button::exit);
    s.field("reset", &Option_GameExit_Reset_Yes_Button::reset);
}

void Option_GameExit_Reset_Yes_Button::OnClick() {
    if (exit) {
        engine::Log("게임 종료");
        SaveOptions();
        QuitApplication(world());
    } else if (reset) {
        const std::string progress = SaveFilePath(kGameSlot);
        // Tested before the file is looked for: while another copy holds the folder the save file
        // stays, yet the options are still saved and the scene still reloads.
        if (!engine::DataDirWritable()) {
            engine::Log("another copy of the game holds the data folder; the game file is not deleted");
        } else if (engine::FileExists(progress)) {
            engine::Log("데이터 삭제");
            if (!engine::DeleteFile(progress)) engine::Log("could not delete the save file " + progress);
        }
        SaveOptions();
        world().LoadScene("Game");
    }
}

PORCELAIN_COMPONENT(Option_GameExit_Reset_Yes_Button)

}  // namespace game

// The data manager: the single instance that writes and reads the two save files. The options
// are loaded when it starts; the game file is written by a save point and read when the
// player continues from the title.
#pragma once
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "engine/Registry.h"
#include "game/persistence/GameData.h"
#include "game/persistence/OptionData.h"
#include "game/persistence/SaveFiles.h"

namespace game {

// The languages an options file may choose: one per text table of the game manager.
int LanguageCount();

// The scroll arrows of the panorama's left end: both in use, the left one not shown.
void ShowScrollArrowsAtLeftEnd();

class DataManager : public engine::Component {
public:
    // The most recently created data manager (an earlier one is not destroyed); nullptr before.
    static DataManager* instance;

    // ---- fields, in declaration order
    GameData gameData;
    OptionData optionData;
    engine::ObjRef languageCheck;    // the language list's check mark
    engine::ObjRef steamManager;     // active only in the desktop edition
    engine::ObjRef resolutionCheck;  // the resolution list's check mark
    engine::ObjRef materSlider;
    engine::ObjRef bgmSlider;
    engine::ObjRef sfxSlider;
    std::string path;                // the data directory + "/", set when created
    std::string fileName = "save";
    std::vector<engine::ObjRef> onOffObjects0;
    std::vector<engine::ObjRef> onOffObjects1;
    std::vector<engine::ObjRef> onOffObjects2;
    std::vector<engine::ObjRef> itemImage;  // every item picture, in save-file order
    engine::ObjRef inventoryArrow;          // the inventory's page-2 arrow
    // What the message line says when a save fails, one entry a language (empty: English)
    std::vector<std::string> notSavedBusy;    // another copy holds the data folder
    std::vector<std::string> notSavedFull;    // the disk is full
    std::vector<std::string> notSavedDenied;  // the folder may not be written
    std::vector<std::string> notSavedOther;   // anything else

    static void Describe(engine::Schema<DataManager>& s);

    ~DataManager() override;
    // An older instance when a newer one registers: its sequences and scheduled calls stop and
    // it gets no more updates.
    void Retire();
    void Awake() override;
    void Start() override;
    // Whatever ends the run (the window closed by its button or the window manager, a run's
    // end), option changes the panel's buttons did not save yet are kept. Only once the first
    // run chose a language: before that, the first-run screen must come again.
    void OnApplicationQuit() override;

    // path + fileName + slot
    std::string FilePath(int nowSlot) const;

    // Writes the game file; true when it was written. A failure keeps the old file and tells the
    // player on the message line, in the player's language, what stood in the way (the system's
    // reason is logged and given in `why`).
    bool SaveData(int nowSlot, std::string* why = nullptr);
    // The same, with `shown` saved as shown whatever they are now: what the way out of the save
    // point's view will show, since a continued game starts out of that view.
    bool SaveData(int nowSlot, const std::vector<engine::ObjRef>& shown, std::string* why = nullptr);
    // Restores the game from the file; false (nothing restored, the file logged and set aside)
    // when it is missing or damaged. Play begins either way.
    bool LoadData(int nowSlot);
    bool SaveOptionData(std::string* why = nullptr);  // as SaveData, for the options file
    void LoadOptionData();
    void OptionLoad();
    // Whether the game file of the slot exists and reads as a game record; a damaged one is
    // logged and set aside, so the title starts a new game.
    bool GameFileUsable(int nowSlot);

private:
    void Save(const std::vector<engine::ObjRef>& shown = {});
    bool Write(int slot, const nlohmann::ordered_json& j, std::string* why);
    std::string NotSavedText(SaveFailure failure, int language) const;
    void ApplyOptions();
    void Restore(const GameData& d);
};

}  // namespace game

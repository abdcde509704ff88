/*
 * Moves state between the running scene and two files, one for options and one for the game.
 * Saving first copies the live state into gameData or optionData and then writes that as JSON
 * through Write, which also tells the player of a failure. Loading reads into a local copy and
 * replaces the kept data only when the read succeeds, after which Restore or ApplyOptions pushes
 * it into the scene. The scene's object lists are saved by position, so their order is part of the
 * file format. Awake makes the newest manager the current one, and Start applies the options.
 */
#include "game/persistence/DataManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/persistence/Platform.h"
#include "game/persistence/SaveFiles.h"
#include "game/persistence/SaveTables.h"

namespace game {

using engine::ObjRef;

DataManager* DataManager::instance = nullptr;

void DataManager::Describe(engine::Schema<DataManager>& s) {
    s.summary("The data manager: the single instance that writes and reads the options file and the game file.");
    s.field("languageCheck", &DataManager::languageCheck);
    s.field("steamManager", &DataManager::steamManager);
    s.field("resolutionCheck", &DataManager::resolutionCheck);
    s.field("materSlider", &DataManager::materSlider);
    s.field("bgmSlider", &DataManager::bgmSlider);
    s.field("sfxSlider", &DataManager::sfxSlider);
    s.field("fileName", &DataManager::fileName);
    s.field("onOffObjects0", &DataManager::onOffObjects0);
    s.field("onOffObjects1", &DataManager::onOffObjects1);
    s.field("onOffObjects2", &DataManager::onOffObjects2);
    s.field("itemImage", &DataManager::itemImage);
    s.field("inventoryArrow", &DataManager::inventoryArrow);
    s.field("notSavedBusy", &DataManager::notSavedBusy);
    s.field("notSavedFull", &DataManager::notSavedFull);
    s.field("notSavedDenied", &DataManager::notSavedDenied);
    s.field("notSavedOther", &DataManager::notSavedOther);
}

// Falls back to the built-in count while there is no game manager or its text tables are empty, so
// the result can be used to size lists and check the options file at any time.
int LanguageCount() {
    GameManager* gm = GameManager::instance;
    return gm && !gm->textArr.empty() ? int(gm->textArr.size()) : kLanguageCount;
}

namespace {

GameManager* Manager() {
    if (!GameManager::instance) engine::LogOnce("data manager: no game manager");
    return GameManager::instance;
}

// A missing slider gives back the value passed in, so saving the options keeps the last known
// volume instead of a zero.
float SliderValue(ObjRef s, float otherwise) {
    if (engine::GameObject* o = s.get(); o && o->slider) return o->slider->value;
    engine::LogOnce("data manager: a volume slider is missing");
    return otherwise;
}

void SetSlider(ObjRef s, float v) {
    if (engine::GameObject* o = s.get(); o && o->slider) o->slider->SetValue(o->world(), v);
    else engine::LogOnce("data manager: a volume slider is missing");
}

// One note per list whose saved length differs from the scene's.
void NoteLength(std::string& notes, const char* key, size_t saved, size_t scene) {
    // Equal lengths add nothing, so empty notes mean that the file fits the scene. A saved list of
    // 10 against 12 in the scene adds "itemImages 10 of 12".
    if (saved == scene) return;
    if (!notes.empty()) notes += ", ";
    notes += std::string(key) + " " + std::to_string(saved) + " of " + std::to_string(scene);
}

// Restores only the entries both lists have; further scene objects keep their present state, and
// further saved values are ignored.
void RestoreList(const std::vector<ObjRef>& list, const std::vector<bool>& saved, const char* key,
                 std::string& notes) {
    NoteLength(notes, key, saved.size(), list.size());
    for (size_t i = 0; i < std::min(list.size(), saved.size()); ++i) list[i]->SetActive(saved[i]);
}
}  // namespace

// At the left end there is nothing further left to scroll to, so arrow 4 is made transparent after
// the scroll arrows have been set up. It is hidden by its tint alone and is not deactivated here.
void ShowScrollArrowsAtLeftEnd() {
    GameManager* gm = Manager();
    if (!gm) return;
    gm->ScreenArrowScroll();
    if (gm->screenArrow.size() > 4) gm->screenArrow[4]->setTint({1, 1, 1, 0});
    else engine::LogOnce("screen arrow 4 is not in screenArrow");
}

void DataManager::Retire() {
    StopAllSequences();
    CancelAllScheduled();
    enabled = false;
}

// A retired manager may be destroyed after a newer one has taken over, so the pointer is cleared
// only if it still names this one.
DataManager::~DataManager() {
    if (instance == this) instance = nullptr;
}

void DataManager::Awake() {
    // a reset loads the scene again and with it a new manager; the older one stays (as the
    // design has it) but falls silent: nothing it scheduled or started runs any more
    if (instance && instance != this) instance->Retire();
    instance = this;
    gameObject().persistent = true;
    path = engine::DataDir() + "/";
}

// The options are applied first; then every list in gameData is given the length the scene and the
// inventory call for, with empty or false entries.
void DataManager::Start() {
    OptionLoad();
    gameData.haveItem.assign(kInventorySlots, "");
    gameData.itemImages.assign(itemImage.size(), false);
    gameData.itemImageX.assign(itemImage.size(), 0);
    gameData.itemImageY.assign(itemImage.size(), 0);
    gameData.haveItemNames.assign(kInventorySlots * size_t(LanguageCount()), "");  // rows of every language
    gameData.objectActive0.assign(onOffObjects0.size(), false);
    gameData.objectActive1.assign(onOffObjects1.size(), false);
    gameData.objectActive2.assign(onOffObjects2.size(), false);
}

// The slot number is appended directly: with a fileName of "save", slot 0 ends in "save0".
std::string DataManager::FilePath(int nowSlot) const { return path + fileName + std::to_string(nowSlot); }

// ---------------------------------------------------------------- the game file

void DataManager::Save(const std::vector<ObjRef>& shown) {
    GameManager* gm = Manager();
    if (!gm) return;
    const Inventory& inv = gm->inventory;
    GameData& d = gameData;

    // An empty slot is stored as an empty string, which Restore turns back into an empty slot.
    d.haveItem.assign(kInventorySlots, "");
    for (int i = 0; i < kInventorySlots && i < int(inv.haveItem.size()); ++i)
        if (inv.haveItem[i]) d.haveItem[i] = *inv.haveItem[i];

    const int languages = int(gm->textArr.size());
    // The names of all languages lie in one flat list, a run of kInventorySlots per language: slot
    // 2 of language 1 is at kInventorySlots + 2. Restore uses the same formula, so the two must
    // change together.
    d.haveItemNames.assign(kInventorySlots * size_t(languages), "");
    for (int l = 0; l < languages && l < int(inv.haveItemNames.size()); ++l)
        for (int s = 0; s < kInventorySlots && s < int(inv.haveItemNames[l].size()); ++s)
            if (inv.haveItemNames[l][s]) d.haveItemNames[kInventorySlots * l + s] = *inv.haveItemNames[l][s];

    d.itemImages.assign(itemImage.size(), false);
    d.itemImageX.assign(itemImage.size(), 0);
    // Pictures that are switched off keep x 0 and y 1260; Restore does not read their position.
    d.itemImageY.assign(itemImage.size(), 1260);
    for (size_t i = 0; i < itemImage.size(); ++i) {
        ObjRef p = itemImage[i];
        if (!p->activeSelf()) continue;
        d.itemImages[i] = true;
        d.itemImageX[i] = p->localPosition().x;
        d.itemImageY[i] = p->localPosition().y;
    }

    // Takes each object's own switch, not whether its parents are active, because that switch is
    // what SetActive sets on loading.
    auto gather = [](const std::vector<ObjRef>& list, std::vector<bool>& out) {
        out.assign(list.size(), false);
        for (size_t i = 0; i < list.size(); ++i) out[i] = list[i]->activeSelf();
    };
    gather(onOffObjects0, d.objectActive0);
    gather(onOffObjects1, d.objectActive1);
    gather(onOffObjects2, d.objectActive2);
    // Objects in shown are saved as active even if they are off at this moment. This has to follow
    // gather, which overwrites the whole list, and it only ever turns entries on.
    auto mark = [&shown](const std::vector<ObjRef>& list, std::vector<bool>& out) {
        for (size_t i = 0; i < list.size(); ++i)
            for (const ObjRef& o : shown)
                if (list[i] == o) out[i] = true;
    };
    mark(onOffObjects0, d.objectActive0);
    mark(onOffObjects1, d.objectActive1);
    mark(onOffObjects2, d.objectActive2);

    d.cameraPositionY = world().mainCamera()->localPosition().y;
}

std::string DataManager::NotSavedText(SaveFailure failure, int language) const {
    // The order must match the values of SaveFailure and the entries of kNotSavedEnglish, since
    // one index serves all three. A language outside the list or with an empty text gets the
    // English message.
    const std::vector<std::string>* texts[kSaveFailures] = {&notSavedBusy, &notSavedFull, &notSavedDenied,
                                                            &notSavedOther};
    const int k = static_cast<int>(failure);
    const std::vector<std::string>& t = *texts[k];
    if (language >= 0 && language < int(t.size()) && !t[language].empty()) return t[language];
    return kNotSavedEnglish[k];
}

// Returns true on success and leaves why alone; on failure it shows the message for 5 seconds and
// fills why, which may be null.
bool DataManager::Write(int slot, const nlohmann::ordered_json& j, std::string* why) {
    std::string reason;
    SaveFailure failure = SaveFailure::Other;
    if (WriteSaveFile(FilePath(slot), j, &reason, &failure)) return true;
    // the player hears of it where "(Saved)" would stand; the old file is still there
    if (GameManager* gm = Manager()) gm->TextPrint(NotSavedText(failure, gm->languageNumber), 5);
    if (why) *why = reason;
    return false;
}

bool DataManager::SaveData(int nowSlot, std::string* why) { return SaveData(nowSlot, {}, why); }

bool DataManager::SaveData(int nowSlot, const std::vector<ObjRef>& shown, std::string* why) {
    Save(shown);
    return Write(nowSlot, ToJson(gameData), why);
}

// Reads into a throwaway GameData, so testing a slot changes neither gameData nor the scene.
bool DataManager::GameFileUsable(int nowSlot) {
    GameData d;
    return ReadGameFile(FilePath(nowSlot), d) == SaveFileState::Ok;
}

bool DataManager::LoadData(int nowSlot) {
    // A separate copy keeps gameData whole when the file is missing or cannot be used.
    GameData d;
    const std::string file = FilePath(nowSlot);
    SaveFileState state = ReadGameFile(file, d);
    if (state == SaveFileState::Ok) {
        gameData = std::move(d);
        Restore(gameData);
    } else if (state == SaveFileState::Missing) {
        engine::Log("save file " + file + " is missing; play begins with the scene as it is");
    }

    // Music, camera and arrows are set whether or not a file was restored, so play starts either
    // way; only the return value tells the two apart.
    sound::BGMPlay(bgm::kPlay);
    if (GameManager* gm = Manager()) gm->CameraMove(2, 1);
    ShowScrollArrowsAtLeftEnd();
    return state == SaveFileState::Ok;
}

void DataManager::Restore(const GameData& d) {
    GameManager* gm = Manager();
    if (!gm) return;
    Inventory& inv = gm->inventory;
    std::string notes;

    // the slots
    NoteLength(notes, "haveItem", d.haveItem.size(), kInventorySlots);
    // The loop stops at the shortest of the slot count, the saved list and the inventory, so a
    // file of another length cannot index past an end.
    for (int i = 0; i < kInventorySlots && i < int(d.haveItem.size()) && i < int(inv.haveItem.size()); ++i) {
        if (!d.haveItem[i].empty()) {
            inv.haveItem[i] = d.haveItem[i];
            // An item in slot 5 or later lies in the second column, so the inventory arrow is
            // switched on to reach it.
            if (i >= 5) inventoryArrow->SetActive(true);
        } else {
            inv.haveItem[i].reset();
        }
    }

    // the display names of every language
    NoteLength(notes, "haveItemNames", d.haveItemNames.size(), kInventorySlots * inv.haveItemNames.size());
    for (size_t l = 0; l < inv.haveItemNames.size(); ++l)
        for (size_t s = 0; s < size_t(kInventorySlots) && s < inv.haveItemNames[l].size(); ++s) {
            size_t k = kInventorySlots * l + s;
            if (k >= d.haveItemNames.size()) continue;
            if (d.haveItemNames[k].empty()) inv.haveItemNames[l][s].reset();
            else inv.haveItemNames[l][s] = d.haveItemNames[k];
        }

    // the pictures, placed and registered in their slots
    NoteLength(notes, "itemImages", d.itemImages.size(), itemImage.size());
    NoteLength(notes, "itemImageX", d.itemImageX.size(), d.itemImages.size());
    NoteLength(notes, "itemImageY", d.itemImageY.size(), d.itemImages.size());
    for (size_t j = 0; j < d.itemImages.size() && j < itemImage.size(); ++j) {
        ObjRef p = itemImage[j];
        p->SetActive(d.itemImages[j]);
        // Only pictures that are shown and have both coordinates are placed and registered; the
        // others have just had their active state set.
        if (!d.itemImages[j] || j >= d.itemImageX.size() || j >= d.itemImageY.size()) continue;
        const float x = d.itemImageX[j], y = d.itemImageY[j];
        p->setLocalPosition({x, y, p->localPosition().z});
        // The slot is worked out from the position: rows are 730 apart downwards from y 1260, and
        // x 964 is the second column. A picture at (964, -200) gives row 2 and slot 7. A row
        // outside 0 to 4 adds 100 to push the slot past the range tested next. Moving the slots in
        // the scene means changing these numbers too.
        const float row = std::trunc(-(y - 1260) / 730);
        const int slot = (x == 964 ? 5 : 0) + (row >= 0 && row < 5 ? int(row) : 100);
        if (slot < kInventorySlots && slot < int(inv.itemImages.size())) {
            inv.itemImages[slot] = p;
        } else {
            if (!notes.empty()) notes += ", ";
            notes += "picture " + std::to_string(j) + " stands outside the slots";
        }
    }

    RestoreList(onOffObjects0, d.objectActive0, "objectActive0", notes);
    RestoreList(onOffObjects1, d.objectActive1, "objectActive1", notes);
    RestoreList(onOffObjects2, d.objectActive2, "objectActive2", notes);

    // All differences go into one log line, after everything that fits has been restored.
    if (!notes.empty())
        engine::Log("save file " + FilePath(kGameSlot) + " does not match the scene (" + notes +
                    "); restored what both have");
}

// ---------------------------------------------------------------- the options file

bool DataManager::SaveOptionData(std::string* why) {
    // The live settings are collected first: the language from the game manager, the resolution as
    // the check mark's x, and the volumes from the sliders.
    if (GameManager* gm = Manager()) optionData.languageNumber = gm->languageNumber;
    optionData.resolutionPosX = resolutionCheck->localPosition().x;
    optionData.masterVolume = SliderValue(materSlider, optionData.masterVolume);
    optionData.bgmVolume = SliderValue(bgmSlider, optionData.bgmVolume);
    optionData.effectVolume = SliderValue(sfxSlider, optionData.effectVolume);
    return Write(kOptionSlot, ToJson(optionData), why);
}

void DataManager::OnApplicationQuit() {
    if (instance != this) return;
    OptionData saved;
    // Quitting only refreshes an options file that already exists and can be read; it does not
    // create one. A retired manager has returned above, so it cannot overwrite the current one's
    // settings.
    if (ReadOptionFile(FilePath(kOptionSlot), saved, LanguageCount()) != SaveFileState::Ok) return;
    SaveOptionData();
}

void DataManager::LoadOptionData() {
    OptionData d;
    if (ReadOptionFile(FilePath(kOptionSlot), d, LanguageCount()) != SaveFileState::Ok) return;
    optionData = d;
    ApplyOptions();
}

void DataManager::ApplyOptions() {
    const OptionData& d = optionData;
    if (GameManager* gm = Manager()) gm->languageNumber = d.languageNumber;
    // The language check mark's place is derived from the language number and is not itself saved.
    languageCheck->setLocalPosition(LanguageCheckPosition(d.languageNumber));

    if (IsDesktopEdition(steamManager)) {
        resolutionCheck->setLocalPosition({d.resolutionPosX, 0, 0});
        // An x that belongs to no known choice still moves the check mark but leaves the screen
        // resolution as it is.
        if (const ResolutionChoice* c = ResolutionAt(d.resolutionPosX)) {
            SetScreenResolution(world(), c->width, c->height, c->fullScreen);
            engine::Log(c->logLine);
        }
    }

    SetSlider(materSlider, d.masterVolume);
    SetSlider(bgmSlider, d.bgmVolume);
    SetSlider(sfxSlider, d.effectVolume);
}

void DataManager::OptionLoad() {
    // Without an options file nothing is applied, and the language, resolution and volumes the
    // scene starts with stand.
    if (!engine::FileExists(SaveFilePath(kOptionSlot))) return;
    engine::Log("save0파일 존재");
    LoadOptionData();
}

PORCELAIN_COMPONENT(DataManager)

}  // namespace game

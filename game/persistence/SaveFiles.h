// The two save files in the per-user data directory: "save0" holds the options, "save1" the
// game. Writing goes through a temporary file and a rename, so a crash mid-write never leaves a
// half-written save. A file that cannot be read or parsed is logged once, set aside as
// "<file>.bad-<n>" (never deleted) and treated as absent.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "game/persistence/GameData.h"
#include "game/persistence/OptionData.h"

namespace game {

inline constexpr int kOptionSlot = 0;
inline constexpr int kGameSlot = 1;
// Why a save was not written, in the words a player can act on (the log keeps the details).
enum class SaveFailure {
    Busy,    // another copy of the game holds the data folder
    Full,    // the disk or the user's quota is full
    Denied,  // the folder or the file may not be written
    Other,   // anything else (a damaged save kept as it is, a folder where the file should be, …)
};
inline constexpr int kSaveFailures = 4;
// The message line's sentence for each failure when the scene gives none for the language.
inline constexpr const char* kNotSavedEnglish[kSaveFailures] = {
    "Not saved: another copy of the game is open.",
    "Not saved: the disk is full.",
    "Not saved: the save folder cannot be written to.",
    "Not saved: the save file could not be written.",
};
// The failure a system error number stands for.
SaveFailure SaveFailureOf(int error);

// The per-user data directory + "/save" + slot.
std::string SaveFilePath(int slot);

enum class SaveFileState { Missing, Bad, Ok };

// A JSON number that fits a float; false for anything else.
bool JsonFloat(const nlohmann::json& e, float& out);

SaveFileState ReadGameFile(const std::string& file, GameData& out);
SaveFileState ReadOptionFile(const std::string& file, OptionData& out, int languages);
// Writes the JSON text; a failure is logged and returns false with the reason in `why`. A file
// is never written when another copy of the game holds the data folder, nor over a damaged
// save that could not be set aside (it stays as it is for the player to rescue).
bool WriteSaveFile(const std::string& file, const nlohmann::ordered_json& j, std::string* why = nullptr,
                   SaveFailure* failure = nullptr);
// Renames a damaged file to the first free "<file>.bad-<n>" (a name taken by anything, a file,
// a folder or a link, is passed over; nothing is ever replaced); returns the new name ("" when
// it could not be set aside).
std::string SetAside(const std::string& file);

}  // namespace game

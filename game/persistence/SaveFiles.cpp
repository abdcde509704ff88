#include "game/persistence/SaveFiles.h"

#include <cfloat>
#include <cmath>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <set>

#include "engine/Files.h"
#include "engine/Log.h"

namespace game {

namespace {
// No save file of this game comes near this; anything larger is not one of ours.
constexpr std::uintmax_t kLargestSaveFile = 4u << 20;

// Reads and parses a file. Missing: no such file. Bad: `why` says what is wrong with it.
// Damaged saves that could not be set aside: never written over.
std::set<std::string>& Kept() {
    static std::set<std::string> k;
    return k;
}

SaveFileState ReadJson(const std::string& file, nlohmann::json& out, std::string& why) {
    std::error_code ec;
    auto st = std::filesystem::symlink_status(file, ec);
    if (ec || !std::filesystem::exists(st)) return SaveFileState::Missing;
    if (!engine::FileExists(file)) {
        // a folder, a pipe, a device or a broken link: not read (a pipe would never end), and said
        engine::LogOnce("save file " + file + " is not a regular file; going on without it");
        return SaveFileState::Missing;
    }
    auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        why = "cannot be read";
        return SaveFileState::Bad;
    }
    if (size > kLargestSaveFile) {
        why = "too large to be a save file";
        return SaveFileState::Bad;
    }
    std::string text;
    if (!engine::ReadAllText(file, text)) {
        why = "cannot be read";
        return SaveFileState::Bad;
    }
    out = nlohmann::json::parse(text, nullptr, false);
    if (out.is_discarded()) {
        why = text.empty() ? "is empty" : "is not JSON (damaged or cut short)";
        return SaveFileState::Bad;
    }
    return SaveFileState::Ok;
}

SaveFileState Reject(const std::string& file, const std::string& why) {
    std::string aside = SetAside(file);
    if (aside.empty()) Kept().insert(file);
    engine::Log("save file " + file + " " + why + "; " +
                (aside.empty() ? std::string("it could not be set aside") : "set aside as " + aside) +
                ", going on without it");
    return SaveFileState::Bad;
}
}  // namespace

std::string SaveFilePath(int slot) { return engine::DataDir() + "/save" + std::to_string(slot); }

bool JsonFloat(const nlohmann::json& e, float& out) {
    if (!e.is_number()) return false;
    double v = e.get<double>();
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) return false;
    out = static_cast<float>(v);
    return true;
}

SaveFileState ReadGameFile(const std::string& file, GameData& out) {
    nlohmann::json j;
    std::string why;
    SaveFileState s = ReadJson(file, j, why);
    if (s == SaveFileState::Missing) return s;
    if (s == SaveFileState::Bad) return Reject(file, why);
    if (!FromJson(j, out, why)) return Reject(file, "is not a game record (" + why + ")");
    return SaveFileState::Ok;
}

SaveFileState ReadOptionFile(const std::string& file, OptionData& out, int languages) {
    nlohmann::json j;
    std::string why;
    SaveFileState s = ReadJson(file, j, why);
    if (s == SaveFileState::Missing) return s;
    if (s == SaveFileState::Bad) return Reject(file, why);
    if (!FromJson(j, out, languages, why)) return Reject(file, "is not an options record (" + why + ")");
    return SaveFileState::Ok;
}

SaveFailure SaveFailureOf(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT: return SaveFailure::Full;
    case EACCES:
    case EPERM:
    case EROFS: return SaveFailure::Denied;
    default: return SaveFailure::Other;
    }
}

bool WriteSaveFile(const std::string& file, const nlohmann::ordered_json& j, std::string* why, SaveFailure* failure) {
    std::string reason;
    SaveFailure kind = SaveFailure::Other;
    if (!engine::DataDirWritable(&reason)) {
        kind = SaveFailure::Busy;
    } else if (Kept().count(file)) {
        reason = "the damaged " + file + " could not be set aside and is kept as it is";
    } else {
        // a name that is not valid UTF-8 is written with replacement characters rather than refused
        const std::string text = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        int error = 0;
        if (engine::WriteAllTextAtomic(file, text, &reason, &error)) return true;
        kind = SaveFailureOf(error);
    }
    engine::Log("could not write the save file " + file + ": " + reason);
    if (why) *why = reason;
    if (failure) *failure = kind;
    return false;
}

std::string SetAside(const std::string& file) {
    for (int n = 1; n < 1000; ++n) {
        std::string aside = file + ".bad-" + std::to_string(n);
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) continue;
        // a second name, then the old one goes: a name taken meanwhile is never replaced
        if (::link(file.c_str(), aside.c_str()) == 0) {
            if (::unlink(file.c_str()) == 0) return aside;
            ::unlink(aside.c_str());
            return {};
        }
        if (errno == EEXIST) continue;
        // a file system without hard links: the name was free a moment ago
        return engine::RenameFile(file, aside) ? aside : std::string();
    }
    return {};
}

}  // namespace game

// Files of the per-user data directory and of the game's assets.
#pragma once
#include <string>
#include <vector>

namespace engine {

// The per-user data directory (ends without a slash). Set by the runner from --data-dir or
// the platform's preference path; tests always set their own.
const std::string& DataDir();
void SetDataDir(const std::string& dir);  // created when missing

bool FileExists(const std::string& path);
bool ReadAllText(const std::string& path, std::string& out);
// Writes through a temporary file of its own name in the same folder, flushed and renamed over
// the target, then the folder is flushed: a crash mid-write never leaves a half-written file and
// never loses the previous one, and two writers never share a temporary file. On failure `why`
// (when given) says what went wrong (the system's text) and `error` (when given) the system's
// error number.
bool WriteAllTextAtomic(const std::string& path, const std::string& text, std::string* why = nullptr,
                        int* error = nullptr);

// The data folder is held by one copy of the game at a time (a lock on "porcelain.lock" in it).
// TryLockDataDir takes it (false, with the reason, when another copy holds it); a copy that
// did not get it must not write there. SetDataDir lets go of a lock held on the old folder.
bool TryLockDataDir(std::string& why);
// False only when TryLockDataDir found the folder held by another copy; `why` says so.
bool DataDirWritable(std::string* why = nullptr);
bool DeleteFile(const std::string& path);
bool RenameFile(const std::string& from, const std::string& to);

// Asset folders searched in order: $PORCELAIN_ASSETS; else an installed game's
// <prefix>/share/porcelain (found from the executable); else the source tree's assets/, then
// the generated assets of the build.
void SetAssetDirs(std::vector<std::string> dirs);
const std::vector<std::string>& AssetDirs();
// Full path of an asset ("art/ui/fade.svg"); empty when no asset folder has it.
std::string AssetPath(const std::string& rel);

}  // namespace engine

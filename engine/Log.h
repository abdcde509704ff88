// The debug log: plain lines to stderr and to a log file; the lines are kept for the state dump.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

void Log(const std::string& line);
// Logs a line only the first time this exact line is given (for repeated faults).
void LogOnce(const std::string& line);
const std::vector<std::string>& LogLines();
void ClearLog();
// The log file: a run starts with a line of its time. A file of half its size or more is set
// aside as "<file>.1" when a run starts (and at its full size during a run), so only the last
// few runs are kept (<file>, .1, .2). The log never writes into the last kLogSpaceReserve bytes
// of its folder's space and never stops the game: a failing log is dropped.
inline constexpr uint64_t kLogRotateBytes = 1 << 20;
inline constexpr int kLogGenerations = 3;
inline constexpr uint64_t kLogSpaceReserve = 4 << 20;
void SetLogFile(const std::string& path);  // empty: no file
void SetLogToStderr(bool on);
// Tests: how many bytes are free where the log is (nullptr: ask the file system).
void SetLogFreeSpaceProbe(std::function<uint64_t(const std::string& file)> probe);

}  // namespace engine

// The debug log: plain lines to stderr and to a log file; the lines are kept for the state dump.
#pragma once
#include <string>
#include <vector>

namespace engine {

void Log(const std::string& line);
// Logs a line only the first time this exact line is given (for repeated faults).
void LogOnce(const std::string& line);
const std::vector<std::string>& LogLines();
void ClearLog();
void SetLogFile(const std::string& path);  // empty: no file
void SetLogToStderr(bool on);

}  // namespace engine

#include "engine/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>

namespace engine {
namespace {
struct LogState {
    std::vector<std::string> lines;
    std::set<std::string> once;
    std::ofstream file;
    bool toStderr = true;
};
LogState& S() {
    static LogState s;
    return s;
}
}  // namespace

void Log(const std::string& line) {
    auto& s = S();
    s.lines.push_back(line);
    if (s.lines.size() > 20000) s.lines.erase(s.lines.begin(), s.lines.begin() + 10000);
    if (s.toStderr) std::cerr << line << '\n';
    if (s.file.is_open()) s.file << line << '\n' << std::flush;
}

void LogOnce(const std::string& line) {
    if (S().once.insert(line).second) Log(line);
}

const std::vector<std::string>& LogLines() { return S().lines; }
void ClearLog() { S().lines.clear(); S().once.clear(); }

void SetLogFile(const std::string& path) {
    auto& s = S();
    if (s.file.is_open()) s.file.close();
    if (!path.empty()) s.file.open(path, std::ios::app);
}

void SetLogToStderr(bool on) { S().toStderr = on; }

}  // namespace engine

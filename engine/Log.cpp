#include "engine/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <set>

namespace engine {
namespace {
struct LogState {
    std::vector<std::string> lines;
    std::set<std::string> once;
    std::string path;
    int fd = -1;
    off_t size = 0;
    bool toStderr = true;
    std::function<uint64_t(const std::string&)> freeSpace;
};
LogState& S() {
    static LogState s;
    return s;
}

uint64_t FreeBytes(const std::string& file) {
    auto& s = S();
    if (s.freeSpace) return s.freeSpace(file);
    struct statvfs v;
    if (::statvfs(file.c_str(), &v) != 0) return UINT64_MAX;  // unknown: do not hold the log back
    return uint64_t(v.f_bavail) * v.f_frsize;
}

void CloseFile() {
    auto& s = S();
    if (s.fd >= 0) ::close(s.fd);
    s.fd = -1;
    s.size = 0;
}

// porcelain.log -> .1 -> .2 ...; the oldest goes.
void Rotate(const std::string& path) {
    std::remove((path + "." + std::to_string(kLogGenerations - 1)).c_str());
    for (int g = kLogGenerations - 2; g >= 1; --g)
        std::rename((path + "." + std::to_string(g)).c_str(), (path + "." + std::to_string(g + 1)).c_str());
    std::rename(path.c_str(), (path + ".1").c_str());
}

bool OpenFile() {
    auto& s = S();
    s.fd = ::open(s.path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (s.fd < 0) return false;
    struct stat st;
    s.size = ::fstat(s.fd, &st) == 0 ? st.st_size : 0;
    return true;
}

void WriteFile(const std::string& text) {
    auto& s = S();
    if (s.fd < 0) return;
    // the log gives way to the saves: it never takes the last of the folder's space
    if (FreeBytes(s.path) < kLogSpaceReserve + text.size()) return;
    if (s.size + off_t(text.size()) > off_t(kLogRotateBytes)) {
        CloseFile();
        Rotate(s.path);
        if (!OpenFile()) return;
    }
    if (::write(s.fd, text.data(), text.size()) == ssize_t(text.size())) s.size += off_t(text.size());
    else CloseFile();  // a log that cannot be written is dropped, the game goes on
}
}  // namespace

void Log(const std::string& line) {
    auto& s = S();
    s.lines.push_back(line);
    if (s.lines.size() > 20000) s.lines.erase(s.lines.begin(), s.lines.begin() + 10000);
    if (s.toStderr) std::cerr << line << '\n';
    WriteFile(line + '\n');
}

void LogOnce(const std::string& line) {
    if (S().once.insert(line).second) Log(line);
}

const std::vector<std::string>& LogLines() { return S().lines; }
void ClearLog() { S().lines.clear(); S().once.clear(); }

void SetLogFile(const std::string& path) {
    auto& s = S();
    CloseFile();
    s.path = path;
    if (path.empty()) return;
    // a log that has grown past its size starts afresh; the older ones are kept a while
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && st.st_size >= off_t(kLogRotateBytes) / 2) Rotate(path);
    if (!OpenFile()) return;
    char when[64];
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S UTC", &tm);
    WriteFile(std::string("==== porcelain run started ") + when + " (pid " + std::to_string(::getpid()) + ")\n");
}

void SetLogToStderr(bool on) { S().toStderr = on; }

void SetLogFreeSpaceProbe(std::function<uint64_t(const std::string& file)> probe) { S().freeSpace = std::move(probe); }

}  // namespace engine

#ifdef PORCELAIN_SANITIZED
// In the sanitizer builds a fault stops the program with an abort, whatever the environment
// says: a sanitizer stop can never pass for the exit code of an expected failure. (The log is
// linked into every program, so these defaults are too.)
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1:abort_on_error=1"; }
extern "C" const char* __asan_default_options() { return "abort_on_error=1:detect_leaks=1"; }
#endif

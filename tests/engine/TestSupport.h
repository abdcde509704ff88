// Helpers of the engine tests that run the game's executable: a fresh temporary folder and a
// command whose output and exit code are kept.
#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace enginetest {

// An empty folder "<stem>-<name>-<pid>" in the system's temporary folder (emptied if it was there).
inline std::string FreshTempDir(const std::string& stem, const std::string& name) {
    namespace fs = std::filesystem;
    fs::path p = fs::temp_directory_path() / (stem + "-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p.string();
}

// What a command printed (standard output and whatever it sends there) and its exit code; -1
// when it could not be started or did not exit normally.
struct Exe {
    int code = -1;
    std::string out;
};

inline Exe RunCommand(const std::string& cmd) {
    Exe r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    int st = ::pclose(p);
    r.code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

}  // namespace enginetest

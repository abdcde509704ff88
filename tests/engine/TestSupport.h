// Helpers of the tests that run the game's executable: a fresh temporary folder, a command
// whose output and exit code are kept, and a fixture that runs the game headless in a folder.
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace enginetest {

// The folders FreshTempDir made, removed when the test program ends (each test runs in a program
// of its own, so nothing piles up in the temporary folder); PORCELAIN_KEEP_TEST_DIRS=1 keeps them
// for a look after a failure.
struct TempDirsOfThisRun {
    std::vector<std::filesystem::path> made;
    ~TempDirsOfThisRun() {
        if (const char* keep = std::getenv("PORCELAIN_KEEP_TEST_DIRS"); keep && *keep && *keep != '0') return;
        std::error_code ec;
        for (const auto& p : made) std::filesystem::remove_all(p, ec);
    }
};

// An empty folder "<stem>-<name>-<pid>" in the system's temporary folder (emptied if it was there).
inline std::string FreshTempDir(const std::string& stem, const std::string& name) {
    namespace fs = std::filesystem;
    static TempDirsOfThisRun dirs;
    fs::path p = fs::temp_directory_path() / (stem + "-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    dirs.made.push_back(p);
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

// A test that runs the game's executable headless in a folder of its own (screenshots and dumps
// land there) with a fresh data folder inside it; Stem() names the folder.
class ExeTest : public ::testing::Test {
protected:
    std::filesystem::path dir, data;
    virtual std::string Stem() const = 0;

    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("porcelain-" + Stem() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        data = dir / "data";
        std::filesystem::create_directories(data);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Runs the executable with these arguments in the test's folder; its output goes to out.txt
    // there. The exit code, or -1.
    int Run(const std::string& args) {
        std::string cmd = "cd '" + dir.string() + "' && '" PORCELAIN_EXE "' --headless --data-dir '" + data.string() +
                          "' " + args + " > '" + (dir / "out.txt").string() + "' 2>&1";
        int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

}  // namespace enginetest

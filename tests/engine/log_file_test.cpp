// The log file keeps the last few runs, marks where each starts, and gives way to the saves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestSupport.h"
#include "engine/Files.h"
#include "engine/Log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
struct LogFile : ::testing::Test {
    std::string dir = enginetest::FreshTempDir("porcelain-log", ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Built from dir, so it must stay declared after it.
    std::string log = dir + "/porcelain.log";
    void SetUp() override { SetLogToStderr(false); }
    void TearDown() override {
        SetLogFile("");
        // The probe may refer to a local of the test body, which is gone by now, so it must not
        // stay installed for later tests.
        SetLogFreeSpaceProbe(nullptr);
        SetLogToStderr(true);
        fs::remove_all(dir);
    }
    static std::string Read(const std::string& f) {
        std::ifstream in(f);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};
}  // namespace

TEST_F(LogFile, ManyRunsKeepOnlyTheLastFewAndEachRunIsMarked) {
    const std::string line(1000, 'x');
    for (int run = 0; run < 8; ++run) {
        // Each pass opens the same path and closes it with an empty one, which makes it count as a
        // separate run.
        SetLogFile(log);
        Log("run " + std::to_string(run));
        for (int i = 0; i < 700; ++i) Log(line);  // 700 kB a run
        SetLogFile("");
    }
    uint64_t total = 0;
    int files = 0;
    for (auto& e : fs::directory_iterator(dir)) {
        ++files;
        total += fs::file_size(e.path());
    }
    EXPECT_LE(files, kLogGenerations);
    EXPECT_LE(total, kLogGenerations * kLogRotateBytes);
    std::string last = Read(log);
    // Finding the marker at position 0 means the current file begins with a run's start, not
    // midway through one.
    EXPECT_EQ(last.rfind("==== porcelain run started ", 0), 0u) << last.substr(0, 80);
    EXPECT_NE(last.find("run 7"), std::string::npos);
}

TEST_F(LogFile, TheLogNeverTakesTheLastSpaceASaveNeeds) {
    // Each line adds at least 1000 bytes, so at most 50 of the 200 fit above the reserve and the
    // log has to stop by itself.
    uint64_t free = kLogSpaceReserve + 50000;  // a nearly full folder
    SetLogFreeSpaceProbe([&](const std::string&) { return free; });
    SetLogFile(log);
    const std::string line(1000, 'y');
    for (int i = 0; i < 200; ++i) {
        uint64_t before = fs::file_size(log);
        Log(line);
        uint64_t grown = fs::file_size(log) - before;
        // The pretended space shrinks by what the file really grew, held at zero because the
        // unsigned value would otherwise wrap to a huge one.
        free = grown > free ? 0 : free - grown;
    }
    EXPECT_GE(free, kLogSpaceReserve);
    EXPECT_TRUE(WriteAllTextAtomic(dir + "/save1", "{}"));
}

// The runner: command-line flags, the window or the headless loop, scripts, dumps, screenshots.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class World;
struct Script;

// Exit codes of the program.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // the scene did not load, a script check or wait failed
inline constexpr int kExitUsage = 2;   // a bad flag or a faulty script

struct RunOptions {
    std::string scene = "Game";
    bool sceneGiven = false;
    bool headless = false;
    std::optional<double> seconds;
    std::optional<uint64_t> frames;
    std::optional<float> dt;
    std::optional<uint32_t> seed;
    std::string dataDir, script, dump, screenshot, record, checkScene;
    int width = 0, height = 0;  // --size; 0 = the default
    bool components = false, help = false, version = false;
    bool verbose = false;  // windowed play also writes the log to the terminal
};

// Parses the flags (without the program name). On a bad flag returns false and `error` is one
// line naming the flag.
bool ParseArgs(const std::vector<std::string>& args, RunOptions& out, std::string& error);
std::string UsageText();
const char* VersionText();

// Runs a prepared world headless: the script (may be null) drives its input, frames advance by
// the fixed frame time, until the script ends or a limit of `o` is reached; then the dump and
// screenshot of `o` are written. Returns the exit code; on failure `error` says why. The world's
// `scripted()` is left as the caller set it (a benchmark plays a script as a player's game).
int RunHeadless(World& w, const RunOptions& o, const Script* script, std::string& error);

// Runs the program with its command line; returns the process exit code.
int RunMain(int argc, char** argv);

}  // namespace engine

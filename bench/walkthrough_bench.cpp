// How fast the walkthrough plays headless: game seconds of walkthrough per wall-clock second.
//
//  1. In one process: the canonical walkthrough's script (as tools/walkthrough writes it: every
//     step in the canonical order, no saves between them) run on the Game scene in this
//     process, from the first-run screen to the last step. The game's own speed.
//     Then the same with 500 and 2000 extra click areas, active, spread over the whole world
//     behind everything (so they never take a click), in turns with the plain run: what the
//     hit test's cost does as the world grows.
//  2. Through the real executable, as CI plays it: `walkthrough --canonical`, then seeded orders
//     with saves, quits and new starts (one process a session), with the player's own work.
//
//     walkthrough_bench [--seeds N] [--repeat R] [--extra A,B,...]   (run it from the build folder)
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <vector>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Runner.h"
#include "engine/SceneLoader.h"
#include "engine/Script.h"
#include "engine/World.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string Read(const fs::path& p) {
    std::ifstream f(p);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// "N s of play in W s of runs" at the end of the player's output
bool PlayedFor(const std::string& out, double& game, double& wall) {
    size_t at = out.rfind(" s of play in ");
    if (at == std::string::npos) return false;
    size_t b = out.rfind(' ', at - 1);
    game = std::atof(out.c_str() + b + 1);
    wall = std::atof(out.c_str() + at + 14);
    return true;
}

// One play of the script on a fresh Game scene with `extra` click areas added; false on failure.
bool PlayOnce(const Script& script, const fs::path& data, int extra, double& wall, double& game, std::string& error) {
    fs::create_directories(data);
    SetDataDir(data.string());
    ClearLog();
    World w;
    w.makeCurrent();
    w.Seed(1);
    InstallSceneLoader(w);
    w.setScreenSize(1920, 1080);
    double t0 = Now();
    if (!w.LoadSceneNow("Game")) {
        error = "the Game scene did not load";
        return false;
    }
    // boxes of a click area's usual size over the whole world (the panorama, the rooms beyond
    // it), far behind every real object: they are tested at every frame and never win
    std::mt19937 rng(17);
    std::uniform_real_distribution<float> x(-9000, 9000), y(-6000, 6000);
    for (int i = 0; i < extra; ++i) {
        ObjRef o = w.CreateObject("Extra Area " + std::to_string(i));
        w.Get(o)->setLocalPosition({x(rng), y(rng), 5000});
        w.Get(o)->setArea(ClickArea::Box(200, 150));
    }
    RunOptions o;
    o.headless = true;
    if (RunHeadless(w, o, &script, error) != kExitOk) return false;
    wall = Now() - t0;
    game = w.time();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int seeds = 8, repeat = 3;
    std::vector<int> extras = {500, 2000};
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--extra") {
            extras.clear();
            std::stringstream list(argv[i + 1]);
            for (std::string n; std::getline(list, n, ',');)
                if (!n.empty()) extras.push_back(std::atoi(n.c_str()));
        }
        if (std::string(argv[i]) == "--seeds") seeds = std::atoi(argv[i + 1]);
        if (std::string(argv[i]) == "--repeat") repeat = std::max(1, std::atoi(argv[i + 1]));
    }
    const fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path tool = here / "walkthrough";
    const fs::path tmp = fs::temp_directory_path() / ("porcelain-walkthrough-bench-" + std::to_string(::getpid()));
    fs::remove_all(tmp);
    fs::create_directories(tmp);

    // the canonical script, written by the player (kept)
    std::string cmd = "'" + tool.string() + "' --canonical --quiet --keep --out '" + (tmp / "runs").string() + "' > '" +
                      (tmp / "canonical.txt").string() + "' 2>&1";
    if (std::system(cmd.c_str()) != 0) {
        std::fprintf(stderr, "the canonical walkthrough failed:\n%s", Read(tmp / "canonical.txt").c_str());
        return 1;
    }
    Script script;
    std::string error;
    if (!LoadScript((tmp / "runs/canonical/session-1.script").string(), script, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }

    // 1. in this process
    SetLogToStderr(false);
    // in turns: the plain run, then each count of extra areas, R times over
    std::vector<int> counts = {0};
    counts.insert(counts.end(), extras.begin(), extras.end());
    std::vector<std::vector<double>> walls(counts.size());
    double game = 0;
    int run = 0;
    for (int r = 0; r < repeat; ++r)
        for (size_t k = 0; k < counts.size(); ++k) {
            double wall = 0;
            if (!PlayOnce(script, tmp / ("data-" + std::to_string(run++)), counts[k], wall, game, error)) {
                std::fprintf(stderr, "the canonical script failed in this process (%d extra areas): %s\n", counts[k],
                             error.c_str());
                return 1;
            }
            walls[k].push_back(wall);
        }
    for (size_t k = 0; k < counts.size(); ++k) {
        std::sort(walls[k].begin(), walls[k].end());
        double best = walls[k].front(), median = walls[k][walls[k].size() / 2];
        std::string what = "canonical walkthrough, in one process";
        if (counts[k]) what = "  and " + std::to_string(counts[k]) + " extra click areas";
        std::printf("%-44s %7.1f game s in %6.3f s = %7.0f x real time (best of %d; median %.0f x)\n", what.c_str(), game,
                    best, game / best, repeat, game / median);
    }

    // 2. through the executable, as CI plays it
    cmd = "'" + tool.string() + "' --canonical --quiet --jobs 1 --out '" + (tmp / "runs").string() + "' > '" +
          (tmp / "c.txt").string() + "' 2>&1";
    double g = 0, w = 0;
    if (std::system(cmd.c_str()) == 0 && PlayedFor(Read(tmp / "c.txt"), g, w))
        std::printf("%-44s %7.1f game s in %6.3f s = %7.0f x real time\n", "canonical walkthrough, the real program", g,
                    w, g / w);
    cmd = "'" + tool.string() + "' --seeds 1-" + std::to_string(seeds) + " --quiet --jobs 1 --out '" +
          (tmp / "runs").string() + "' > '" + (tmp / "s.txt").string() + "' 2>&1";
    if (std::system(cmd.c_str()) == 0 && PlayedFor(Read(tmp / "s.txt"), g, w))
        std::printf("%-44s %7.1f game s in %6.3f s = %7.0f x real time\n",
                    (std::to_string(seeds) + " seeds with saves, one process a session").c_str(), g, w, g / w);
    else
        std::printf("the seeded runs failed:\n%s", Read(tmp / "s.txt").c_str());
    fs::remove_all(tmp);
    return 0;
}

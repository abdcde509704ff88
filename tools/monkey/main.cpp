// The monkey: seeded random clicks, drags and key taps over the whole scene "Game", headless,
// with the game's invariants checked after every frame:
//   - at most one fade cover is up, and a cover that goes up clears again;
//   - the inventory's slots and pictures agree (an item has its picture up, an empty slot none,
//     no picture in two slots);
//   - no log line tells of a fault (a destroyed or empty reference used, a missing text, ...);
//   - the arrows shown match the view (the plain panorama shows its scroll arrows and nothing
//     else; a close-up shows a way out and no scroll arrow).
// The first break is reported with the seed, the event and the last events as input-script
// lines, and the run fails. Usage:
//   porcelain_monkey [--events N] [--seed S] [--quiet] [--verbose] [--assets DIR ...]
// --trace prints every change of the view, the arrows shown and the fade.
// --evidence PREFIX writes PREFIX.json (the state dump) and PREFIX.png (the screen) when an
// invariant breaks.
// --assets (repeatable) reads the assets from these folders instead of the source tree's and the
// build's (a long run on a snapshot of them, untouched while the tree changes).
// --verbose also lists the views reached and every distinct log line at the end.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/HeadlessPlatform.h"
#include "engine/Log.h"
#include "engine/RandomInput.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"
#include "engine/sdl/Renderer.h"
#include "game/core/GameManager.h"
#include "tools/monkey/Invariants.h"

namespace {
constexpr float kDt = 1.0f / 60;
}  // namespace


int main(int argc, char** argv) {
    uint64_t events = 2000, seed = 1;
    bool quiet = false, verbose = false, trace = false;
    std::vector<std::string> assets;
    std::string evidence;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> uint64_t {
            if (i + 1 >= argc) {
                std::cerr << "monkey: " << a << " needs a number\n";
                std::exit(2);
            }
            return std::strtoull(argv[++i], nullptr, 10);
        };
        if (a == "--events") events = value();
        else if (a == "--seed") seed = value();
        else if (a == "--quiet") quiet = true;
        else if (a == "--verbose") verbose = true;
        else if (a == "--trace") trace = true;
        else if (a == "--assets" && i + 1 < argc) assets.push_back(argv[++i]);
        else if (a == "--evidence" && i + 1 < argc) evidence = argv[++i];
        else {
            std::cerr << "usage: porcelain_monkey [--events N] [--seed S] [--quiet] [--verbose] [--assets DIR ...] [--evidence PREFIX]\n";
            return 2;
        }
    }
    namespace fs = std::filesystem;
    fs::path data = fs::temp_directory_path() / ("porcelain-monkey-" + std::to_string(::getpid()));
    fs::create_directories(data);
    engine::SetDataDir(data.string());
    if (!assets.empty()) engine::SetAssetDirs(assets);
    std::string why;
    engine::TryLockDataDir(why);
    engine::SetLogToStderr(false);

    engine::World w;
    w.makeCurrent();
    w.Seed(static_cast<uint32_t>(seed));
    w.setScreenSize(1920, 1080);
    engine::InstallSceneLoader(w);
    uint64_t quits = 0, links = 0, resets = 0;
    struct MonkeyPlatform : engine::HeadlessPlatform {
        engine::World& w;
        uint64_t &quits, &links;
        MonkeyPlatform(engine::World& world, uint64_t& q, uint64_t& l) : w(world), quits(q), links(l) {
            w.setPlatform(this);
        }
        ~MonkeyPlatform() override { w.setPlatform(nullptr); }
        void Quit() override { ++quits; }  // the monkey plays on
        bool OpenUrl(const std::string&) override {
            ++links;
            return true;
        }
        void SetResolution(int width, int height, bool) override { w.setScreenSize(width / 2, height / 2); }
    } platform(w, quits, links);
    if (!w.LoadSceneNow("Game")) {
        for (auto& l : engine::LogLines()) std::cerr << l << "\n";
        std::cerr << "monkey: the scene Game did not load\n";
        return 1;
    }

    engine::RandomInputGenerator gen(seed);
    engine::RandomInputPlayer player(w, gen);
    monkey::Invariants m(w);
    m.trace = trace;
    std::deque<std::string> recent;  // the last events, as script lines
    std::string scene = w.sceneName();
    game::GameManager* gmBefore = game::GameManager::instance;
    uint64_t lastEvents = 0;
    std::set<std::string> views, logLines;
    size_t seenLines = 0;
    while (player.events() < events || player.events() == lastEvents) {
        player.BeforeFrame();
        if (player.events() != lastEvents) {
            lastEvents = player.events();
            recent.push_back(engine::ToScript(player.current()));
            if (trace) std::fprintf(stderr, "monkey: %.3f s: event %llu: %s", w.time(), (unsigned long long)lastEvents,
                                    recent.back().c_str());
            if (recent.size() > 20) recent.pop_front();
            if (!quiet && lastEvents % 100000 == 0)
                std::cerr << "monkey: " << lastEvents << " events, " << w.frame() << " frames\n";
        }
        w.Step(kDt);
        if (verbose) {
            if (game::GameManager* gm = game::GameManager::instance) views.insert(gm->nowPosition.value_or("(panorama)"));
            const auto& lines = engine::LogLines();
            for (size_t i = seenLines > lines.size() ? 0 : seenLines; i < lines.size(); ++i) logLines.insert(lines[i]);
            seenLines = lines.size();
        }
        if (game::GameManager::instance != gmBefore) {
            gmBefore = game::GameManager::instance;
            ++resets;
        }
        if (!m.Check()) {
            std::cerr << "monkey: seed " << seed << ": after event " << player.events() << " (frame " << w.frame()
                      << ", " << w.time() << " s): " << m.failure << "\nthe last events:\n";
            for (auto& l : recent) std::cerr << l;
            if (!evidence.empty()) {
                nlohmann::json j;
                w.DumpState(j);
                engine::WriteAllTextAtomic(evidence + ".json", j.dump(2) + "\n");
                if (auto r = engine::Renderer::CreateHeadless(w.screenWidth(), w.screenHeight())) {
                    r->Draw(w);
                    r->SaveScreenshot(evidence + ".png");
                }
                std::cerr << "the state is in " << evidence << ".json and " << evidence << ".png\n";
            }
            std::error_code ec;
            fs::remove_all(data, ec);
            return 1;
        }
        if (player.events() >= events && player.current().kind == engine::RandomEvent::Pause) break;
    }
    std::cerr << "monkey: seed " << seed << ": " << player.events() << " events, " << w.frame() << " frames ("
              << int(w.time()) << " s of play), " << resets << " scene loads, " << quits << " quits asked, " << links
              << " links, no invariant broken\n";
    if (verbose) {
        std::cerr << "views reached:";
        for (auto& v : views) std::cerr << " \"" << v << "\"";
        std::cerr << "\nlog lines:\n";
        for (auto& l : logLines) std::cerr << "  " << l << "\n";
    }
    std::error_code ec;
    fs::remove_all(data, ec);
    return 0;
}

// The game as a desktop program: installed into a prefix it runs from there, away from the
// source tree; its Debian package holds the same install; a window's play keeps the terminal
// quiet.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/TestSupport.h"

namespace fs = std::filesystem;
using enginetest::FreshTempDir;
using enginetest::RunCommand;

namespace {

std::string ReadFile(const std::string& p) {
    std::ifstream f(p);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Every variable that could point the program back at the source tree is cleared.
const char* kCleanEnv = "env -u PORCELAIN_ASSETS SDL_AUDIODRIVER=dummy ";

TEST(Install, TheInstalledGameRunsFromItsPrefixAwayFromTheSourceTree) {
    std::string prefix = FreshTempDir("porcelain-install", "prefix");
    auto inst = RunCommand("cmake --install " PORCELAIN_BINARY_DIR " --prefix " + prefix + " 2>&1");
    ASSERT_EQ(inst.code, 0) << inst.out;

    for (const char* f : {"bin/porcelain", "share/porcelain/scenes/Game/scene.json", "share/porcelain/text/00-en.json",
                          "share/porcelain/art/ui/icon.svg", "share/porcelain/audio/music/0.wav",
                          "share/applications/porcelain.desktop", "share/metainfo/game.porcelain.Porcelain.metainfo.xml",
                          "share/icons/hicolor/scalable/apps/porcelain.svg",
                          "share/icons/hicolor/48x48/apps/porcelain.png",
                          "share/icons/hicolor/256x256/apps/porcelain.png"})
        EXPECT_TRUE(fs::is_regular_file(fs::path(prefix) / f)) << f;
    // the drawing code of the art stays in the source tree
    EXPECT_FALSE(fs::exists(fs::path(prefix) / "share/porcelain/art/src"));

    // copied somewhere else entirely, the prefix still finds its own assets (nothing compiled in)
    std::string moved = FreshTempDir("porcelain-install", "moved");
    fs::remove(moved);
    fs::rename(prefix, moved);
    std::string data = moved + "/data";
    auto run = RunCommand("cd / && " + std::string(kCleanEnv) + moved + "/bin/porcelain --headless --data-dir " + data +
                          " --seconds 2 --dump " + data + "/state.json 2>&1");
    ASSERT_EQ(run.code, 0) << run.out;
    std::string log = ReadFile(data + "/porcelain.log");
    EXPECT_NE(log.find("assets from " + moved + "/share/porcelain"), std::string::npos) << log;
    EXPECT_EQ(log.find(PORCELAIN_SOURCE_DIR), std::string::npos) << "the source tree was read:\n" << log;
    EXPECT_TRUE(fs::is_regular_file(data + "/state.json"));

    auto check = RunCommand(std::string(kCleanEnv) + moved + "/bin/porcelain --check-scene Game 2>&1");
    EXPECT_EQ(check.code, 0) << check.out;
    fs::remove_all(moved);
}

TEST(Install, TheDesktopEntryAndMetainfoNameTheProgramAndItsIcon) {
    std::string desktop = ReadFile(PORCELAIN_SOURCE_DIR "/dist/porcelain.desktop");
    EXPECT_NE(desktop.find("\nExec=porcelain\n"), std::string::npos);
    EXPECT_NE(desktop.find("\nIcon=porcelain\n"), std::string::npos);
    EXPECT_NE(desktop.find("Categories=Game;"), std::string::npos);
    std::string meta = ReadFile(PORCELAIN_SOURCE_DIR "/dist/game.porcelain.Porcelain.metainfo.xml");
    EXPECT_NE(meta.find("<launchable type=\"desktop-id\">porcelain.desktop</launchable>"), std::string::npos);
    if (fs::exists("/usr/bin/desktop-file-validate")) {
        auto v = RunCommand("desktop-file-validate " PORCELAIN_SOURCE_DIR "/dist/porcelain.desktop 2>&1");
        EXPECT_EQ(v.code, 0) << v.out;
    }
}

TEST(Install, TheDebianPackageHoldsTheInstallAndRunsUnpacked) {
    if (!fs::exists("/usr/bin/dpkg-deb")) GTEST_SKIP() << "no dpkg-deb";
    std::string out = FreshTempDir("porcelain-deb", "out");
    auto pack = RunCommand("cd " + out + " && cpack -G DEB --config " PORCELAIN_BINARY_DIR "/CPackConfig.cmake -B " + out +
                           " 2>&1");
    ASSERT_EQ(pack.code, 0) << pack.out;
    std::string deb;
    for (auto& e : fs::directory_iterator(out))
        if (e.path().extension() == ".deb") deb = e.path().string();
    ASSERT_FALSE(deb.empty()) << pack.out;
    auto info = RunCommand("dpkg-deb --field " + deb + " Package Depends 2>&1");
    EXPECT_NE(info.out.find("Package: porcelain"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("libsdl2-2.0-0"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("fonts-noto-core"), std::string::npos) << info.out;
    // unpacked as dpkg would, the program finds its assets under /usr/share/porcelain's twin
    std::string root = out + "/root";
    auto x = RunCommand("dpkg-deb -x " + deb + " " + root + " 2>&1");
    ASSERT_EQ(x.code, 0) << x.out;
    EXPECT_TRUE(fs::is_regular_file(root + "/usr/share/applications/porcelain.desktop"));
    auto run = RunCommand("cd / && " + std::string(kCleanEnv) + root + "/usr/bin/porcelain --check-scene Game 2>&1");
    EXPECT_EQ(run.code, 0) << run.out;
    fs::remove_all(out);
}

TEST(QuietTerminal, WindowedPlayWritesTheLogToItsFileOnly) {
    if (!fs::exists("/usr/bin/xvfb-run")) GTEST_SKIP() << "no xvfb-run";
    std::string data = FreshTempDir("porcelain-quiet", "data");
    // no sound device is forced: where there is none the sound library's complaints must stay off
    // the terminal too
    auto run = RunCommand("env -u SDL_AUDIODRIVER ASAN_OPTIONS=detect_leaks=0 timeout 120 xvfb-run -a -s '-screen 0 1280x800x24' " PORCELAIN_EXE
                          " --seconds 1 --data-dir " + data + " 2>&1");
    ASSERT_EQ(run.code, 0) << run.out;
    EXPECT_EQ(run.out, "") << "the terminal got:\n" << run.out;
    std::string log = ReadFile(data + "/porcelain.log");
    EXPECT_NE(log.find("assets from"), std::string::npos) << log;

    auto verbose = RunCommand("env -u SDL_AUDIODRIVER ASAN_OPTIONS=detect_leaks=0 timeout 120 xvfb-run -a -s '-screen 0 1280x800x24' " PORCELAIN_EXE
                              " --seconds 1 --verbose --data-dir " + data + " 2>&1");
    ASSERT_EQ(verbose.code, 0) << verbose.out;
    EXPECT_NE(verbose.out.find("assets from"), std::string::npos) << verbose.out;
    fs::remove_all(data);
}

}  // namespace

namespace {

// The width and height of a PNG file (its header), or 0 0.
std::pair<int, int> PngSize(const std::string& file) {
    std::ifstream f(file, std::ios::binary);
    unsigned char h[24] = {};
    f.read(reinterpret_cast<char*>(h), sizeof h);
    if (!f) return {0, 0};
    auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
    return {be(16), be(20)};
}

// A first run asks for full screen; --size on the command line wins for that run.
TEST(WindowSize, TheCommandLinesSizeWinsOverTheGamesFullScreen) {
    if (!fs::exists("/usr/bin/xvfb-run")) GTEST_SKIP() << "no xvfb-run";
    std::string data = FreshTempDir("porcelain-size", "data");
    auto run = RunCommand("SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 timeout 120 xvfb-run -a -s '-screen 0 1280x800x24' " PORCELAIN_EXE
                          " --seconds 1 --size 800x600 --data-dir " + data + " --screenshot " + data + "/shot.png 2>&1");
    ASSERT_EQ(run.code, 0) << run.out;
    EXPECT_EQ(PngSize(data + "/shot.png"), std::make_pair(800, 600));
    std::string log = ReadFile(data + "/porcelain.log");
    EXPECT_NE(log.find("not taken: --size 800x600 holds for this run"), std::string::npos) << log;
    // without the flag the first run fills the screen
    std::string other = FreshTempDir("porcelain-size", "full");
    run = RunCommand("SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 timeout 120 xvfb-run -a -s '-screen 0 1280x800x24' " PORCELAIN_EXE
                     " --seconds 1 --data-dir " + other + " --screenshot " + other + "/shot.png 2>&1");
    ASSERT_EQ(run.code, 0) << run.out;
    EXPECT_EQ(PngSize(other + "/shot.png"), std::make_pair(1280, 800));
}

// The real screen of a virtual display without a window manager (xwd, read as a PPM): on a first
// run, which asks for full screen, the picture covers it from corner to corner. The screen is
// taken again and again for as long as the game runs (a loaded machine may take seconds to show
// the first frame); one picture lit in all four corners is enough.
TEST(WindowSize, AFirstRunWithoutAWindowManagerFillsTheScreen) {
    if (!fs::exists("/usr/bin/xvfb-run") || !fs::exists("/usr/bin/xwd") || !fs::exists("/usr/bin/xwdtopnm"))
        GTEST_SKIP() << "needs xvfb-run, xwd and xwdtopnm";
    std::string data = FreshTempDir("porcelain-size", "nowm");
    auto run = RunCommand("SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 timeout 120 xvfb-run -a -s '-screen 0 1600x900x24' sh -c '" PORCELAIN_EXE
                          " --seconds 4 --data-dir " + data + " & pid=$!; i=0; while kill -0 $pid 2>/dev/null && [ $i -lt 200 ]; do"
                          " sleep 0.4; xwd -root -silent | xwdtopnm > " + data + "/root-$i.ppm 2>/dev/null; i=$((i+1)); done; wait' 2>&1");
    ASSERT_EQ(run.code, 0) << run.out;
    // the four corners of a 16:9 display show the language screen, not the bare root window
    std::string seen;
    bool covered = false;
    for (int i = 0; i < 200 && !covered; ++i) {
        std::ifstream f(data + "/root-" + std::to_string(i) + ".ppm", std::ios::binary);
        if (!f) break;
        std::string magic;
        int w = 0, h = 0, maxv = 0;
        f >> magic >> w >> h >> maxv;
        f.get();
        if (magic != "P6" || w != 1600 || h != 900) continue;  // taken as the display went away
        std::vector<unsigned char> px(size_t(w) * size_t(h) * 3);
        f.read(reinterpret_cast<char*>(px.data()), std::streamsize(px.size()));
        if (!f.good()) continue;
        auto lit = [&](int x, int y) {
            const unsigned char* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 3];
            return p[0] + p[1] + p[2] > 60;  // not the black of the bare display
        };
        const bool corners[4] = {lit(5, 5), lit(w - 6, 5), lit(5, h - 6), lit(w - 6, h - 6)};
        seen += " " + std::to_string(corners[0]) + std::to_string(corners[1]) + std::to_string(corners[2]) +
                std::to_string(corners[3]);
        covered = corners[0] && corners[1] && corners[2] && corners[3];
    }
    EXPECT_TRUE(covered) << "corners lit (top left, top right, bottom left, bottom right), picture by picture:" << seen;
}

}  // namespace

namespace {

// The example of docs/scripting.md is a real file that runs as the text says, and the doc's
// commands that replay input never touch the player's own saves.
TEST(Docs, TheScriptingExampleExistsMatchesTheDocAndRuns) {
    const std::string example = ReadFile(PORCELAIN_SOURCE_DIR "/docs/examples/demo.script");
    ASSERT_FALSE(example.empty());
    const std::string doc = ReadFile(PORCELAIN_SOURCE_DIR "/docs/scripting.md");
    EXPECT_NE(doc.find("```\n" + example + "```\n"), std::string::npos) << "the doc shows another script";
    std::string dir = FreshTempDir("porcelain-docs", "example");
    auto r = RunCommand("cd " + dir + " && SDL_AUDIODRIVER=dummy " PORCELAIN_EXE " --headless --data-dir " + dir +
                        "/data --script " PORCELAIN_SOURCE_DIR "/docs/examples/demo.script 2>&1");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_TRUE(fs::is_regular_file(dir + "/after-spins.json"));
    EXPECT_TRUE(fs::is_regular_file(dir + "/after-spins.png"));
    // every command of the doc (an indented line) that runs a script names a data folder of its own
    std::istringstream lines(doc);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("    porcelain ", 0) == 0 && line.find("--script") != std::string::npos) {
            EXPECT_NE(line.find("--data-dir"), std::string::npos) << line;
        }
    }
}

}  // namespace

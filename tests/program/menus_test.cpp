// The options panel holds the input as a desktop player expects: a confirmation box takes every
// click until it is answered, a click on a volume slider's track moves its knob there.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "engine/SceneFormat.h"

#include "engine/TestSupport.h"

namespace fs = std::filesystem;
using enginetest::FreshTempDir;
using enginetest::RunCommand;
namespace scene = engine::scene;

namespace {

// From a first run (English, chosen with a double click) to the title menu.
const char* kToTitle = R"(scene Game
wait 0.3
click LanguageScreen/Buttons/Language0
click LanguageScreen/Buttons/Language0
wait until position "Main Camera" -7680 -2160 timeout 2
wait 1.2
)";
// ... and on to the title's options panel.
const std::string kToOptions = std::string(kToTitle) + R"(click Title/OptionIcon
wait 0.5
expect active "Main Camera/UI/Option"
)";

enginetest::Exe RunScript(const std::string& name, const std::string& body) {
    std::string dir = FreshTempDir("porcelain-menus", name);
    std::ofstream(dir + "/run.script") << kToOptions << body;
    return RunCommand("SDL_AUDIODRIVER=dummy " PORCELAIN_EXE " --headless --data-dir " + dir + "/data --script " + dir +
                      "/run.script 2>&1");
}

TEST(OptionsInput, AConfirmationBoxTakesEveryClickUntilAnswered) {
    auto r = RunScript("boxes", R"(
click "Main Camera/UI/Option/Reset"
wait 0.6
expect active "Main Camera/UI/Option/ResetSure"
# the quit button is not under the box, yet the box stands over the whole panel
click "Main Camera/UI/Option/Quit"
wait 0.6
expect inactive "Main Camera/UI/Option/QuitSure"
click "Main Camera/UI/Option/Close"
wait 0.6
expect active "Main Camera/UI/Option"
expect active "Main Camera/UI/Option/ResetSure"
# answered, the panel is live again
click "Main Camera/UI/Option/ResetSure/No"
wait 0.6
expect inactive "Main Camera/UI/Option/ResetSure"
click "Main Camera/UI/Option/Quit"
wait 0.6
expect active "Main Camera/UI/Option/QuitSure"
)");
    EXPECT_EQ(r.code, 0) << r.out;
}

TEST(OptionsInput, AClickOnASlidersTrackMovesItsKnobThere) {
    // the music track runs 1400 units along the panel, from x -8080 to -6680 at y -2340 in the
    // world while the camera is on the title (-7680, -2160)
    auto r = RunScript("track", R"(
expect position "Main Camera/UI/Option/BGMSlider/Knob" -6680 -2340 within 1
click at world -7730 -2340
expect position "Main Camera/UI/Option/BGMSlider/Knob" -7730 -2340 within 1
# a quarter of the way along: slider -15 (-30 dB for the mixer); the other knobs stay
expect position "Main Camera/UI/Option/MasterSlider/Knob" -6680 -2200 within 1
)");
    EXPECT_EQ(r.code, 0) << r.out;
}

}  // namespace

namespace {

// A first run starts on the system's language; the player confirms it like any other choice.
TEST(FirstRun, TheSystemsLanguageIsPreselected) {
    std::string dir = FreshTempDir("porcelain-menus", "locale");
    std::ofstream(dir + "/run.script") << R"(scene Game
wait 0.3
expect position LanguageScreen/Buttons/Check -8340 350 within 1
click LanguageScreen/Confirm
wait until position "Main Camera" -7680 -2160 timeout 2
wait 0.1
expect text Title/Play/Label "시작"
)";
    auto r = RunCommand("env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=ko_KR.UTF-8 SDL_AUDIODRIVER=dummy " PORCELAIN_EXE
                        " --headless --data-dir " + dir + "/data --script " + dir + "/run.script 2>&1");
    EXPECT_EQ(r.code, 0) << r.out;

    // with the options saved in Korean, a French system changes nothing
    std::ofstream(dir + "/again.script") << R"(scene Game
wait 1.5
expect position "Main Camera" -7680 -2160
expect text Title/Play/Label "시작"
)";
    r = RunCommand("env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=fr_FR.UTF-8 SDL_AUDIODRIVER=dummy " PORCELAIN_EXE
                   " --headless --data-dir " + dir + "/data --script " + dir + "/again.script 2>&1");
    EXPECT_EQ(r.code, 0) << r.out;
}

}  // namespace

namespace {

// Option changes survive a run that ends without the panel's close button (the window closed by
// the window manager ends the run the same way as the end of this script).
TEST(OptionsInput, ChangesAreKeptWhenTheRunEndsWithThePanelOpen) {
    std::string dir = FreshTempDir("porcelain-menus", "keep");
    std::ofstream(dir + "/first.script") << kToOptions << R"(
click "Main Camera/UI/Option/Languages/Language6"
wait 0.2
)";
    auto r = RunCommand("SDL_AUDIODRIVER=dummy " PORCELAIN_EXE " --headless --data-dir " + dir + "/data --script " + dir +
                        "/first.script 2>&1");
    ASSERT_EQ(r.code, 0) << r.out;
    std::ifstream f(dir + "/data/save0");
    std::string saved((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_NE(saved.find("\"languageNumber\":6"), std::string::npos) << saved;

    // on the first-run screen nothing is written: the screen must come again next time
    std::string fresh = FreshTempDir("porcelain-menus", "unchosen");
    std::ofstream(fresh + "/wait.script") << "scene Game\nwait 0.5\n";
    r = RunCommand("SDL_AUDIODRIVER=dummy " PORCELAIN_EXE " --headless --data-dir " + fresh + "/data --script " + fresh +
                   "/wait.script 2>&1");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_FALSE(fs::exists(fresh + "/data/save0"));
}

}  // namespace

namespace {

// While the options panel is open the game below it gets no key: neither Right (the pan) nor
// Escape (the way back).
TEST(OptionsInput, TheGameBelowTheOpenPanelGetsNoKeys) {
    std::string dir = FreshTempDir("porcelain-menus", "keys");
    std::ofstream(dir + "/run.script") << kToTitle << R"(click Title/Play
wait until active "Main Camera/UI/Inventory" timeout 90
wait until inactive "Main Camera/UI/Fade" timeout 10
wait 0.2
expect position "Main Camera" 0 0
click "Main Camera/UI/OptionIcon"
wait 0.5
expect active "Main Camera/UI/Option"
key down Right
wait 0.5
key up Right
wait frame
expect position "Main Camera" 0 0
click "Main Camera/UI/Option/Close"
wait 0.5
expect inactive "Main Camera/UI/Option"
key down Right
wait 0.5
key up Right
wait frame
expect not position "Main Camera" 0 0 within 100
)";
    auto r = RunCommand("SDL_AUDIODRIVER=dummy " PORCELAIN_EXE " --headless --data-dir " + dir + "/data --script " + dir +
                        "/run.script 2>&1");
    EXPECT_EQ(r.code, 0) << r.out;
}

}  // namespace

namespace {

// The intro can be skipped (Escape, or the pointer held), to the state it ends in when it runs
// out: the same view, arrows, music, objects on and off, the same game file.
TEST(Intro, SkippingEndsInTheStateOfTheIntroRunningOut) {
    constexpr int kLater = 30;
    const std::string start = std::string(kToTitle) + R"(click Title/Play
wait until active "Main Camera/UI/EyeOpening" timeout 5
)";
    const std::string end = R"(wait until active "Main Camera/UI/Inventory" timeout 90
wait until inactive "Main Camera/UI/Fade" timeout 10
wait 0.5
dump end.json
)";
    // the ran-out game a little longer: a dump every tenth of a second for three seconds
    std::string later;
    for (int k = 1; k <= kLater; ++k) later += "wait 0.1\ndump later" + std::to_string(k) + ".json\n";
    struct Case { const char* name; const char* skip; };
    const Case cases[] = {
        {"ran-out", ""},
        {"escape", "wait 5\nkey tap Escape\n"},
        {"held", "wait 20\nmove at screen 900 500\npress at screen 900 500\nwait 0.3\nexpect active \"Main Camera/UI/SkipHint\"\nwait 0.6\nrelease\n"},
    };
    std::map<std::string, scene::Json> dumps;
    for (const Case& c : cases) {
        std::string dir = FreshTempDir("porcelain-intro", c.name);
        std::ofstream(dir + "/run.script") << start << c.skip << end << (c.skip[0] == 0 ? later : "");
        auto r = RunCommand("cd " + dir + " && SDL_AUDIODRIVER=dummy " PORCELAIN_EXE " --headless --data-dir " + dir +
                            "/data --script run.script 2>&1");
        ASSERT_EQ(r.code, 0) << c.name << ": " << r.out;
        std::ifstream f(dir + "/end.json");
        dumps[c.name] = scene::Json::parse(f);
        for (int k = 1; c.skip[0] == 0 && k <= kLater; ++k) {
            std::ifstream later(dir + "/later" + std::to_string(k) + ".json");
            dumps["later" + std::to_string(k)] = scene::Json::parse(later);
        }
        std::ifstream save(dir + "/data/save1");
        EXPECT_TRUE(save.good()) << c.name << ": the first game file is written";
    }
    auto state = [](const scene::Json& d) {
        scene::Json s;
        s["game"] = d["game"];
        s["mixer"] = d["mixer"];
        // places to a hundredth of a unit (the eyes' animation leaves a few ten-thousandths)
        for (auto& o : d["objects"]) {
            scene::Json at = scene::Json::array();
            for (auto& c : o["world"]) at.push_back(std::round(c.get<double>() * 100) / 100 + 0.0);
            s["objects"][o["path"].get<std::string>()] = {o["activeInHierarchy"], at};
        }
        return s;
    };
    const scene::Json want = state(dumps["ran-out"]);
    EXPECT_EQ(want["game"]["music"], 1);
    // what moves or blinks on its own after the intro (a drip, a fan) is at another point of its
    // loop when the intro was cut short: those objects change over the three seconds after it
    std::set<std::string> looping;
    for (int k = 1; k <= kLater; ++k) {
        const scene::Json then = state(dumps["later" + std::to_string(k)]);
        for (auto& [path, v] : want["objects"].items())
            if (then["objects"][path] != v) looping.insert(path);
    }
    for (const char* name : {"escape", "held"}) {
        const scene::Json got = state(dumps[name]);
        EXPECT_EQ(got["game"], want["game"]) << name;
        EXPECT_EQ(got["mixer"], want["mixer"]) << name;
        for (auto& [path, v] : want["objects"].items())
            if (!looping.count(path)) {
                EXPECT_EQ(got["objects"][path], v) << name << ": " << path;
            }
    }
}

}  // namespace

namespace {

// Holding Space rings every clickable thing of the view; letting go takes the rings away, and a
// ring never takes a click from what it marks.
TEST(HotspotKey, SpaceMarksTheClickableThingsOfTheView) {
    std::string dir = FreshTempDir("porcelain-hotspots", "marks");
    std::ofstream(dir + "/run.script") << kToTitle << R"(click Title/Play
wait until active "Main Camera/UI/EyeOpening" timeout 5
wait 5
key tap Escape
wait until inactive "Main Camera/UI/Fade" timeout 10
expect inactive ClickableMark0
key down Space
wait frame
expect active ClickableMark0
expect active ClickableMark3
# a click through a ring reaches the mirror's zoom behind it
click at world -760 430
wait until view is "Mirror" timeout 3
key up Space
wait frame
expect inactive ClickableMark0
)";
    auto r = RunCommand("SDL_AUDIODRIVER=dummy " PORCELAIN_EXE " --headless --data-dir " + dir + "/data --script " + dir +
                        "/run.script --dump " + dir + "/end.json 2>&1");
    ASSERT_EQ(r.code, 0) << r.out;
}

}  // namespace

namespace {

// The first-run screen and the title work from the keyboard alone: Tab to a language, Return
// twice (a double click) to choose it, Tab to the play button, Return to play.
TEST(KeyboardPlay, TheMenusWorkWithTabAndReturn) {
    std::string dir = FreshTempDir("porcelain-keys", "menus");
    std::ofstream(dir + "/run.script") << R"(scene Game
wait 0.3
key tap Tab
key tap Tab
key tap Return
key tap Return
wait until position "Main Camera" -7680 -2160 timeout 2
wait 1.5
expect text Title/Play/Label "시작"
key tap Tab
key tap Tab
key tap Return
wait until active "Main Camera/UI/EyeOpening" timeout 5
)";
    // the second language in reading order is Korean; on the title, the options icon (top right)
    // comes first in reading order, the play button next
    auto r = RunCommand("env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C SDL_AUDIODRIVER=dummy " PORCELAIN_EXE
                        " --headless --data-dir " + dir + "/data --script " + dir + "/run.script 2>&1");
    EXPECT_EQ(r.code, 0) << r.out;
}

}  // namespace

namespace {

// A link clicked in a window opens the browser only when the player clicks it: a run a script
// drives (a replayed recording, a test under a virtual display) logs the address instead. A
// stand-in opener on the PATH leaves a mark if it is ever started.
TEST(Links, AWindowedRunAScriptDrivesStartsNoBrowser) {
    if (!fs::exists("/usr/bin/xvfb-run")) GTEST_SKIP() << "no xvfb-run";
    std::string dir = FreshTempDir("porcelain-links", "window");
    fs::create_directories(dir + "/bin");
    {
        std::ofstream opener(dir + "/bin/xdg-open");
        opener << "#!/bin/sh\necho \"$1\" > " << dir << "/opened\n";
    }
    fs::permissions(dir + "/bin/xdg-open", fs::perms::owner_all);
    std::ofstream(dir + "/run.script") << kToOptions << R"(click "Main Camera/UI/Option/MoreGames"
wait 0.5
)";
    auto r = RunCommand("PATH=" + dir + "/bin:$PATH SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 timeout 120 "
                        "xvfb-run -a -s '-screen 0 1280x800x24' " PORCELAIN_EXE " --data-dir " + dir +
                        "/data --script " + dir + "/run.script 2>&1");
    ASSERT_EQ(r.code, 0) << r.out;
    std::ifstream f(dir + "/data/porcelain.log");
    std::string log((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("would open https://example.org/porcelain/more-games/"), std::string::npos) << log;
    EXPECT_FALSE(fs::exists(dir + "/opened")) << "the opener was started";
    fs::remove_all(dir);
}

}  // namespace

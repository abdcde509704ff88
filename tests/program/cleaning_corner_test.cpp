// The restroom's right end played through the real executable: the walkthrough's own steps of
// the area (tests/walkthrough/restroom) run headless after the first-run start, the game is
// saved at the mirror, and a second start continues it: everything taken, opened and switched
// here must come back as it was. The steps that need items found elsewhere (the two eyes, the
// lighter, the tool box key) start from a saved game that holds them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/TestSupport.h"

namespace fs = std::filesystem;
using enginetest::FreshTempDir;
using enginetest::RunCommand;
using nlohmann::json;

namespace {

std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Step(const std::string& name) {
    return Read(fs::path(PORCELAIN_SOURCE_DIR) / "tests" / "walkthrough" / name) + "\n";
}

// The save point: your reflection in the mirror.
const char* kSave = R"(go Mirror
wait until cover clear
click "/backGround_Restroom/Mirror/Reflection"
expect saved
)";

// A second start: the title's play button continues the saved game on the panorama.
const char* kContinue = R"(scene Game
wait until active Title/Play timeout 5
wait until position "Main Camera" -7680 -2160 timeout 3
wait 1.2
click Title/Play
wait until view is null timeout 5
wait until cover clear timeout 5
)";

class CleaningCorner : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override { dir = FreshTempDir("porcelain-corner", ::testing::UnitTest::GetInstance()->current_test_info()->name()); }
    void TearDown() override { fs::remove_all(dir); }

    enginetest::Exe Play(const std::string& script) {
        std::ofstream(dir + "/run.script") << script;
        return RunCommand("cd " + dir + " && SDL_AUDIODRIVER=dummy " PORCELAIN_EXE " --headless --data-dir " + dir +
                          "/data --script " + dir + "/run.script 2>&1");
    }

    // Puts items into the saved game's slots 0, 1, ...: identity and display names in every
    // language, and the item's picture at its slot (picture numbers as the game's itemImage list).
    void GiveInSave(const std::vector<std::pair<std::string, int>>& items) {
        json save = json::parse(Read(dir + "/data/save1"));
        std::vector<fs::path> languages;
        for (auto& e : fs::directory_iterator(fs::path(PORCELAIN_SOURCE_DIR) / "assets" / "text"))
            if (e.path().extension() == ".json") languages.push_back(e.path());
        std::sort(languages.begin(), languages.end());
        ASSERT_EQ(languages.size(), 15u);
        for (size_t k = 0; k < items.size(); ++k) {
            const auto& [name, picture] = items[k];
            save["haveItem"][k] = name;
            for (size_t l = 0; l < languages.size(); ++l) {
                json text = json::parse(Read(languages[l]), nullptr, true, /*ignore_comments=*/true);
                save["haveItemNames"][10 * l + k] = text["items"][name];
            }
            save["itemImages"][picture] = true;
            save["itemImageX"][picture] = float(k / 5) * 964;
            save["itemImageY"][picture] = 1260.0f - 730.0f * float(k % 5);
        }
        std::ofstream(dir + "/data/save1") << save.dump();
    }
};

// The critical path's first link, with the gap left empty-handed once on the way (its click area
// stays on: nothing would switch it on again), the knocks, and the cabinet; all of it continued.
TEST_F(CleaningCorner, ToiletPaperKnocksAndCabinetSurviveSaveAndContinue) {
    auto first = Play("scene Game\n" + Step("start/start.step") + Step("restroom/toilet-paper.step") +
                      // to the gap and back without giving anything
                      "go \"Toilet Cubicle Hand\"\nwait until cover clear\nkey tap Escape\nwait until view is null\n"
                      "wait until cover clear\n" +
                      Step("restroom/cubicle1-knock.step") + Step("restroom/cubicle1-open.step") +
                      Step("restroom/cabinet-plunger.step") + kSave);
    ASSERT_EQ(first.code, 0) << first.out;

    auto again = Play(std::string(kContinue) + R"(
expect inactive /backGround_Restroom/CleaningCorner/ToiletRoll
expect active /backGround_Restroom/CleaningCorner/BucketAside
expect inactive /backGround_Restroom/CleaningCorner/Bucket
expect not has item "Toilet Paper"
expect active /backGround_Restroom/Cubicle1Door/Open
expect inactive /backGround_Restroom/Cubicle1Door/Closed
expect inactive /backGround_Restroom/Cubicle1Door/Feet
expect inactive /backGround_Restroom/Cubicle1Door/Knock10
expect active /backGround_Restroom/Cubicle1Door/Knock30
wait 1.2
expect inactive /backGround_Restroom/Cubicle1Door/HandPlace
expect inactive /backGround_Restroom/CleaningCorner/CabinetDials
expect active /backGround_Restroom/CleaningCorner/CabinetOpen
expect inactive /backGround_Restroom/CleaningCorner/Plunger
expect has item Plunger
# the open cubicle can be entered from the panorama
go "Toilet Cubicle 1"
expect active "/backGround_Restroom/Toilet Cubicle 1"
)");
    EXPECT_EQ(again.code, 0) << again.out;
}

// The skull (both eyes, then the lighter) and the tool box (its key), from a saved game that
// holds the items of the other areas; continued afterwards.
TEST_F(CleaningCorner, SkullAndToolBoxSurviveSaveAndContinue) {
    auto first = Play("scene Game\n" + Step("start/start.step"));
    ASSERT_EQ(first.code, 0) << first.out;
    GiveInSave({{"Eyeball", 7}, {"Pickled Eyeball", 9}, {"Lighter", 10}, {"Tool Box Key", 12}});

    auto play = Play(std::string(kContinue) + "expect has item Eyeball\n" + Step("restroom/skull-code.step") +
                     Step("restroom/skull-fire.step") + Step("restroom/tool-box-cutter.step") + kSave);
    ASSERT_EQ(play.code, 0) << play.out;

    auto again = Play(std::string(kContinue) + R"(
expect active /backGround_Restroom/CleaningCorner/LeftEye
expect active /backGround_Restroom/CleaningCorner/RightEye
expect active /backGround_Restroom/CleaningCorner/CapOpen
expect inactive /backGround_Restroom/CleaningCorner/Cap
expect active /backGround_Restroom/CleaningCorner/NoteDown
expect inactive /backGround_Restroom/CleaningCorner/Note
expect inactive /backGround_Restroom/CleaningCorner/SkullScript
expect active /backGround_Restroom/CleaningCorner/Fire
expect has item Lighter
expect not has item Eyeball
expect inactive /backGround_Restroom/CleaningCorner/PadlockShut
expect active /backGround_Restroom/CleaningCorner/PadlockOpen
expect inactive /backGround_Restroom/CleaningCorner/ToolBoxZooms
expect inactive /backGround_Restroom/CleaningCorner/ToolBoxOpen/Cutter
expect has item "Box Cutter"
# the lid stands open again a moment after the start, and the open box is not entered again
wait 1
expect active /backGround_Restroom/CleaningCorner/ToolBoxOpen/LidUp
expect inactive /backGround_Restroom/CleaningCorner/Lid
)");
    EXPECT_EQ(again.code, 0) << again.out;
}

// The cabinet's dials at 4 1 9 do nothing while the padlock shows something else: the dials are
// tested only once the padlock is right (then a further step of a dial opens the cabinet).
TEST_F(CleaningCorner, TheCabinetsDialsWaitForThePadlock) {
    auto r = Play("scene Game\n" + Step("start/start.step") + R"(
go "Cleaning Supplies"
wait until cover clear
click "/backGround_Restroom/CleaningCorner/CabinetDials/Up0"
wait 0.4
click "/backGround_Restroom/CleaningCorner/CabinetDials/Up0"
wait 0.4
click "/backGround_Restroom/CleaningCorner/CabinetDials/Up0"
wait 0.4
click "/backGround_Restroom/CleaningCorner/CabinetDials/Up0"
wait 0.4
click "/backGround_Restroom/CleaningCorner/CabinetDials/Up1"
wait 0.4
click "/backGround_Restroom/CleaningCorner/CabinetDials/Down2"
wait 2
expect inactive /backGround_Restroom/CleaningCorner/CabinetOpen
expect arrows bottom
)");
    EXPECT_EQ(r.code, 0) << r.out;
}

// The left end's service door and the blank plate above it answer from the panorama; once the
// camera has panned away, the same place of the world is off screen and a click there (in the
// letterbox of a wide window it would be) reaches nothing.
TEST_F(CleaningCorner, TheServiceDoorAnswersOnlyWhileOnScreen) {
    auto r = Play("scene Game\n" + Step("start/start.step") + R"(
click at world -1700 70
expect text "no handle"
wait 1.2
click at world -1700 800
expect text "no exit sign"
wait 3.5
expect not text "exit sign"
key down Right
wait until position "Main Camera" 3738 0 timeout 5
key up Right
wait frame
click at world -1700 70
wait frame
expect not text "no handle"
)");
    EXPECT_EQ(r.code, 0) << r.out;
}

}  // namespace

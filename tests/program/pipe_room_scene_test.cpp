// The pipe room played by the real executable (tests/scenes/pipe_room.script), continued from a
// game file in which cubicle 1 and its steel door are open and the four photo scraps are in the
// first four slots: the whole area from the arm that shuts the door to the end picture, through
// the game's own arrows, fades and clicks. The game file is written here; only the save lists'
// first entries are given (cubicle 1's doors, the steel door's wheels, its open look and the pale
// hand, as world.md section 7 numbers them), the rest keep the scene's state.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/TestSupport.h"

namespace fs = std::filesystem;

namespace {

class PipeRoomRun : public enginetest::ExeTest {
protected:
    std::string Stem() const override { return "pipe-room-run"; }

    void WriteSaves() {
        std::ofstream(data / "save0")
            << R"({"languageNumber":0,"resolutionPosX":76.5,"masterVolume":0.0,"bgmVolume":-10.0,"effectVolume":0.0})";
        nlohmann::json g;
        nlohmann::json slots = nlohmann::json::array();
        for (int i = 0; i < 10; ++i) slots.push_back(i < 4 ? "Photo Scrap " + std::to_string(i + 1) : "");
        g["haveItem"] = slots;
        nlohmann::json names = nlohmann::json::array();
        for (int l = 0; l < 15; ++l)
            for (auto& s : slots) names.push_back(s);
        g["haveItemNames"] = names;
        // the scraps' pictures (item pictures 16 to 19) in slots 0 to 3 of the first page
        nlohmann::json shown = nlohmann::json::array(), x = nlohmann::json::array(), y = nlohmann::json::array();
        for (int j = 0; j < 21; ++j) {
            shown.push_back(j >= 16 && j <= 19);
            x.push_back(0.0);
            y.push_back(j >= 16 && j <= 19 ? 1260.0 - 730.0 * (j - 16) : 0.0);
        }
        g["itemImages"] = shown;
        g["itemImageX"] = x;
        g["itemImageY"] = y;
        g["objectActive0"] = nlohmann::json::array();
        g["objectActive1"] = {false, true};          // cubicle 1: the locked door gone, the open one shown
        g["objectActive2"] = {false, true, false};   // the steel door: wheels gone, open, the pale hand gone
        g["objectActive3"] = nlohmann::json::array();
        g["objectActive4"] = nlohmann::json::array();
        g["cameraPositionY"] = 0.0;
        std::ofstream(data / "save1") << g.dump();
    }
};

TEST_F(PipeRoomRun, FromTheSteelDoorToTheEndPicture) {
    WriteSaves();
    const std::string script = std::string(PORCELAIN_SOURCE_DIR) + "/tests/scenes/pipe_room.script";
    ASSERT_EQ(Run("--script '" + script + "'"), 0) << Read(dir / "out.txt");
    for (const char* shot : {"pipe-01-doorway.png", "pipe-02-room.png", "pipe-03-vent.png", "pipe-06-face-whole.png",
                             "pipe-07-valves.png", "pipe-08-photo.png", "pipe-09-wires.png", "pipe-10-cabin.png",
                             "pipe-11-in-the-cabin.png", "pipe-12-end.png"})
        EXPECT_GT(fs::exists(dir / shot) ? fs::file_size(dir / shot) : 0, 10000u) << shot;
}

}  // namespace

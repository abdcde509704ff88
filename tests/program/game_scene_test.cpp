// The scene "Game" as the player gets it: it passes the check, and the real executable plays the
// first slice from a first run to quitting (tests/scenes/game_slice.script: its own waits and
// expectations fail the run when the flow breaks), leaving the two save files and a picture of
// every step; a second start then opens on the title and continues the saved game.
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

class GameScene : public enginetest::ExeTest {
protected:
    std::string Stem() const override { return "game-scene"; }
};

TEST_F(GameScene, PassesTheCheck) {
    EXPECT_EQ(Run("--check-scene Game"), 0) << Read(dir / "out.txt");
}

TEST_F(GameScene, FirstRunToQuitThenContinue) {
    const std::string script = std::string(PORCELAIN_SOURCE_DIR) + "/tests/scenes/game_slice.script";
    ASSERT_EQ(Run("--script '" + script + "'"), 0) << Read(dir / "out.txt");

    // quitting from the options saved them: English, the 1600 x 900 window chosen on the way
    ASSERT_TRUE(fs::exists(data / "save0"));
    auto options = nlohmann::json::parse(Read(data / "save0"));
    EXPECT_EQ(options["languageNumber"], 0);
    EXPECT_EQ(options["resolutionPosX"], 76.5);
    // the intro's end and the mirror's save point wrote the game file
    ASSERT_TRUE(fs::exists(data / "save1"));
    auto game = nlohmann::json::parse(Read(data / "save1"));
    ASSERT_EQ(game["haveItem"].size(), 10u);
    ASSERT_GE(game["objectActive1"].size(), 91u);  // the bible's 91, and what areas appended
    // the music knob dragged to the middle of its track: the music group at half the slider, -20 dB
    ASSERT_TRUE(fs::exists(dir / "game-volume.json"));
    auto volume = nlohmann::json::parse(Read(dir / "game-volume.json"));
    EXPECT_NEAR(volume["mixer"]["BGMVolume"].get<double>(), -20.0, 0.5);
    EXPECT_EQ(volume["mixer"]["MasterVolume"], 0);
    EXPECT_EQ(volume["mixer"]["SFXVolume"], 0);
    const std::string log = Read(data / "porcelain.log");
    EXPECT_NE(log.find("게임 종료"), std::string::npos);
    EXPECT_NE(log.find("resolution 1600 x 900, windowed"), std::string::npos);
    for (const char* shot : {"game-01-language.png", "game-05-panorama.png", "game-07-mirror.png",
                             "game-08-cubicle1.png", "game-11-options.png", "game-12-quit.png"})
        EXPECT_GT(fs::exists(dir / shot) ? fs::file_size(dir / shot) : 0, 10000u) << shot;

    // the next start skips the language screen and the play button continues the saved game
    std::ofstream(dir / "again.script") << "scene Game\n"
                                           "wait 0.3\n"
                                           "expect position \"Main Camera\" -7680 -2160\n"
                                           "expect active Title/MenuFade\n"
                                           // the title's buttons take clicks a second after it shows
                                           "wait 1\n"
                                           "click Title/Play\n"
                                           "wait until position \"Main Camera\" 0 0 timeout 4\n"
                                           "wait until inactive \"Main Camera/UI/Fade\" timeout 5\n"
                                           "expect active \"Main Camera/UI/Inventory\"\n"
                                           "expect inactive Title/MenuFade\n"
                                           // the second save at the mirror: both finds of the pot
                                           "expect active \"Main Camera/UI/Inventory/InventoryMove/Tweezers\"\n"
                                           "expect active \"Main Camera/UI/Inventory/InventoryMove/Earthworm\"\n"
                                           "expect inactive backGround_Restroom/MirrorPot/Pot/Tweezers\n"
                                           "expect inactive backGround_Restroom/MirrorPot/Earthworm\n"
                                           "expect active backGround_Restroom/MirrorPot/Crumbs\n";
    EXPECT_EQ(Run("--script again.script"), 0) << Read(dir / "out.txt");
}

}  // namespace

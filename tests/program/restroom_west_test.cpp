// The restroom's left wall survives save-and-continue: the real executable plays it from a new
// game (tests/scenes/restroom_west.script: the pot, the portrait's brows and ring, the floor brows,
// the sink's finger and beetle, the drawer's faces and wooden hand, the burnt portrait and its
// safe) and saves at the mirror; a second start with the same data folder continues, and every
// pickup, puzzle and switch stands as it was saved, with the things still to do still doable.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/TestSupport.h"

namespace fs = std::filesystem;

namespace {

class RestroomWest : public enginetest::ExeTest {
protected:
    std::string Stem() const override { return "restroom-west"; }
};

TEST_F(RestroomWest, EveryFindAndPuzzleSurvivesSaveAndContinue) {
    const std::string script = std::string(PORCELAIN_SOURCE_DIR) + "/tests/scenes/restroom_west.script";
    ASSERT_EQ(Run("--script '" + script + "'"), 0) << Read(dir / "out.txt");

    const char* inv = "\"Main Camera/UI/Inventory/InventoryMove/";
    std::ofstream again(dir / "again.script");
    again << "scene Game\n"
             // the title's buttons answer a second after it appears
             "wait until position \"Main Camera\" -7680 -2160 timeout 3\n"
             "wait 1.2\n"
             "click Title/Play\n"
             "wait until position \"Main Camera\" 0 0 timeout 4\n"
             "wait until inactive \"Main Camera/UI/Fade\" timeout 5\n"
             // the inventory: what was found and kept; the tweezers went back to the floor,
             // the ring to the finger in the drain
          << "expect active " << inv << "Earthworm\"\n"
          << "expect active " << inv << "Beetle\"\n"
          << "expect active " << inv << "Lighter\"\n"
          << "expect active " << inv << "Photo Scrap 4\"\n"
          << "expect inactive " << inv << "Tweezers\"\n"
          << "expect inactive " << inv << "Ring\"\n"
             // the pot, the mirror
             "expect inactive backGround_Restroom/MirrorPot/Pot/Tweezers\n"
             "expect inactive backGround_Restroom/MirrorPot/Earthworm\n"
             "expect active backGround_Restroom/MirrorPot/Crumbs\n"
             "expect active backGround_Restroom/Mirror/Steam\n"
             // the portrait: the hand down without its ring, the canvas burnt away, the safe open
             "expect active backGround_Restroom/PortraitHand\n"
             "expect inactive backGround_Restroom/PortraitHand/Ring\n"
             "expect inactive backGround_Restroom/Portrait/Canvas\n"
             "expect inactive backGround_Restroom/Portrait/FrameBack\n"
             "expect inactive backGround_Restroom/Portrait/SafeDials\n"
             "expect active backGround_Restroom/Portrait/SafeOpenDoor\n"
             "expect inactive backGround_Restroom/Portrait/SafeOpenDoor/PhotoScrap4\n"
             "expect active backGround_Restroom/FloorBrow1\n"
             "expect active backGround_Restroom/FloorBrow2\n"
             // the sink and the drawer
             "expect inactive backGround_Restroom/Sink/Blood\n"
             "expect inactive backGround_Restroom/Sink/FingerParent\n"
             "expect inactive backGround_Restroom/Sink/InsectParent\n"
             "expect inactive backGround_Restroom/Drawer/Closed\n"
             "expect active backGround_Restroom/Drawer/Open\n"
             "expect inactive backGround_Restroom/Drawer/Open/PalmClosed\n"
             "expect active backGround_Restroom/Drawer/Open/PalmOpen\n"
             "expect inactive backGround_Restroom/Drawer/Open/PalmOpen/Lighter\n"
             // the mouse has not run: the hole is still empty
             "expect inactive backGround_Restroom/MouseHoleSpot/MouseHand\n"
             // what the continued game still lets you do: the tap runs (nothing in the drain
             // blocks it), the floor brows are still reached from the panorama
             "click at world -440 30\n"
             "wait 0.4\n"
             "wait until inactive \"Main Camera/UI/Fade\" timeout 3\n"
             "expect position backGround_Restroom 1500 0\n"
             "click backGround_Restroom/Sink/Tap\n"
             "expect active backGround_Restroom/Sink/TapRunning\n"
             "key tap Escape\n"
             "wait 0.4\n"
             "wait until inactive \"Main Camera/UI/Fade\" timeout 3\n"
             "click at world 480 -650\n"
             "wait 0.4\n"
             "expect position \"Main Camera\" 11520 0\n";
    again.close();
    EXPECT_EQ(Run("--script again.script"), 0) << Read(dir / "out.txt");
}

// One brow plucked, then saved: the continued game has her startled with one brow, that brow on
// the floor, and the other one still takes the tweezers and brings the hand down.
TEST_F(RestroomWest, OneBrowDownSurvivesAndTheSecondStillWorks) {
    const char* intro =
        "scene Game\n"
        "wait 0.3\n"
        "click LanguageScreen/Buttons/Language0\n"
        "click LanguageScreen/Buttons/Language0\n"
        "wait until position \"Main Camera\" -7680 -2160 timeout 2\n"
        "wait 1.2\n"
        "click Title/Play\n"
        "wait until active \"Main Camera/UI/Inventory\" timeout 80\n"
        "wait until inactive \"Main Camera/UI/Fade\" timeout 10\n";
    const char* toMirror =
        "click at world -760 465\n"
        "wait 0.4\n"
        "wait until inactive \"Main Camera/UI/Fade\" timeout 3\n";
    const char* back = "key tap Escape\nwait 0.4\nwait until inactive \"Main Camera/UI/Fade\" timeout 3\n";
    const char* toPortrait =
        "click at world 480 390\n"
        "wait 0.4\n"
        "wait until inactive \"Main Camera/UI/Fade\" timeout 3\n";
    std::ofstream(dir / "first.script")
        << intro << toMirror
        << "click backGround_Restroom/MirrorPotZoom\nwait 0.4\nwait until inactive \"Main Camera/UI/Fade\" timeout 3\n"
           "click backGround_Restroom/MirrorPot/Pot/Tweezers\n"
        << back << back << toPortrait
        << "click \"Main Camera/UI/Inventory/InventoryMove/Tweezers\"\n"
           "click backGround_Restroom/Portrait/Canvas/BrowClicks/Left\n"
           "wait until active backGround_Restroom/FloorBrow1 timeout 3\n"
           "wait 0.3\n"
        << back << "key down Left\nwait until position \"Main Camera\" 0 0 timeout 3\nkey up Left\nwait frame\n"
        << toMirror << "click backGround_Restroom/Mirror/Reflection\nexpect text \"(Saved)\"\n";
    ASSERT_EQ(Run("--script first.script"), 0) << Read(dir / "out.txt");

    std::ofstream(dir / "again.script")
        << "scene Game\n"
           "wait until position \"Main Camera\" -7680 -2160 timeout 3\n"
           "wait 1.2\n"
           "click Title/Play\n"
           "wait until position \"Main Camera\" 0 0 timeout 4\n"
           "wait until inactive \"Main Camera/UI/Fade\" timeout 5\n"
           "expect active backGround_Restroom/Portrait/Canvas/FaceStartled\n"
           "expect inactive backGround_Restroom/Portrait/Canvas/FaceCalm\n"
           "expect inactive backGround_Restroom/Portrait/Canvas/BrowLeft\n"
           "expect active backGround_Restroom/Portrait/Canvas/BrowRight\n"
           "expect active backGround_Restroom/FloorBrow1\n"
           "expect inactive backGround_Restroom/FloorBrow2\n"
           "expect inactive backGround_Restroom/PortraitHand\n"
        << toPortrait
        << "click \"Main Camera/UI/Inventory/InventoryMove/Tweezers\"\n"
           "click backGround_Restroom/Portrait/Canvas/BrowClicks/Right\n"
           "wait until active backGround_Restroom/PortraitHand timeout 3\n"
           "expect active backGround_Restroom/FloorBrow2\n"
           "wait until inactive backGround_Restroom/Portrait/Canvas/BrowClicks timeout 3\n";
    EXPECT_EQ(Run("--script again.script"), 0) << Read(dir / "out.txt");
}

}  // namespace

// The pipe room as the Game scene builds it (assets/scenes/Game/pipe_room.json): the real scene is
// loaded, the game is put in the pipe room through the game manager (as the door from cubicle 1
// leaves it), and the room is played with pointer clicks and drags: the valves let the blood run
// and light the panel, the wire tiles bring the cabin down, the cabin ends the game, the stone face
// is made whole, the photo is laid, the vent's mouse falls and an eye opens in the mouse hole, the
// arm in cubicle 1's doorway shuts the door. Each solved state is saved and continued, and what a
// continued game shows must still lead on.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"
#include "game/core/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/SaveFiles.h"
#include "game/puzzles/WirePuzzlePiece.h"

namespace gametest {
namespace {

using engine::ObjRef;
using engine::Vec3;

constexpr float kDt = 1.0f / 60;
const std::string kRoom = "/backGround_Restroom/Pipe Rooms/Pipe Room";
const std::string kLeft = "/backGround_Restroom/Pipe Rooms/Pipe Room Left/Face";
const std::string kRight = "/backGround_Restroom/Pipe Rooms/Pipe Room Right";
const std::string kCabin = kRoom + "/Shaft/Elevator";

class PipeRoomScene : public ::testing::Test {
protected:
    engine::World w;
    std::string dataDir;

    ~PipeRoomScene() override { std::filesystem::remove_all(dataDir); }

    PipeRoomScene() {
        char tmpl[] = "/tmp/porcelain-pipe-room-XXXXXX";
        dataDir = ::mkdtemp(tmpl);
        engine::SetDataDir(dataDir);
        engine::InstallSceneLoader(w);
    }

    void SetUp() override { Load(); }

    void Load() {
        ASSERT_TRUE(w.LoadSceneNow("Game"));
        Step(3);
    }

    game::GameManager& gm() { return *game::GameManager::instance; }
    ObjRef O(const std::string& path) {
        ObjRef o = w.Find(path);
        EXPECT_TRUE(o) << "no object " << path;
        return o;
    }
    bool On(const std::string& path) { ObjRef o = O(path); return o && o->activeInHierarchy(); }
    bool Clickable(const std::string& path) {
        ObjRef o = O(path);
        return o && o->activeInHierarchy() && o->area && o->area->enabled;
    }
    std::string View() { return gm().nowPosition.value_or("(panorama)"); }

    void Step(int frames) { for (int i = 0; i < frames; ++i) w.Step(kDt); }
    void Seconds(double s) { Step(int(std::ceil(s / kDt))); }

    void ClickAt(Vec3 at) {
        engine::Vec2 p = w.WorldToScreen(at);
        w.input().SetPointer(p, true);
        Step(1);
        w.input().SetPointer(p, false);
        Step(1);
    }
    void Click(const std::string& path) { ClickAt(O(path)->position()); }
    void Drag(const std::string& path, Vec3 to) {
        engine::Vec2 a = w.WorldToScreen(O(path)->position()), b = w.WorldToScreen(to);
        w.input().SetPointer(a, true);
        Step(1);
        for (int i = 1; i <= 10; ++i) {
            w.input().SetPointerPosition({a.x + (b.x - a.x) * i / 10, a.y + (b.y - a.y) * i / 10});
            Step(1);
        }
        w.input().SetPointer(b, false);
        Step(1);
    }
    // Runs frames until the view is `view` (at most `timeout` seconds).
    bool WaitView(const std::string& view, double timeout) {
        for (double t = 0; t < timeout; t += kDt) {
            if (View() == view) return true;
            Step(1);
        }
        return View() == view;
    }
    void Back() {
        Click("/Main Camera/UI/ArrowBottom");
        Seconds(1.2);
    }

    // Where the door from cubicle 1 leaves the game: the view, the background at rest, the
    // camera on the room, the bottom arrow.
    void EnterPipeRoom() {
        gm().nowPosition = "Pipe Room";
        gm().ResetBackGround(gm().backGround_Restroom);
        w.mainCamera()->setLocalPosition({15360, 2160, w.mainCamera()->localPosition().z});
        gm().ScreenArrowBottom();
        Step(2);
    }
    void Go(const std::string& entry, const std::string& view) {
        Click(entry);
        Seconds(0.6);
        ASSERT_EQ(View(), view);
    }

    void SaveAndContinue() {
        ASSERT_TRUE(game::DataManager::instance->SaveData(game::kGameSlot));
        Load();
        ASSERT_TRUE(game::DataManager::instance->LoadData(game::kGameSlot));
        Seconds(1);
    }

    void SolveValves() {
        EnterPipeRoom();
        Go(kRoom + "/ValveZoom", "Pipe Room Pipe Handle");
        const int clicks[3] = {3, 6, 1};
        for (int h = 0; h < 3; ++h)
            for (int k = 0; k < clicks[h]; ++k) {
                Click(kRoom + "/Handles/Handle" + std::to_string(h + 1));
                Seconds(0.4);
            }
        Seconds(2);
    }

    // the tiles' swaps from their start to the answer (each pair: select, then the neighbour)
    void SolveWires() {
        const std::vector<std::pair<const char*, const char*>> swaps = {
            {"C", "A"}, {"C", "H"}, {"F", "A"}, {"F", "H"}, {"I", "G"}, {"B", "G"},
            {"A", "G"}, {"I", "D"}, {"B", "D"}, {"A", "D"}, {"C", "I"}, {"F", "I"}};
        const std::string grid = "/Wire Puzzle/Unsolved/Grid/";
        for (auto [a, b] : swaps) {
            Click(grid + a);
            Click(grid + b);
            Seconds(0.3);
        }
    }
};

TEST_F(PipeRoomScene, TheValveCloseUpShowsTheHandlesAndTheRightTurnsLetTheBloodRun) {
    EnterPipeRoom();
    Go(kRoom + "/ValveZoom", "Pipe Room Pipe Handle");
    Seconds(0.3);
    // the zoomed background puts the middle handle in the middle of the screen
    Vec3 cam = w.mainCamera()->position(), mid = O(kRoom + "/Handles/Handle2")->position();
    EXPECT_NEAR(mid.x, cam.x, 5);
    EXPECT_NEAR(mid.y, cam.y, 5);
    EXPECT_FALSE(Clickable(kRoom + "/ValveZoom"));

    // a wrong set of turns does nothing; the handles keep answering
    Click(kRoom + "/Handles/Handle1");
    Seconds(0.5);
    EXPECT_FALSE(On(kRoom + "/Blood"));
    EXPECT_TRUE(Clickable(kRoom + "/Handles/Handle1"));
    for (int k = 0; k < 7; ++k) { Click(kRoom + "/Handles/Handle1"); Seconds(0.4); }   // round to 0 again

    const int clicks[3] = {3, 6, 1};
    for (int h = 0; h < 3; ++h)
        for (int k = 0; k < clicks[h]; ++k) { Click(kRoom + "/Handles/Handle" + std::to_string(h + 1)); Seconds(0.4); }
    Seconds(2);
    EXPECT_TRUE(On(kRoom + "/Blood"));
    EXPECT_TRUE(On(kRoom + "/FaucetRunning"));
    EXPECT_FALSE(On(kRoom + "/FaucetDry"));
    EXPECT_TRUE(On(kRoom + "/HandlesSolved"));
    EXPECT_FALSE(On(kRoom + "/Handles"));

    // back in the room the close-up opens again; the lit panel leads into "Wire Puzzle"
    Back();
    EXPECT_EQ(View(), "Pipe Room");
    EXPECT_TRUE(Clickable(kRoom + "/ValveZoom"));
    Go(kRoom + "/ToRight", "Pipe Room Right");
    EXPECT_NEAR(w.mainCamera()->position().x, 19200, 1);
    Go(kRoom + "/Blood/PanelEntry", "Wire Puzzle");
    EXPECT_NEAR(w.mainCamera()->position().x, 23040, 1);
    Back();
    EXPECT_EQ(View(), "Pipe Room Right");
    Back();
    EXPECT_EQ(View(), "Pipe Room");
}

TEST_F(PipeRoomScene, BeforeTheBloodThePanelIsDeadAndCannotBeOpened) {
    EnterPipeRoom();
    Go(kRoom + "/ToRight", "Pipe Room Right");
    Click(kRight + "/DeadPanel");
    Seconds(0.6);
    EXPECT_EQ(View(), "Pipe Room Right");
    EXPECT_NE(gm().text->text->text, "");
}

TEST_F(PipeRoomScene, TheWiresBringTheCabinDownAndAContinuedGameCanStillRideIt) {
    SolveValves();
    Back();
    Go(kRoom + "/ToRight", "Pipe Room Right");
    Go(kRoom + "/Blood/PanelEntry", "Wire Puzzle");
    SolveWires();
    EXPECT_TRUE(On("/Wire Puzzle/Clear"));
    Seconds(3.3);
    EXPECT_EQ(View(), "Elevator Move");
    Seconds(4.5);
    EXPECT_EQ(View(), "Pipe Room");
    EXPECT_NEAR(O(kCabin)->localPosition().y, 0, 0.01);
    EXPECT_TRUE(Clickable(kCabin));
    EXPECT_FALSE(Clickable(kRoom + "/Shaft/ShaftText"));  // the shaft is not empty any more
    EXPECT_TRUE(On("/Wire Puzzle/Solved"));
    EXPECT_FALSE(On("/Wire Puzzle/Unsolved"));

    // saved and continued: the cabin is down, closed, and answers
    SaveAndContinue();
    EXPECT_TRUE(On(kCabin));
    EXPECT_TRUE(On(kRoom + "/Blood"));
    EXPECT_TRUE(On(kRoom + "/FaucetRunning"));
    EXPECT_TRUE(On(kRoom + "/HandlesSolved"));
    EXPECT_FALSE(On(kRoom + "/Handles"));
    EXPECT_TRUE(On("/Wire Puzzle/Solved"));
    EnterPipeRoom();
    EXPECT_TRUE(Clickable(kCabin));
    EXPECT_FALSE(Clickable(kRoom + "/Shaft/ShaftText"));
    EXPECT_TRUE(On(kCabin + "/DoorClosed"));
    Click(kCabin);                 // the door opens
    EXPECT_EQ(View(), "Open Door");
    EXPECT_TRUE(WaitView("Pipe Room", 3));
    EXPECT_TRUE(On(kCabin + "/DoorOpen"));
    Click(kCabin);                 // you step in
    EXPECT_EQ(View(), "On Character");
    EXPECT_TRUE(WaitView("Pipe Room", 10));
    EXPECT_TRUE(On(kCabin + "/Character"));
    Click(kCabin);                 // the door closes, the cabin rises
    Step(2);
    EXPECT_EQ(View(), "Ending");
    Seconds(10);
    EXPECT_FALSE(On(kCabin + "/Character"));
    EXPECT_NEAR(w.mainCamera()->position().x, 15360 + 5 * 3840, 1);
}

TEST_F(PipeRoomScene, TheStoneFaceIsMadeWholePieceByPieceAcrossASave) {
    EnterPipeRoom();
    Go(kRoom + "/ToLeft", "Pipe Room Left");
    EXPECT_NEAR(w.mainCamera()->position().x, 11520, 1);

    // a fragment dropped far from its place flies back, tilted as it lay
    Vec3 start = O(kLeft + "/Loose/Fragment1")->localPosition();
    Drag(kLeft + "/Loose/Fragment1", O(kLeft + "/InPlace/Piece7")->position());
    Seconds(0.6);
    EXPECT_TRUE(On(kLeft + "/Loose/Fragment1"));
    EXPECT_NEAR(O(kLeft + "/Loose/Fragment1")->localPosition().x, start.x, 1);
    EXPECT_NEAR(O(kLeft + "/Loose/Fragment1")->localEulerAngles().z, 25, 1);

    auto place = [&](int n) {
        const std::string k = std::to_string(n);
        Drag(kLeft + "/Loose/Fragment" + k, O(kLeft + "/InPlace/Piece" + k)->position());
        Seconds(0.4);
        EXPECT_TRUE(O(kLeft + "/InPlace/Piece" + k)->activeSelf()) << "fragment " << n;
        EXPECT_FALSE(On(kLeft + "/Loose/Fragment" + k)) << "fragment " << n;
    };
    place(1);
    place(4);
    SaveAndContinue();
    EXPECT_TRUE(On(kLeft + "/InPlace/Piece1"));
    EXPECT_TRUE(On(kLeft + "/InPlace/Piece4"));
    EXPECT_FALSE(On(kLeft + "/Loose/Fragment4"));
    EXPECT_FALSE(On(kLeft + "/Hands"));

    EnterPipeRoom();
    Go(kRoom + "/ToLeft", "Pipe Room Left");
    for (int n : {2, 3, 5, 6, 7}) place(n);
    EXPECT_TRUE(On(kLeft + "/WholeFace"));
    EXPECT_TRUE(On(kLeft + "/Hands"));
    EXPECT_FALSE(On(kLeft + "/BrokenFace"));
    EXPECT_FALSE(On(kLeft + "/InPlace"));
    Back();
    EXPECT_EQ(View(), "Pipe Room");
}

TEST_F(PipeRoomScene, FourScrapsLaidInTheCornersMakeThePhoto) {
    O("/Main Camera/UI/Inventory")->SetActive(true);   // as play shows it
    for (int n = 1; n <= 4; ++n) {
        const std::string item = "Photo Scrap " + std::to_string(n);
        std::vector<std::string> names(15, item);
        gm().GetItem(names, O("/Main Camera/UI/Inventory/InventoryMove/" + item), false, false);
    }
    EnterPipeRoom();
    Go(kRoom + "/ToRight", "Pipe Room Right");
    // each scrap used on the frame beyond its corner is laid right in the corner
    const float cx[4] = {-1, 1, -1, 1}, cy[4] = {1, 1, -1, -1};
    Vec3 frame = O(kRight + "/Frame")->position();
    for (int n = 1; n <= 4; ++n) {
        int slot = 0;
        while (slot < 9 && gm().inventory.haveItem[slot] != "Photo Scrap " + std::to_string(n)) ++slot;
        Click("/Main Camera/UI/Inventory/InventoryMove/Slot" + std::to_string(slot));
        ASSERT_EQ(gm().inventory.inventorySelectString.value_or(""), "Photo Scrap " + std::to_string(n));
        ClickAt({frame.x + cx[n - 1] * 470, frame.y + cy[n - 1] * 310, 0});
        EXPECT_TRUE(On(kRight + "/Frame/Piece" + std::to_string(n)));
    }
    EXPECT_FALSE(On(kRight + "/Frame/Photo"));
    SaveAndContinue();
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(On(kRight + "/Frame/Piece" + std::to_string(n)));

    // the continued game has them loose in the frame: dragged into their corners they fit
    EnterPipeRoom();
    Go(kRoom + "/ToRight", "Pipe Room Right");
    for (int n = 1; n <= 4; ++n)
        Drag(kRight + "/Frame/Piece" + std::to_string(n), {frame.x + cx[n - 1] * 400, frame.y + cy[n - 1] * 300, 0});
    EXPECT_TRUE(On(kRight + "/Frame/Photo"));
    EXPECT_FALSE(On(kRight + "/Frame/Piece1"));
    EXPECT_FALSE(On(kRight + "/Frame/FrameBack"));
    SaveAndContinue();
    EXPECT_TRUE(On(kRight + "/Frame/Photo"));
    // and only the photo: the empty frame the solve took away is not back behind it
    EnterPipeRoom();
    Go(kRoom + "/ToRight", "Pipe Room Right");
    EXPECT_FALSE(On(kRight + "/Frame/FrameBack"));
}

TEST_F(PipeRoomScene, TheVentsMouseFallsRunsToTheHoleAndTenClicksOpenAnEye) {
    O("/Vent/VentMouse")->SetActive(true);   // as the door's closing leaves it
    EnterPipeRoom();
    Go(kRoom + "/VentSmall", "Vent");
    Click("/Vent/VentMouse/Mouse/VentClick");
    Seconds(1.2);
    EXPECT_FALSE(On("/Vent/VentMouse"));
    EXPECT_TRUE(On(kRoom + "/FallenMouse"));
    Back();   // the mouse runs off into the hole
    Seconds(1);
    EXPECT_EQ(View(), "Pipe Room");
    EXPECT_FALSE(On(kRoom + "/FallenMouse"));
    EXPECT_TRUE(On(kRoom + "/HoleMouse"));
    EXPECT_TRUE(On(kRoom + "/PipeMouseHole"));

    for (int k = 0; k < 9; ++k) Click(kRoom + "/PipeMouseHole");
    EXPECT_FALSE(On(kRoom + "/PipeMouseHole/Eye1"));
    Click(kRoom + "/PipeMouseHole");
    Step(2);
    EXPECT_TRUE(On(kRoom + "/PipeMouseHole/Eye1"));
    Seconds(6);
    EXPECT_FALSE(On(kRoom + "/PipeMouseHole"));
    EXPECT_TRUE(Clickable(kRoom + "/HoleMouse/HoleText"));
    // once it has looked it is gone for good, a continued game too; and a pigeon that flies into
    // the vent afterwards (it switches the vent's mouse on again) brings no second mouse
    SaveAndContinue();
    EXPECT_FALSE(On(kRoom + "/PipeMouseHole"));
    EXPECT_TRUE(On(kRoom + "/HoleMouse"));
    O("/Vent/VentMouse")->SetActive(true);
    Step(2);
    EXPECT_FALSE(On("/Vent/VentMouse/Mouse/VentClick"));
}

TEST_F(PipeRoomScene, TheArmShutsTheDoorInTheCubicleAndTheShutDoorStillLeadsIn) {
    const std::string door = "/backGround_Restroom/Toilet Cubicle 1/LittleDoorOpen";
    const std::string way = door + "/PipeRoomDoorway";
    // cubicle 1 open (its locked door gone), the steel door open
    O("/backGround_Restroom/Cubicle1Door/Closed")->SetActive(false);
    O("/backGround_Restroom/Toilet Cubicle 1")->SetActive(true);
    O(door)->SetActive(true);
    auto inCubicle = [&] {
        gm().nowPosition = "Toilet Cubicle 1";
        gm().backGround_Restroom->setLocalPosition({-635, 240, 0});
        gm().backGround_Restroom->setLocalScale({1.5f, 1.5f, 1});
        w.mainCamera()->setLocalPosition({1510, 0, w.mainCamera()->localPosition().z});
        gm().ScreenArrowBottom();
        gm().ColliderOff(O("/backGround_Restroom/Cubicle1Zoom"));   // as its zoom leaves it
        Step(2);
    };
    inCubicle();
    Click(way + "/Look/Arm");
    EXPECT_EQ(View(), "PipeRoomDoor");
    EXPECT_TRUE(WaitView("Toilet Cubicle 1", 4));
    EXPECT_NEAR(w.mainCamera()->position().x, 1510, 1);   // the view and the camera agree
    EXPECT_FALSE(On(way + "/Look"));
    EXPECT_TRUE(Clickable("/backGround_Restroom/PipeRoomDoorShut"));
    EXPECT_TRUE(On("/Vent/VentMouse"));
    // the door's face ended mirrored over the doorway
    EXPECT_NEAR(O(way + "/Look/Leaf")->localScale().x, -1, 1e-3);

    Click("/backGround_Restroom/PipeRoomDoorShut");
    EXPECT_TRUE(WaitView("Pipe Room", 3));
    EXPECT_NEAR(w.mainCamera()->position().x, 15360, 1);
    EXPECT_NEAR(w.mainCamera()->position().y, 2160, 1);

    SaveAndContinue();
    EXPECT_FALSE(On("/backGround_Restroom/Cubicle1Door/Closed"));
    EXPECT_FALSE(O(way + "/Look")->activeSelf());
    EXPECT_TRUE(O("/backGround_Restroom/PipeRoomDoorShut")->activeSelf());
    EXPECT_TRUE(On("/Vent/VentMouse"));
    O("/backGround_Restroom/Toilet Cubicle 1")->SetActive(true);
    inCubicle();
    Click("/backGround_Restroom/PipeRoomDoorShut");
    EXPECT_TRUE(WaitView("Pipe Room", 3));
}

// The fan hangs whole left of the inventory column: a click anywhere on it, its right rim too,
// reaches the fan (the pipes' text), not a slot of the inventory.
TEST_F(PipeRoomScene, TheFanIsClearOfTheInventoryAndAnswersAClickToItsRim) {
    EnterPipeRoom();
    O("/Main Camera/UI/Inventory")->SetActive(true);  // as the intro's end shows it
    Step(1);
    const std::string line = gm().textArr[0].text.at(34);
    Vec3 fan = O(kRoom + "/Fan")->position();
    for (Vec3 at : {fan, fan + Vec3{190, 0, 0}, fan + Vec3{140, -140, 0}, fan + Vec3{90, -175, 0}, fan + Vec3{0, 190, 0}}) {
        gm().TextPrint("", 0.1f);
        Step(1);
        ClickAt(at);
        EXPECT_EQ(O("/Main Camera/UI/Text")->text->text, line) << "a click at " << at.x << " " << at.y;
    }
}

TEST_F(PipeRoomScene, TheLongWayBackLandsInCubicleOne) {
    EnterPipeRoom();
    Click("/Main Camera/UI/ArrowBottom");
    Seconds(2.5);
    EXPECT_EQ(View(), "Toilet Cubicle 1");
    EXPECT_NEAR(w.mainCamera()->position().x, 1510, 1);
    EXPECT_NEAR(gm().backGround_Restroom->localScale().x, 1.5, 1e-4);
}

}  // namespace
}  // namespace gametest

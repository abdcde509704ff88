// Cubicle 1 in the real scene: everything in it played through the game's own clicks (the items
// the restroom finds elsewhere are given through the game's own API), then saved at the mirror's
// save point, the scene loaded afresh and the game continued: every pick-up, puzzle and switch is
// as the player left it, and the close-ups still open.
#include "real_scene_fixture.h"

#include "game/core/Inventory.h"

namespace {

using gametest::RealScene;

const std::string C = "/backGround_Restroom/Toilet Cubicle 1/";

class Cubicle1 : public RealScene {
protected:
    // Play begins on the panorama in front of cubicle 1, its door open (the restroom's part of
    // the chain), with the inventory shown.
    void StartPlay() {
        Load();
        InFrontOfCubicle1();
    }
    // Clicks and lets the fade of a view change (or a short event) run out.
    void ClickAndWait(const std::string& path, double seconds = 0.4) {
        Click(path);
        Seconds(seconds);
    }
    void Back() { ClickAndWait("/Main Camera/UI/ArrowBottom"); }
    // A click at a world offset from the object's place (where its area lies beside another's).
    void ClickBeside(const std::string& path, float dx, float dy) {
        engine::Vec3 p = Obj(path)->position();
        engine::Vec2 at = w.WorldToScreen({p.x + dx, p.y + dy, p.z});
        w.input().SetPointer(at, true);
        Step(1);
        w.input().SetPointer(at, false);
        Step(1);
    }
    bool Has(const std::string& item) {
        for (auto& it : gm().inventory.haveItem)
            if (it && *it == item) return true;
        return false;
    }
    void Give(const std::string& item) {
        gm().GetItem(std::vector<std::string>(15, item), Obj("/Main Camera/UI/Inventory/InventoryMove/" + item), false, false);
        Step(1);
    }
    // Selects an item by clicking its picture in the inventory (the slot under it takes the click).
    void Select(const std::string& item) { ClickAndWait("/Main Camera/UI/Inventory/InventoryMove/" + item, 0.1); }
    bool SelfActive(const std::string& path) { return Obj(path)->activeSelf(); }

    void Head() {
        ClickAndWait(C + "ToiletHeadZoom");
        ASSERT_TRUE(gm().IsView("Toilet Head"));
        for (const char* part : {"Nose", "LeftEye", "RightEye", "Mouth", "Nose", "Mouth", "LeftEye"})
            ClickAndWait(C + "HeadParent/Head/" + part, 0.6);
        Seconds(4);
    }
    void Levers() {
        for (const char* lever : {"LeverMoon", "LeverEye", "LeverFish", "LeverFish", "LeverEye", "LeverMoon"})
            ClickAndWait(C + "PuzzleLevers/" + lever, 2.8);
        Seconds(2.5);
        ClickAndWait(C + "Cup/Dropper", 0.2);
        Back();
    }
    void Flytrap() {
        ClickAndWait(C + "FlytrapZoom");
        ASSERT_TRUE(gm().IsView("Venus Flytrap"));
        Give("Beetle");
        Select("Beetle");
        EXPECT_FALSE(Obj(C + "RightHead")->areaEnabled());  // shut: it neither eats nor wishes
        ClickAndWait(C + "LeftHead", 2.2);
        EXPECT_FALSE(Obj(C + "LeftHead")->areaEnabled());
        EXPECT_TRUE(Obj(C + "RightHead")->areaEnabled());
        ClickAndWait(C + "FaucetHandle", 0.2);
        Give("Fly");
        Select("Fly");
        ClickAndWait(C + "RightHead", 2.2);
        EXPECT_TRUE(Obj(C + "LeftHead")->areaEnabled());
        EXPECT_FALSE(Obj(C + "RightHead")->areaEnabled());
        ClickAndWait(C + "Eyeball", 0.2);
        Back();
    }
    void Sheep() {
        ClickAndWait(C + "BasketZoom");
        ASSERT_TRUE(gm().IsView("Toilet Cubicle 1 Waste Basket"));
        // the lid hides the paper: the click lands on it, and it is set down on the floor
        ClickAndWait(C + "Paper", 0.7);
        EXPECT_FALSE(Active(C + "Sheep"));
        EXPECT_FALSE(SelfActive(C + "Lid"));
        EXPECT_TRUE(Active(C + "LidOnFloor"));
        ClickAndWait(C + "Paper", 4.5);
        ClickAndWait(C + "Sheep/Sheep1/Mouth");
        ASSERT_TRUE(gm().IsView("Sheep's Mouth"));
        for (const char* tooth : {"UpperTooth1", "UpperTooth3", "UpperTooth4", "LowerTooth1", "LowerTooth3", "LowerTooth4"})
            Click(std::string("/SheepMouth/") + tooth);
        Seconds(6);
        ASSERT_TRUE(gm().IsView("Toilet Cubicle 1 Waste Basket"));
        ClickAndWait(C + "BasketAfterTeeth/ToolBoxKey", 0.2);
        Back();
    }
    void Door() {
        ClickAndWait(C + "LittleDoor");
        ASSERT_TRUE(gm().IsView("Pipe Room Door Password"));
        for (auto [wheel, turns] : {std::pair{0, 2}, {1, 7}, {2, 1}, {3, 9}})
            for (int i = 0; i < turns; ++i) ClickAndWait("/PipeRoomDoor/Wheels/Wheel" + std::to_string(wheel), 0.35);
        Seconds(5);
    }
    // Saves, loads the scene afresh and continues the saved game, as the title's play button does.
    void SaveAndContinue() {
        dm().SaveData(1);
        ASSERT_TRUE(w.LoadSceneNow("Game"));
        Step(1);
        ASSERT_TRUE(dm().LoadData(1));
        gm().nowPosition.reset();
        w.mainCamera()->setLocalPosition({1510, 0, w.mainCamera()->localPosition().z});
        Obj("/Main Camera/UI/Inventory")->SetActive(true);
        Seconds(0.5);
    }
};

TEST_F(Cubicle1, EverythingInItIsPlayedAndAContinuedGameShowsItAsLeft) {
    StartPlay();
    ClickAndWait("/backGround_Restroom/Cubicle1Zoom");
    ASSERT_TRUE(gm().IsView("Toilet Cubicle 1"));

    Head();
    EXPECT_FALSE(Active(C + "HeadParent"));
    EXPECT_TRUE(Active(C + "PuzzleLevers"));
    EXPECT_TRUE(SelfActive("/PipeRoomDoor/Wheels"));  // the head leaving uncovers them
    Levers();
    EXPECT_TRUE(Has("Dropper"));
    EXPECT_TRUE(Active(C + "Cup"));
    Flytrap();
    EXPECT_TRUE(Has("Faucet Handle"));
    EXPECT_TRUE(Has("Eyeball"));
    Sheep();
    EXPECT_TRUE(Has("Tool Box Key"));
    EXPECT_FALSE(SelfActive(C + "Sheep/Sheep2"));  // put away: the one drawn risen shows instead
    EXPECT_TRUE(Active(C + "BasketAfterTeeth/Sheep2Risen"));
    Door();
    EXPECT_TRUE(gm().IsView("Toilet Cubicle 1"));
    EXPECT_TRUE(Active(C + "LittleDoorOpen"));
    EXPECT_FALSE(SelfActive(C + "LittleDoor"));
    EXPECT_FALSE(SelfActive("/PipeRoomDoor/PaleHand"));
    EXPECT_FALSE(SelfActive(C + "MouseTail"));  // the mouse ran off when the door opened
    Back();
    ASSERT_FALSE(gm().nowPosition.has_value());

    SaveAndContinue();
    for (const char* item : {"Dropper", "Faucet Handle", "Eyeball", "Tool Box Key"}) EXPECT_TRUE(Has(item)) << item;
    // what each puzzle left, by its own active flag (the close-up itself opens only when entered)
    struct State {
        const char* path;
        bool active;
    };
    const State states[] = {
        {"HeadParent", false},          {"PlainLever", false},         {"PuzzleLevers", true},
        {"Cup", true},                  {"Cup/Dropper", false},        {"LeftHead/Open", true},
        {"RightHead/Closed", false},    {"RightHead/Open", false},     {"RightHead/Done", true},
        {"FaucetHandle", false},        {"Eyeball", false},            {"Sheep", true},
        {"Sheep/Sheep1", false},        {"BasketZoom", false},         {"BasketZoomSheep", false},
        {"BasketAfterTeeth", true},     {"BasketAfterTeeth/ToolBoxKey", false},
        {"LittleDoorOpen", true},       {"MouseTail", false},          {"MouseNotRunYet", false},
        {"Lid", false},                 {"LidOnFloor", true},
    };
    for (const State& s : states) EXPECT_EQ(SelfActive(C + s.path), s.active) << s.path;
    // and what holds it while the close-up is off
    EXPECT_FALSE(Active("/PipeRoomDoor/PaleHand"));
    EXPECT_TRUE(Active("/SheepMouth/TeethClear"));
    EXPECT_FALSE(Active("/Cubicle1Marks/Orders"));
    EXPECT_FALSE(Active("/Cubicle1Marks/RightHeadShut"));
    EXPECT_TRUE(Active("/Cubicle1Marks/RightHeadDone"));

    // the cubicle as left: the second sheep risen (not the one that rose, left low in the basket),
    // the close-up of the basket at 3 as the teeth leave it, the open door leading on
    ClickAndWait("/backGround_Restroom/Cubicle1Zoom");
    ASSERT_TRUE(gm().IsView("Toilet Cubicle 1"));
    EXPECT_FALSE(Active(C + "Sheep/Sheep2"));
    EXPECT_TRUE(Active(C + "BasketAfterTeeth/Sheep2Risen"));
    EXPECT_NEAR(Obj(C + "Cup")->localPosition().y, -120, 0.01);
    ClickAndWait(C + "BasketAfterTeeth/BasketZoomAfterTeeth");
    EXPECT_TRUE(gm().IsView("Toilet Cubicle 1 Waste Basket"));
    EXPECT_NEAR(Obj("/backGround_Restroom")->localScale().x, 3, 1e-4);
    Back();
    // (above the arm that waits in the doorway and pulls the door shut: the pipe room's)
    ClickBeside(C + "LittleDoorOpen", -40, 75);
    Seconds(3.5);  // the fade, and the pigeon's flight if it waits there
    EXPECT_TRUE(gm().IsView("Pipe Room")) << (gm().nowPosition ? *gm().nowPosition : "null");
}

// The head's wheels come back with a continued game saved between the head and the door: the
// head's going is saved, and so are the wheels it uncovered.
TEST_F(Cubicle1, TheDoorsWheelsSurviveASaveBetweenTheHeadAndTheDoor) {
    StartPlay();
    ClickAndWait("/backGround_Restroom/Cubicle1Zoom");
    Head();
    Back();
    Back();
    SaveAndContinue();
    EXPECT_TRUE(SelfActive("/PipeRoomDoor/Wheels"));
    ClickAndWait("/backGround_Restroom/Cubicle1Zoom");
    Door();
    EXPECT_TRUE(Active(C + "LittleDoorOpen"));
}

}  // namespace

// The ending as the real scene plays it: from the lowered elevator in the pipe room, open, step
// in, close; the camera lands on the end picture with the closing text of the chosen language,
// and the small figure appears there and walks the pavement with the arrow keys, stopping at
// the kerb, the house fronts and the picture's edges. The pipe room's puzzles are not played:
// the test lowers the cabin as the wire puzzle would (it switches the cabin on).
#include <cmath>

#include "real_scene_fixture.h"

namespace {

using engine::Key;
using engine::Vec3;

const char* kCabin = "backGround_Restroom/Pipe Rooms/Pipe Room/Shaft/Elevator";
const char* kWalker = "EndPicture/endWalker";

class EndingScene : public gametest::RealScene {
protected:
    void SetUp() override { Load(); }

    void RideTheElevator(int language) {
        gm().languageNumber = language;
        gm().ActiveOn(Obj(kCabin));
        gm().nowPosition = "Pipe Room";
        gm().ScreenArrowBottom();
        w.mainCamera()->setLocalPosition({15360, 2160, w.mainCamera()->localPosition().z});
        Step(2);
        for (int click = 0; click < 3; ++click) {
            Click(kCabin);
            Seconds(6);  // each step of the elevator is over well within this
        }
        Seconds(45);  // the rise, the dark, the five lines of text, the end picture
    }
    // one cell: the key held two frames, then the move runs out
    void Walk(Key k) {
        Hold(k, true);
        Step(2);
        Hold(k, false);
        Seconds(0.4);
    }
    Vec3 At() { return Obj(kWalker)->position() - Vec3{34560, 0, 0}; }
};

TEST_F(EndingScene, TheElevatorEndsOnTheStreetWithTheClosingTextInTheChosenLanguage) {
    struct Case { int language; const char* line; };
    for (const Case& c : {Case{0, "Thank you for playing."}, Case{13, "ขอบคุณที่เล่น"}}) {
        SCOPED_TRACE(c.language);
        Load();
        RideTheElevator(c.language);
        Vec3 cam = w.mainCamera()->localPosition();
        EXPECT_FLOAT_EQ(cam.x, 34560);
        EXPECT_FLOAT_EQ(cam.y, 0);
        EXPECT_EQ(gm().nowPosition.value_or(""), "Ending");
        engine::ObjRef end = Obj("Main Camera/UI/EndText");
        ASSERT_TRUE(end->text);
        EXPECT_NE(end->text->text.find(c.line), std::string::npos) << end->text->text;
        EXPECT_EQ(end->text->color.a, 1.0f);  // shown, not waiting for a fade
        EXPECT_FALSE(Active("Main Camera/UI/Fade"));
        // the character has left the cabin and stands on the pavement; no arrow is shown
        EXPECT_FALSE(Active(std::string(kCabin) + "/Character"));
        EXPECT_TRUE(Active(kWalker));
        // nothing carried out: the inventory panel is cleared off the picture
        EXPECT_FALSE(Active("Main Camera/UI/Inventory"));
        for (auto& a : gm().screenArrow) EXPECT_LT(a->sprite->tint.a, 1.0f) << a->name();
    }
}

TEST_F(EndingScene, TheFigureWalksThePavementAndStopsAtItsEdges) {
    RideTheElevator(0);
    ASSERT_TRUE(Active(kWalker));
    struct Step { Key key; float x, y; };
    const Step steps[] = {
        {Key::Up, 0, -400},      // the kiosk's front: no step at all
        {Key::Down, 0, -640},
        {Key::Down, 0, -640},    // the kerb
        {Key::Right, 240, -640},
        {Key::Up, 240, -400},
        {Key::Left, 0, -400},
    };
    for (const Step& s : steps) {
        Walk(s.key);
        EXPECT_NEAR(At().x, s.x, 0.5f);
        EXPECT_NEAR(At().y, s.y, 0.5f);
    }
    // held, it walks cell after cell to the picture's edge and no further
    Hold(Key::Left, true);
    Seconds(4);
    Hold(Key::Left, false);
    Seconds(0.4);
    EXPECT_NEAR(At().x, -1680, 0.5f);
    Hold(Key::Right, true);
    Seconds(7);
    Hold(Key::Right, false);
    Seconds(0.4);
    EXPECT_NEAR(At().x, 1680, 0.5f);
    EXPECT_EQ(gm().nowPosition.value_or(""), "Ending");
}

// The walkthrough's last step, played in the real scene from the pipe room with the cabin down.
TEST_F(EndingScene, TheWalkthroughsEndingStepPlays) {
    gm().ActiveOn(Obj(kCabin));
    gm().nowPosition = "Pipe Room";
    gm().ScreenArrowBottom();
    w.mainCamera()->setLocalPosition({15360, 2160, w.mainCamera()->localPosition().z});
    Step(2);
    EXPECT_EQ(PlayStep("ending/ending.step"), "");
    EXPECT_EQ(gm().nowPosition.value_or(""), "Ending");
}

}  // namespace

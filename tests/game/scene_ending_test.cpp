// The ending as the real scene plays it: from the lowered elevator in the pipe room, open, step
// in, close; the camera lands on the end picture with the closing text of the chosen language,
// and the small figure appears there and walks the pavement with the arrow keys, stopping at
// the kerb, the house fronts and the picture's edges. The pipe room's puzzles are not played:
// the test lowers the cabin as the wire puzzle would (it switches the cabin on).
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/sdl/TextCache.h"
#include "real_scene_fixture.h"

namespace {

using engine::Key;
using engine::Vec3;

const char* kCabin = "backGround_Restroom/Pipe Rooms/Pipe Room/Shaft/Elevator";
const char* kWalker = "EndPicture/endWalker";
const char* kMiddle = "Main Camera/UI/MiddleText";

// How long a unit vector of the object's local axis is in the world.
float WorldScale(engine::ObjRef o, int axis) {
    engine::Mat4 m = o->worldMatrix();
    engine::Vec3 d = m.Point({axis == 0 ? 1.0f : 0.0f, axis == 1 ? 1.0f : 0.0f, 0}) - m.Point({0, 0, 0});
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// The language codes by language number, from the text files' names (NN-code.json).
std::vector<std::string> LanguageCodes() {
    std::vector<std::string> files;
    for (auto& e : std::filesystem::directory_iterator(std::string(PORCELAIN_SOURCE_DIR) + "/assets/text"))
        files.push_back(e.path().stem().string());
    std::sort(files.begin(), files.end());
    std::vector<std::string> codes;
    for (auto& f : files) codes.push_back(f.substr(3));
    return codes;
}

class EndingScene : public gametest::RealScene {
protected:
    void SetUp() override { Load(); }

    // In front of the cabin in the pipe room, the three clicks that take the player in and up.
    void StepIntoTheElevator() {
        gm().ActiveOn(Obj(kCabin));
        gm().nowPosition = "Pipe Room";
        gm().ScreenArrowBottom();
        w.mainCamera()->setLocalPosition({15360, 2160, w.mainCamera()->localPosition().z});
        Step(2);
        for (int click = 0; click < 3; ++click) {
            Click(kCabin);
            Seconds(6);  // each step of the elevator is over well within this
        }
    }
    void RideTheElevator(int language) {
        gm().languageNumber = language;
        StepIntoTheElevator();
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

// The five closing lines come one by one while the fade holds the screen dark: they are drawn over
// it, no smaller than the message line, and every line of every language stands on one line of
// the centre box at the size the ending shows them (1920 x 1080).
TEST_F(EndingScene, TheClosingLinesShowOverTheDarkReadableAndFitInEveryLanguage) {
    StepIntoTheElevator();
    engine::ObjRef middle = Obj(kMiddle);
    ASSERT_TRUE(middle->text);
    for (int frame = 0; frame < 60 * 30 && middle->text->color.a < 0.99f; ++frame) Step(1);
    ASSERT_GE(middle->text->color.a, 0.99f) << "no closing line came";
    EXPECT_NE(middle->text->text.find("The cabin rises."), std::string::npos) << middle->text->text;
    engine::ObjRef fade = Obj("Main Camera/UI/Fade");
    ASSERT_TRUE(Active("Main Camera/UI/Fade"));
    EXPECT_GE(fade->sprite->tint.a, 0.99f);
    EXPECT_GT(middle->text->order, fade->sprite->order) << "the line is drawn under the dark";

    const float sx = WorldScale(middle, 0), sy = WorldScale(middle, 1);
    const float glyphs = middle->text->fontSize * sy;  // world units, as on screen
    EXPECT_GE(glyphs, Obj("Main Camera/UI/Text")->text->fontSize) << "smaller than the message line";
    const int px = int(std::lround(glyphs * 0.5f));    // 1080 pixels for 2160 units
    const float boxPx = middle->text->box.x * sx * 0.5f;
    ASSERT_TRUE(engine::EnsureTtf());
    std::vector<std::string> codes = LanguageCodes();
    ASSERT_EQ(codes.size(), gm().textArr.size());
    for (size_t l = 0; l < codes.size(); ++l)
        for (int i = 25; i <= 29; ++i) {
            std::string all = gm().textArr[l].text.at(i);
            for (size_t start = 0;;) {
                size_t nl = all.find("\\n", start);
                std::string line = all.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
                engine::TextExtent e = engine::MeasureText(line, codes[l], px, 0);
                ASSERT_GT(e.w, 0) << codes[l] << " text " << i;
                EXPECT_LE(e.w, boxPx) << codes[l] << " text " << i << ": " << line;
                if (nl == std::string::npos) break;
                start = nl + 2;
            }
        }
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

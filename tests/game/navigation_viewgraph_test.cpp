// The way back out of every view: each row of the view graph run through the bottom arrow and
// checked for its next view, background, camera, scroll shadow, restored objects and arrow
// mode; then the four animated events.
#include <cmath>
#include <limits>

#include "game/puzzles/PipeRoomDoorPassword.h"
#include "navigation_fixture.h"

using namespace engine;

namespace gametest {
namespace {

// NaN serves as the marker because it can't be mistaken for a real coordinate. Kept finds it with
// isnan and puts the starting value in its place. That must happen before ExpectVec sees the
// vector, since EXPECT_FLOAT_EQ fails on NaN even when both sides hold it.
constexpr float K = std::numeric_limits<float>::quiet_NaN();  // as it was before the step

// Bottom expects arrow 1 alone. The other three expect the scroll pair, 4 and 5, with both areas
// enabled; LeftHidden wants alpha 0 on 4 and RightHidden wants it on 5.
enum class Mode { Bottom, Scroll, LeftHidden, RightHidden };
enum class What { AreaOn, Opaque, Active, Inactive, At };
// x and y count only for At. There is no z because a moved object has to keep the depth it started
// with.
struct Change {
    int index;
    What what;
    float x = 0, y = 0;
};

// A row lists only differences from the state Prepare sets up. Whatever it leaves out is still
// checked, and has to come through the step unchanged.
struct Row {
    const char* view;
    const char* next;  // nullptr: the plain panorama
    Vec3 bgPos, bgScale;
    Vec3 cam;
    Vec3 shadow;
    std::vector<Change> objects;
    Mode arrows;
    bool textCleared = false;
};

const Vec3 kSame{K, K, K};
const Vec3 kZero{0, 0, 0};
const Vec3 kOne{1, 1, 1};
Change On(int n) { return {n, What::AreaOn}; }
Change Opaque(int n) { return {n, What::Opaque}; }
Change Active(int n) { return {n, What::Active}; }
Change Inactive(int n) { return {n, What::Inactive}; }
// the close-ups of cubicles 2, 3 and 4: on while their cubicle is seen, off once it is left
bool CloseUp(int i) { return i >= 54 && i <= 56; }
Change At(int n, float x, float y) { return {n, What::At, x, y}; }

// clang-format off
const std::vector<Row> kRows = {
    {"Mirror", nullptr, kZero, kOne, {0, 0, K}, {0, 0, 0}, {On(0), Active(3)}, Mode::LeftHidden},
    {"Mirror Pot", "Mirror", {2057, -1162, 0}, {2.7f, 2.7f, 1}, kSame, kSame, {On(29)}, Mode::Bottom},
    {"Sink Faucet", nullptr, kZero, kOne, {0, 0, K}, {0, 0, 0}, {On(1)}, Mode::LeftHidden},
    {"Sink Drawer", nullptr, kZero, kOne, {0, 0, K}, {0, 0, 0}, {On(2), Opaque(4)}, Mode::LeftHidden},
    {"Mona Lisa", nullptr, kZero, kOne, kSame, kSame, {On(5)}, Mode::Scroll},
    {"Floor Eyebrow", nullptr, kSame, kSame, {182, 0, K}, {182, 0, 0}, {}, Mode::Scroll},
    {"Mouse Hole", nullptr, kZero, kOne, {182, K, K}, {182, 0, 0}, {At(25, 194, 178), On(26)}, Mode::Scroll},
    {"Toilet Cubicle Door Lock", nullptr, kZero, kOne, {1510, 0, K}, {1510, 0, 0}, {}, Mode::Scroll},
    {"Cleaning Tool Box Door Lock", nullptr, kZero, kOne, {3738, 0, K}, {3738, 0, 0}, {}, Mode::RightHidden},
    {"Toilet Cubicle 1", nullptr, kZero, kOne, kSame, kSame, {On(6), Opaque(7), Opaque(8), Opaque(18)}, Mode::Scroll},
    {"Toilet Cubicle 1 Waste Basket", "Toilet Cubicle 1", {-635, 240, 0}, {1.5f, 1.5f, 1}, kSame, kSame, {On(19), On(24)}, Mode::Bottom},
    {"Venus Flytrap", "Toilet Cubicle 1", {-635, 240, 0}, {1.5f, 1.5f, 1}, kSame, kSame, {On(22)}, Mode::Bottom},
    {"Sheep's Mouth", "Toilet Cubicle 1 Waste Basket", {-1323, 1313, K}, {2.8f, 2.8f, 1}, {1510, K, K}, kSame, {}, Mode::Bottom, true},
    // the gap's close-up zooms the background (x 4): the way back resets it, or the panorama
    // would stay zoomed
    {"Toilet Cubicle Hand", nullptr, kZero, kOne, {1510, K, K}, {1510, 0, 0}, {At(27, 166.3f, -512.1f)}, Mode::Scroll},
    {"Toilet Head", "Toilet Cubicle 1", {-635, 240, 0}, {1.5f, 1.5f, 1}, kSame, kSame, {On(34)}, Mode::Bottom},
    {"Toilet Cubicle 2", nullptr, kZero, kOne, kSame, kSame, {On(9), Opaque(10), Opaque(11), Inactive(54), Opaque(7)}, Mode::Scroll},
    {"Toilet Cubicle 2 Waste Basket", "Toilet Cubicle 2", {-1149.5f, 240, 0}, {1.5f, 1.5f, 1}, kSame, kSame, {On(20)}, Mode::Bottom},
    {"Toilet Cubicle 3", nullptr, kZero, kOne, kSame, kSame, {On(12), Opaque(13), Opaque(14), Inactive(55)}, Mode::Scroll},
    {"Toilet Cubicle 3 Waste Basket", "Toilet Cubicle 3", {-1663.5f, 240, 0}, {1.5f, 1.5f, 1}, kSame, kSame, {On(21)}, Mode::Bottom},
    {"Water Puzzle", "Toilet Cubicle 3", {-1663.5f, 240, 0}, {1.5f, 1.5f, 1}, kSame, kSame, {On(23)}, Mode::Bottom},
    {"Toilet Cubicle 3 Arm", "Toilet Cubicle 3", {-1663.5f, 240, 0}, {1.5f, 1.5f, 1}, kSame, kSame, {On(31)}, Mode::Bottom},
    {"Toilet Cubicle 3 Tree", "Toilet Cubicle 3", {-1663.5f, 240, 0}, {1.5f, 1.5f, 1}, kSame, kSame, {On(32)}, Mode::Bottom},
    {"Inside Tree1", "Toilet Cubicle 3 Tree", {-16635.5f, 1342, K}, {6, 6, 1}, {3567, 0, K}, kSame, {}, Mode::Bottom},
    {"Inside Tree2", "Inside Tree1", kSame, kSame, {15360, -2160, K}, kSame, {}, Mode::Bottom},
    {"Inside Tree3", "Inside Tree2", kSame, kSame, {19200, -2160, K}, kSame, {}, Mode::Bottom},
    {"Inside Tree4", "Inside Tree3", kSame, kSame, {23040, -2160, K}, kSame, {}, Mode::Bottom},
    {"Inside Tree5", "Inside Tree3", kSame, kSame, {23040, -2160, K}, kSame, {}, Mode::Bottom},
    {"Toilet Cubicle 4", nullptr, kZero, kOne, {3738, 0, K}, {3738, 0, 0}, {On(15), Opaque(16), Opaque(17), Inactive(56)}, Mode::RightHidden},
    {"Cleaning Supplies", nullptr, kZero, kOne, {3738, 0, K}, {3738, 0, 0}, {On(30)}, Mode::RightHidden},
    {"Cleaning Sink", "Toilet Cubicle 4", {-2178, 240, 0}, {1.5f, 1.5f, 1}, kSame, kSame, {On(28)}, Mode::Bottom},
    {"Octopus", "Cleaning Sink", {-7840, 680, K}, {2.8f, 2.8f, 1}, {4595.5f, K, K}, kSame, {}, Mode::Bottom},
    {"Pipe Room Door Password", "Toilet Cubicle 1", {-635, 240, K}, {1.5f, 1.5f, 1}, {1510, K, K}, kSame, {}, Mode::Bottom},
    {"Pipe Room Left", "Pipe Room", kSame, kSame, {15360, 2160, K}, kSame, {}, Mode::Bottom},
    {"Pipe Room Right", "Pipe Room", kSame, kSame, {15360, 2160, K}, kSame, {}, Mode::Bottom},
    {"Pipe Room Pipe Handle", "Pipe Room", kZero, kOne, kSame, kSame, {On(33)}, Mode::Bottom},
    {"Vent", "Pipe Room", kSame, kSame, {15360, 2160, K}, kSame, {}, Mode::Bottom},
    {"Wire Puzzle", "Pipe Room Right", kSame, kSame, {19200, 2160, K}, kSame, {}, Mode::Bottom},
};
// clang-format on

Vec3 Kept(Vec3 expected, Vec3 before) {
    // Each component is settled on its own. With the camera starting at {777, 888, -10}, an
    // expected {182, 0, K} becomes {182, 0, -10}, and {1510, K, K} becomes {1510, 888, -10}.
    return {std::isnan(expected.x) ? before.x : expected.x, std::isnan(expected.y) ? before.y : expected.y,
            std::isnan(expected.z) ? before.z : expected.z};
}

// EXPECT rather than ASSERT, so one run reports every component that is off. The float comparison
// allows only rounding error, so a movement checked here must have reached its exact end.
void ExpectVec(Vec3 actual, Vec3 expected, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
}

class NavigationViewGraph : public NavFixture {
protected:
    // In each component these differ from every value the rows set there, so a component left
    // alone can't pass for one that was written, nor the other way round.
    const Vec3 bgPos{11, 22, 33}, bgScale{4, 5, 6}, cam{777, 888, -10}, shadow{555, 444, 333};

    // Every object gets its own x, 300 apart (object 25 starts at 107500), so an object moved by
    // mistake shows up in the position check.
    Vec3 RestroomStart(int i) const { return {100000.0f + 300 * i, 50000, 7}; }

    // Every row starts from the same marked state: only object 43 active (so the tree
    // blocker is there and no event is due), all click areas off, all objects invisible.
    void Prepare(const char* view) {
        // A null view has to become an empty optional here, because building a std::string from a
        // null pointer is undefined.
        gm->nowPosition = view ? std::optional<std::string>(view) : std::nullopt;
        backGround->setLocalPosition(bgPos);
        backGround->setLocalScale(bgScale);
        SetCamera(cam);
        scrollShadow->setLocalPosition(shadow);
        // All the rows run in one world, so every object is reset in full; otherwise an area or
        // tint restored by one row would make the next row's check pass or fail wrongly.
        for (int i = 0; i < kRestroom; ++i) {
            // The close-ups start active so that switching one off can be seen: leaving "Toilet
            // Cubicle 2" must turn off 54 while 55 and 56 stay on.
            restroom[i]->SetActive(i == 43 || CloseUp(i));
            restroom[i]->setAreaEnabled(false);
            restroom[i]->setTint({1, 1, 1, 0});
            restroom[i]->setLocalPosition(RestroomStart(i));
        }
        // Some text has to be there beforehand, or a row that clears it would look the same as one
        // that leaves it alone.
        text->text->text = "hello";
        gm->ScreenArrowBottom();
    }

    // On return the step has been made but the screen is still dark. A test that goes on to
    // another view first steps 0.2 s more, so that the fade is over.
    void Back() {
        Click(arrows[1]);
        StepSeconds(0.15);  // the step runs in the dark
    }
};

TEST_F(NavigationViewGraph, EveryRowLeadsBackAsItsTableSays) {
    // Guards the table itself: a row dropped by accident would otherwise just shrink the test
    // without failing it.
    ASSERT_EQ(kRows.size(), 37u);  // 36 rows; "Inside Tree4" and "Inside Tree5" share one
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.view);
        Prepare(r.view);
        Back();

        EXPECT_EQ(gm->nowPosition, r.next ? std::optional<std::string>(r.next) : std::nullopt);
        ExpectVec(backGround->localPosition(), Kept(r.bgPos, bgPos), "background position");
        ExpectVec(backGround->localScale(), Kept(r.bgScale, bgScale), "background scale");
        ExpectVec(camera->localPosition(), Kept(r.cam, cam), "camera");
        ExpectVec(scrollShadow->localPosition(), Kept(r.shadow, shadow), "scroll shadow");

        for (int i = 0; i < kRestroom; ++i) {
            SCOPED_TRACE("restroomObjects " + std::to_string(i));
            // These starting expectations repeat what Prepare sets, so the two have to be changed
            // together.
            bool area = false, opaque = false, active = i == 43 || CloseUp(i);
            Vec3 pos = RestroomStart(i);
            // The row's changes are laid over the starting state. For "Mirror", object 0 gains its
            // area and object 3 becomes active, while every other object must still match Prepare.
            for (const Change& c : r.objects)
                if (c.index == i) {
                    if (c.what == What::AreaOn) area = true;
                    if (c.what == What::Opaque) opaque = true;
                    if (c.what == What::Active) active = true;
                    if (c.what == What::Inactive) active = false;
                    // Only x and y are replaced: object 25 in "Mouse Hole" goes from {107500,
                    // 50000, 7} to {194, 178, 7}.
                    if (c.what == What::At) pos = {c.x, c.y, pos.z};
                }
            EXPECT_EQ(restroom[i]->areaEnabled(), area);
            EXPECT_EQ(restroom[i]->tint().a, opaque ? 1.0f : 0.0f);
            EXPECT_EQ(restroom[i]->activeSelf(), active);
            ExpectVec(restroom[i]->localPosition(), pos, "position");
        }

        const bool scroll = r.arrows != Mode::Bottom;
        EXPECT_EQ(Shown(arrows[1]), !scroll);
        for (int i : {0, 2, 3}) EXPECT_FALSE(Shown(arrows[i])) << "arrow " << i;
        for (int i : {4, 5}) {
            SCOPED_TRACE("scroll arrow " + std::to_string(i));
            // For "Mirror" (LeftHidden) arrow 4 must have alpha 0 and arrow 5 alpha 1; for
            // "Cleaning Supplies" (RightHidden) it is the reverse. In Bottom mode both are 0
            // whatever this says.
            const bool hiddenEnd = (i == 4 && r.arrows == Mode::LeftHidden) || (i == 5 && r.arrows == Mode::RightHidden);
            EXPECT_EQ(arrows[i]->tint().a, scroll && !hiddenEnd ? 1.0f : 0.0f);
            EXPECT_EQ(arrows[i]->areaEnabled(), scroll);  // an end arrow is invisible, not disabled
        }
        EXPECT_EQ(Line(text), r.textCleared ? "" : "hello");

        StepSeconds(0.2);  // the screen lightens before the next row
        // ASSERT, because a fade still running would spill into the next row and make its results
        // meaningless.
        ASSERT_FALSE(Active(fade));
    }
}

TEST_F(NavigationViewGraph, AViewWithoutARowOnlyFades) {
    // The lookup must match the whole name, case included: "mirror" differs from a row only in its
    // capital, and "Pipe Room Door" is just the beginning of one. "Fly Pigeon" is the view name
    // held during the pigeon's event, so the way back must do nothing then.
    for (const char* view : {"Fly Pigeon", "mirror", "Pipe Room Door"}) {
        SCOPED_TRACE(view);
        Prepare(view);
        Back();
        EXPECT_EQ(gm->nowPosition, view);
        ExpectVec(camera->localPosition(), cam, "camera");
        ExpectVec(backGround->localPosition(), bgPos, "background");
        EXPECT_TRUE(Shown(arrows[1]));
        StepSeconds(0.2);
    }
    Prepare(nullptr);  // the plain panorama has no way back either
    Back();
    EXPECT_EQ(gm->nowPosition, std::nullopt);
    ExpectVec(camera->localPosition(), cam, "camera");
}

TEST_F(NavigationViewGraph, FlyPigeonPansToTheCubiclesAndEndsOnThePanorama) {
    Prepare("Cleaning Sink");
    ObjRef pigeon = restroom[35];
    pigeon->SetActive(true);
    pigeon->setLocalPosition({500, 187, 7});
    // With these objects active, the same view that leads to "Toilet Cubicle 4" in the table
    // starts the pigeon's event instead.
    for (int i : {36, 38}) restroom[i]->SetActive(true);
    Back();
    EXPECT_FALSE(Active(restroom[56])) << "cubicle 4's close-up is left behind";
    EXPECT_EQ(gm->nowPosition, "Fly Pigeon");
    EXPECT_EQ(ShownArrows(), std::vector<bool>(6, false));
    EXPECT_TRUE(Played("sfx/nav42"));
    // The event restores what two table rows do separately: 28 belongs to leaving the sink, and
    // 15, 16, 17 and 56 to leaving cubicle 4.
    for (int i : {28, 15}) EXPECT_TRUE(restroom[i]->areaEnabled()) << i;
    for (int i : {16, 17}) EXPECT_EQ(restroom[i]->tint().a, 1) << i;
    ExpectVec(backGround->localPosition(), kZero, "background");
    // The pan covers 2228 units in 160 frames, about 13.9 a frame, so a margin of 20 allows the
    // first step but not a second.
    EXPECT_NEAR(CamX(), 3738, 20);  // the pan has begun

    // frame by frame from the step (64 frames a second): the 2.5 s pan's first step came
    // with the step itself
    StepFrames(79);  // half-way: a linear pan from 3738 to 1510
    // One frame came with the step and 79 follow, which makes 80 of 160: the camera should be near
    // 2624.
    EXPECT_NEAR(CamX(), (3738 + 1510) / 2.0f, 20);
    EXPECT_EQ(scrollShadow->localPosition().x, CamX());
    StepFrames(80);
    EXPECT_FLOAT_EQ(CamX(), 1510);
    EXPECT_FLOAT_EQ(scrollShadow->localPosition().x, 1510);
    ExpectVec(pigeon->localPosition(), {-3083, 187, 7}, "pigeon");
    // Checked on both sides of a single frame, so the change of drawing order is pinned to the end
    // of the pan and can't come early.
    EXPECT_NE(pigeon->sprite->order, -1);
    StepFrames(1);  // 2.5 s: the pigeon goes behind the panorama
    EXPECT_EQ(pigeon->sprite->order, -1);
    StepSeconds(0.5);
    ExpectVec(pigeon->localPosition(), {-3548, 187, 7}, "pigeon at the end");
    EXPECT_FALSE(Played("sfx/nav64"));
    StepSeconds(0.35);  // 0.85 s after it went behind
    EXPECT_TRUE(Played("sfx/nav64"));
    EXPECT_EQ(gm->nowPosition, "Fly Pigeon");
    StepSeconds(0.65);
    // 0.5, 0.35 and 0.65 s add up to 1.5 s after the pigeon went behind, so the whole event takes
    // 4 s. Until then the view name stays "Fly Pigeon" and no arrow is shown.
    EXPECT_EQ(gm->nowPosition, std::nullopt);
    EXPECT_EQ(ShownArrows(), (std::vector<bool>{false, false, false, false, true, true}));
    EXPECT_FALSE(Active(pigeon));
    EXPECT_FALSE(Active(restroom[36]));
    // Two pairs are exchanged at the end: 36 gives way to 37, and 38 to 39.
    EXPECT_TRUE(Active(restroom[37]));
    EXPECT_FALSE(Active(restroom[38]));
    EXPECT_TRUE(Active(restroom[39]));
}

TEST_F(NavigationViewGraph, RunMouse1FollowsTheWayBackFromTheDoorPassword) {
    Prepare("Pipe Room Door Password");
    // These two make the run due. Without them the same view goes straight to "Toilet Cubicle 1",
    // as its table row says.
    for (int i : {50, 52}) restroom[i]->SetActive(true);
    restroom[51]->setLocalPosition({-100, 0, 7});
    Back();
    EXPECT_EQ(gm->nowPosition, "Run Mouse");
    ExpectVec(camera->localPosition(), {1510, cam.y, cam.z}, "camera");  // the row's plain step ran
    ExpectVec(backGround->localPosition(), {-635, 240, bgPos.z}, "background");
    EXPECT_EQ(ShownArrows(), std::vector<bool>(6, false));
    StepSeconds(0.15);
    EXPECT_TRUE(Played("sfx/nav38"));
    EXPECT_FALSE(Active(restroom[52]));
    EXPECT_TRUE(Active(restroom[53]));
    EXPECT_FALSE(Active(restroom[51]));
    // The mouse, 51, stays hidden for 1.75 s after the swap of 52 for 53, then takes 1 s to run
    // from x -100 to 2400. Only after that do the view name and the bottom arrow arrive.
    StepSeconds(1.75);
    EXPECT_TRUE(Active(restroom[51]));
    StepSeconds(1);
    EXPECT_FLOAT_EQ(restroom[51]->localPosition().x, 2400);
    EXPECT_FALSE(Active(restroom[50]));
    EXPECT_EQ(gm->nowPosition, "Toilet Cubicle 1");
    EXPECT_EQ(ShownArrows(), (std::vector<bool>{false, true, false, false, false, false}));
}

// The door's wheels leave "Pipe Room Door Password" by themselves once solved, without the way
// back that runs the mouse: the run follows the opening then, if the mouse is still behind the
// toilet, and not a second time.
TEST_F(NavigationViewGraph, SolvingTheDoorWheelsRunsTheMouseThatHasNotRunYet) {
    // Prepare at the top of each pass undoes the first run's swaps, so the second pass really
    // starts with 50 and 52 off.
    for (bool due : {true, false}) {
        SCOPED_TRACE(due ? "the mouse still behind the toilet" : "the mouse ran already");
        Prepare("Pipe Room Door Password");
        restroom[50]->SetActive(due);
        restroom[52]->SetActive(due);
        ObjRef hand = Obj("PaleHand", {0, 0, 7});
        ObjRef doorShut = Obj("DoorShut", {0, 0, 7});
        ObjRef doorOpen = Obj("DoorOpen", {0, 0, 7}, false);
        ObjRef head = Obj("HeadGone", {0, 0, 7}, false);
        auto* wheel = Make<game::PipeRoomDoorPassword>("Wheel", {0, 0, 0});
        ObjRef zero = Obj("Zero", {}, true, wheel->object()), one = Obj("One", {}, false, wheel->object());
        wheel->nowPosition = "Pipe Room Door Password";
        // The wheel starts on zero and its answer is one, so a single click solves it.
        wheel->numbers = {zero, one};
        wheel->answers = {one};
        wheel->moveTime = 0.3f;
        wheel->doors = {doorShut, doorOpen};
        wheel->mouseHoleHand = hand;
        wheel->ifOffClear = head;
        // The component was only just added; a frame lets it start before it is clicked.
        StepFrames(1);

        Click(wheel->object());
        StepSeconds(0.3 + 0.15 + 0.05);  // the slide, the door's sound (no clip here), the fade in
        EXPECT_TRUE(Active(doorOpen));
        if (!due) {
            EXPECT_EQ(gm->nowPosition, "Toilet Cubicle 1");
            EXPECT_TRUE(Shown(arrows[1]));
            continue;
        }
        EXPECT_EQ(gm->nowPosition, "Run Mouse");
        EXPECT_EQ(ShownArrows(), std::vector<bool>(6, false));
        // The same stages as in the run from the way back (0.15 s to the swap, 1.75 s hidden, 1 s
        // running), plus 0.05 s to spare.
        StepSeconds(0.15 + 1.75 + 1 + 0.05);
        EXPECT_FALSE(Active(restroom[52]));
        EXPECT_TRUE(Active(restroom[53]));  // the hand in the mouse hole
        EXPECT_FALSE(Active(restroom[50]));
        EXPECT_EQ(gm->nowPosition, "Toilet Cubicle 1");
        EXPECT_TRUE(Shown(arrows[1]));
    }
}

TEST_F(NavigationViewGraph, RunMouse2ReplacesTheWayBackFromTheVent) {
    Prepare("Vent");
    restroom[40]->SetActive(true);
    restroom[41]->setLocalPosition({300, 10, 7});
    Back();
    EXPECT_EQ(gm->nowPosition, "Run Mouse");
    // The camera is already where the "Vent" row would put it; only the view name and the arrow
    // wait for the mouse to finish.
    ExpectVec(camera->localPosition(), {15360, 2160, cam.z}, "camera");
    EXPECT_EQ(ShownArrows(), std::vector<bool>(6, false));
    StepSeconds(0.8);
    ExpectVec(restroom[41]->localPosition(), {-1200, 10, 7}, "mouse");
    EXPECT_FALSE(Active(restroom[40]));
    EXPECT_TRUE(Active(restroom[42]));
    EXPECT_TRUE(Active(restroom[49]));
    EXPECT_EQ(gm->nowPosition, "Pipe Room");
    EXPECT_TRUE(Shown(arrows[1]));
}

TEST_F(NavigationViewGraph, RemoveTreeTurnsTheLeverAndSinksTheTreeBeforeTheWayBack) {
    Prepare("Toilet Cubicle 3 Tree");
    // Prepare leaves 43 active and 44 inactive, so switching off 43 is enough to clear the way for
    // the event.
    restroom[43]->SetActive(false);  // both blockers gone
    for (int i : {45, 46, 48}) restroom[i]->SetActive(true);
    // Uneven on purpose: both x and y must end at 0.35, which a scale that merely multiplied the
    // old one wouldn't give.
    restroom[45]->setLocalScale({1, 2, 1});
    Back();
    EXPECT_EQ(gm->nowPosition, "Toilet Cubicle 3 Tree");
    EXPECT_EQ(ShownArrows(), std::vector<bool>(6, false));
    // The picture changes to cubicle 3 at once while the view name stays behind, so the lever and
    // the tree are seen moving there.
    ExpectVec(backGround->localPosition(), {-1663.5f, 240, 0}, "background");
    ExpectVec(backGround->localScale(), {1.5f, 1.5f, 1}, "background scale");
    EXPECT_TRUE(restroom[32]->areaEnabled());

    // times from the step
    StepSeconds(0.4);  // RotateLever began at 0.15 s: the lever turns 11 degrees over 0.25 s
    EXPECT_TRUE(Played("sfx/nav36"));
    EXPECT_NEAR(restroom[46]->localEulerAngles().z, 11, 1e-3);
    // This is 1.1 s from the step, just short of 1.15 s (0.15 + 1) when the tree starts, so it
    // must still be at its starting place.
    StepSeconds(0.7);  // clip 36 lasts 2 s: the tree goes down only 1 s after the lever began
    ExpectVec(restroom[45]->localPosition(), RestroomStart(45), "tree before it sinks");
    StepSeconds(0.8);
    ExpectVec(restroom[45]->localPosition(), {28, -164, 7}, "tree");
    ExpectVec(restroom[45]->localScale(), {0.35f, 0.35f, 1}, "tree scale");
    EXPECT_FALSE(Active(restroom[48]));
    EXPECT_EQ(gm->nowPosition, "Toilet Cubicle 3 Tree");
    EXPECT_EQ(ShownArrows(), std::vector<bool>(6, false));
    StepSeconds(0.3);  // 2.15 s: the event ends
    EXPECT_EQ(gm->nowPosition, "Toilet Cubicle 3");
    EXPECT_TRUE(Active(restroom[47]));
    EXPECT_FALSE(Active(restroom[46]));
    EXPECT_EQ(ShownArrows(), (std::vector<bool>{false, true, false, false, false, false}));
}

TEST_F(NavigationViewGraph, EitherTreeBlockerSendsTheWayBackStraightToTheCubicle) {
    for (int blocker : {43, 44}) {
        SCOPED_TRACE(blocker);
        Prepare("Toilet Cubicle 3 Tree");
        // Leaves exactly one blocker active in each pass: for 43 the next line turns it back on,
        // and for 44 it stays off, so 44 has to block by itself.
        restroom[43]->SetActive(false);
        restroom[blocker]->SetActive(true);
        Back();
        EXPECT_EQ(gm->nowPosition, "Toilet Cubicle 3");
        EXPECT_TRUE(Shown(arrows[1]));
        StepSeconds(0.2);
    }
}

}  // namespace
}  // namespace gametest

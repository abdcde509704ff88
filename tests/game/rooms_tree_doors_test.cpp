// The tree's wound and the locked doors: knocks, handles and the tool box lock.
#include "rooms_fixture.h"

#include "game/rooms/CleaningToolBoxDoorLock.h"
#include "game/rooms/LockDoor.h"
#include "game/rooms/LockDoorAchievement.h"
#include "game/rooms/LockDoorHandle.h"
#include "game/rooms/TreeWound.h"
#include "game/rooms/TreeZoom.h"

namespace gametest {
namespace {

using engine::ObjRef;
using engine::Vec3;

// ---------------------------------------------------------------- the tree

TEST_F(RoomsFixture, RoomsTreeWoundIsCutOpenWithTheCutterKeptAndLeadsInsideTheTree) {
    // Takes the wound through its two states: closed, where the cutter is needed, and open, where
    // a click enters the tree. The starting background and camera are far from the values expected
    // at the end, so the test shows that the event sets them itself.
    std::vector<ObjRef> wounds = {Obj("WoundClosed"), Obj("WoundOpen", {}, false)};
    auto* wound = Make<game::TreeWound>("Wound", {3567 + 600, 300, 0});  // on the camera's screen
    wound->nowPosition = "Toilet Cubicle 3 Tree";
    wound->itemString = "Box Cutter";
    wound->wounds = wounds;
    auto* zoom = Make<game::TreeZoom>("TreeZoom", {3567 - 600, 300, 0});
    zoom->nowPosition = "Toilet Cubicle 3 Tree";
    backGround->setLocalPosition({-16635.5f, 1342, 1000});
    backGround->setLocalScale({6, 6, 1});
    camera->setLocalPosition({3567, 0, 0});
    gm->nowPosition = "Toilet Cubicle 3 Tree";
    StepFrames(1);

    // the close-up's own object does nothing
    Click(zoom->object());
    StepSeconds(0.5);
    EXPECT_FALSE(Active(fade));
    EXPECT_EQ(CameraPos(), Vec3(3567, 0, 0));
    // Position, camera and fade all stay as they were. That rules out both a jump and one still on
    // its way, since half a second has passed.
    EXPECT_EQ(gm->nowPosition, "Toilet Cubicle 3 Tree");

    // bare hands: only the text
    Click(wound->object());
    EXPECT_EQ(Line(text), TextOf(0, 15));
    EXPECT_TRUE(Active(wounds[0]));

    Select("Box Cutter");
    Click(wound->object());
    // The cutter stays in the inventory after its use, unlike the ring or the faucet handle in the
    // sink tests.
    EXPECT_TRUE(Has("Box Cutter"));
    EXPECT_TRUE(Active(wounds[1]));
    EXPECT_FALSE(Active(wounds[0]));
    EXPECT_EQ(Played(5), 1);
    // The area goes off for about a quarter of a second after the cut, so a double click cannot
    // open the wound and enter the tree in one go.
    EXPECT_FALSE(wound->object()->areaEnabled());
    StepSeconds(0.25 + kDt);
    EXPECT_TRUE(wound->object()->areaEnabled());

    // the open wound needs no item
    Click(slots.at(0));  // deselect
    // Without this check a cutter still selected would hide the point of the next click, which has
    // to work with nothing in hand.
    ASSERT_FALSE(gm->inventory.inventorySelectString);
    Click(wound->object());
    EXPECT_TRUE(Active(fade));
    StepSeconds(0.15 + kDt);
    // The view name, background and camera have all changed by the time the fade is halfway
    // through its 0.3 s; the second half uncovers the new view.
    EXPECT_EQ(gm->nowPosition, "Inside Tree1");
    EXPECT_EQ(backGround->localPosition(), Vec3(0, 0, 1000));
    EXPECT_EQ(backGround->localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(CameraPos(), Vec3(15360, -2160, 0));
    EXPECT_EQ(ArrowsShown(), kBottom);
    StepSeconds(0.15 + 2 * kDt);
    EXPECT_FALSE(Active(fade));
}

// ---------------------------------------------------------------- knocks

TEST_F(RoomsFixture, RoomsLockDoorIsBusyAfterAKnockAndOnlyOnThePanorama) {
    // LockDoor has no view field of its own, so it has nothing to compare with gm->nowPosition.
    // The fixture's starting view answers the knock, and any named view, here Mirror, must leave
    // it silent.
    auto* door = Make<game::LockDoor>("ServiceDoor", {600, 300, 0});
    door->textNumber = 10;
    door->sfxNumber = 16;
    door->waitTime = 1;
    StepFrames(1);
    Click(door->object());
    EXPECT_EQ(Line(text), TextOf(0, 10));
    EXPECT_EQ(Played(16), 1);
    Click(door->object());  // busy
    EXPECT_EQ(Played(16), 1);
    StepSeconds(1);
    Click(door->object());
    EXPECT_EQ(Played(16), 2);
    // Waits longer than the 1 s waitTime, so the silence that follows comes from the view and not
    // from the door still being busy.
    StepSeconds(1.1);
    gm->nowPosition = "Mirror";
    Click(door->object());
    EXPECT_EQ(Played(16), 2);
}

// One combination of the two achievement objects at the start. An object that is already inactive
// stands for a reaction that has been used, so its knock must sound like any other.
struct KnockCase {
    const char* name;
    bool clear1Active, clear2Active;
};
inline void PrintTo(const KnockCase& c, std::ostream* os) { *os << c.name; }  // a failure names its case

class RoomsKnocks : public RoomsFixture, public ::testing::WithParamInterface<KnockCase> {
protected:
    // GetParam is available in the constructor, so each case gets its objects in the right state
    // before the door event first runs. The times differ enough for the test to tell the tenth
    // knock's answer from the thirtieth's.
    RoomsKnocks() {
        clear1 = Obj("Achievement10", {}, GetParam().clear1Active);
        clear2 = Obj("Achievement30", {}, GetParam().clear2Active);
        door = Make<game::LockDoorAchievement>("Cubicle1Door", {600, 300, 0});
        door->waitTime = 0.5f;
        door->AchievementClear1Time1 = 0.5f;
        door->AchievementClear1Time2 = 0.5f;
        door->AchievementClear2Time1 = 0.25f;
        // Together with waitTime and AchievementClear2Time1 this gives 0.5 + 0.25 + 2.0 = 2.75 s,
        // the longest reaction. Raising any of the three means raising the wait in Knock too, or
        // the next knock would fall into the busy time and not be counted.
        door->AchievementClear2Time2 = 2.0f;
        door->achievementClear1 = clear1;
        door->achievementClear2 = clear2;
        door->doorScaleChangeX = 0.1f;
        door->doorScaleChangeY = 0.05f;
        StepFrames(1);
    }
    // Knocks once and waits until the door is no longer busy (the longest reaction is 2.75 s).
    void Knock() {
        Click(door->object());
        StepSeconds(2.8);
    }
    game::LockDoorAchievement* door = nullptr;
    ObjRef clear1, clear2;
};

// Counts its way to both special knocks with the same door. The knock sound and the count must
// reach 30 in every case, since an answered knock is still a knock; only the text, the extra
// sounds and the bulge depend on the objects.
TEST_P(RoomsKnocks, TheTenthAndThirtiethKnockAnswerOnceEachWhileTheirObjectsAreActive) {
    const KnockCase& c = GetParam();
    for (int i = 0; i < 9; ++i) Knock();
    EXPECT_EQ(Played(52), 9);
    // The nine plain knocks have left their text behind. Clearing it lets the next check tell a
    // knock that writes nothing from one that writes the "occupied" line.
    text->text->text.clear();

    // the tenth: knocked back after a pause, or a plain "occupied"
    Click(door->object());
    EXPECT_EQ(Line(text), c.clear1Active ? "" : TextOf(0, 13));
    // Holds in every case: an active object is switched off by its knock, and an inactive one
    // stays off. That is what limits the answer to once.
    EXPECT_FALSE(Active(clear1));
    // The knock back is due one second after the click. It must be absent two frames before that
    // and heard one frame after.
    StepSeconds(1.0 - 2 * kDt);
    EXPECT_EQ(Played(63), 0);
    StepSeconds(3 * kDt);
    EXPECT_EQ(Played(63), c.clear1Active ? 1 : 0);
    StepSeconds(2.0);

    // Nineteen more knocks, numbers 11 to 29, so the click that follows is exactly the thirtieth.
    for (int i = 11; i < 30; ++i) Knock();
    text->text->text.clear();

    // the thirtieth: three kicks that bulge the door and leave it at its own scale
    Click(door->object());
    EXPECT_EQ(Line(text), c.clear2Active ? "" : TextOf(0, 13));
    EXPECT_FALSE(Active(clear2));
    StepSeconds(0.75 + 0.1 + 2 * kDt);
    EXPECT_EQ(Played(53), c.clear2Active ? 1 : 0);
    // Shortly after the first kick the door is wider than its own scale of 1 if the object was
    // active, and unchanged otherwise.
    EXPECT_EQ(door->object()->localScale().x > 1.0f, c.clear2Active);
    StepSeconds(2.5);
    EXPECT_NEAR(door->object()->localScale().x, 1, 1e-4);
    EXPECT_NEAR(door->object()->localScale().y, 1, 1e-4);

    EXPECT_EQ(Played(52), 30);
    EXPECT_EQ(door->count(), 30);
}

// The third case shows that the two answers are independent: a tenth knock already used must not
// hold back the thirtieth.
INSTANTIATE_TEST_SUITE_P(Rooms, RoomsKnocks,
                         ::testing::Values(KnockCase{"BothToCome", true, true}, KnockCase{"BothDone", false, false},
                                           KnockCase{"OnlyThirtieth", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three clicks without any time between them: the first starts the 1 s wait and the other two must
// leave the count alone. Were they counted, fast clicking would bring the tenth and thirtieth
// knock closer.
TEST_F(RoomsFixture, RoomsLockDoorAchievementIgnoresAndDoesNotCountKnocksWhileBusy) {
    auto* door = Make<game::LockDoorAchievement>("Cubicle1Door", {600, 300, 0});
    door->waitTime = 1;
    StepFrames(1);
    Click(door->object());
    Click(door->object());
    Click(door->object());
    EXPECT_EQ(door->count(), 1);
    EXPECT_EQ(Played(52), 1);
}

// ---------------------------------------------------------------- handles

TEST_F(RoomsFixture, RoomsLockDoorHandleConfiguredSilentRattlesWithoutTextOrSound) {
    ObjRef knob = Obj("Knob");
    auto* handle = Make<game::LockDoorHandle>("Handle", {600, 300, 0});
    handle->nowPosition = "Toilet Cubicle Door Lock";
    handle->doorknob = knob;
    gm->nowPosition = "Toilet Cubicle Door Lock";
    StepFrames(1);
    // Taken before the click, so that sounds made earlier by the fixture do not matter; the handle
    // must add none, as neither a sound nor a text number is set.
    const int sounds = PlayedAny();
    Click(handle->object());
    EXPECT_FALSE(handle->object()->areaEnabled());
    StepSeconds(0.3 - kDt);
    // Euler angles are read back here in the range from 0 to 360, so 320 is a turn of -40 degrees.
    EXPECT_NEAR(knob->localEulerAngles().z, 320, 1e-3);
    StepSeconds(0.3 + 2 * kDt);
    const float z = knob->localEulerAngles().z;
    // Back at rest, the angle may be read as just above 0 or just below 360. Taking the smaller of
    // z and 360 - z covers both: 359.9999 gives 0.0001.
    EXPECT_NEAR(std::min(z, 360 - z), 0, 1e-3);
    EXPECT_TRUE(handle->object()->areaEnabled());
    EXPECT_EQ(PlayedAny(), sounds);
    EXPECT_EQ(Line(text), "");
}

TEST_F(RoomsFixture, RoomsLockDoorHandleStaysStillWithItsItemAndAnEmptyViewIsThePanorama) {
    ObjRef knob = Obj("Knob");
    auto* handle = Make<game::LockDoorHandle>("Handle", {600, 300, 0});
    // This sets a string rather than leaving the field at std::nullopt. The handle must still
    // answer when gm->nowPosition is std::nullopt, as the last click of this test shows.
    handle->nowPosition = std::string();
    handle->itemString = "Tool Box Key";
    handle->doorknob = knob;
    handle->sfxNumber = 15;
    handle->textNumber = 9;
    StepFrames(1);

    gm->nowPosition = "Cleaning Tool Box Door Lock";
    Click(handle->object());
    EXPECT_EQ(Played(15), 0);

    gm->nowPosition = std::nullopt;
    Select("Tool Box Key");
    Click(handle->object());
    EXPECT_EQ(Played(15), 0);
    // The area is switched off during a rattle, so finding it enabled right after the click shows
    // that no rattle has begun.
    EXPECT_TRUE(handle->object()->areaEnabled());

    Click(slots.at(0));  // deselect
    Click(handle->object());
    EXPECT_EQ(Played(15), 1);
    EXPECT_EQ(Line(text), TextOf(0, 9));
}

// ---------------------------------------------------------------- the tool box lock

class RoomsToolBox : public RoomsFixture {
protected:
    // Sets up a closed tool box: lid, front and back in textImage, in that order, and two looks
    // each for the padlock and the supplies. The front and back parts get different sprite orders,
    // so that their exchange during the swing can be seen.
    RoomsToolBox() {
        lid = Obj("Lid");
        front = Obj("Front");
        back = Obj("Back");
        front->sprite->order = 1;
        back->sprite->order = 0;
        locks = Objs("Padlock", 2);
        supplies = Objs("Supplies", 2);
        lock = Make<game::CleaningToolBoxDoorLock>("Lock", {600, 300, 0});
        lock->itemString = "Tool Box Key";
        lock->textNumber = 8;
        lock->textImage = {lid, front, back};
        lock->locks = locks;
        lock->cleaningSupplies = supplies;
        lock->rotateTime = 0.5f;
        lock->delayTime1 = 0.2f;
        StepFrames(1);
    }
    game::CleaningToolBoxDoorLock* lock = nullptr;
    ObjRef lid, front, back;
    std::vector<ObjRef> locks, supplies;
};

// Clicks the same lock in three views. Mirror is ignored, the cubicle's lock shows the text and
// leaves the key, and the tool box view uses the key and plays the opening through to the return.
TEST_F(RoomsToolBox, TheKeyDoesNotOpenCubicle1sLockButOpensTheToolBoxAndReturnsToThePanorama) {
    Select("Tool Box Key");
    gm->nowPosition = "Mirror";
    Click(lock->object());
    EXPECT_EQ(Line(text), "");

    gm->nowPosition = "Toilet Cubicle Door Lock";
    Click(lock->object());
    EXPECT_EQ(Line(text), TextOf(0, 8));
    EXPECT_TRUE(Has("Tool Box Key"));
    EXPECT_TRUE(Active(locks[0]));

    gm->nowPosition = "Cleaning Tool Box Door Lock";
    Click(lock->object());
    EXPECT_FALSE(Has("Tool Box Key"));
    EXPECT_TRUE(Active(locks[1]));
    EXPECT_FALSE(Active(locks[0]));
    EXPECT_TRUE(Active(supplies[1]));
    EXPECT_FALSE(Active(supplies[0]));
    EXPECT_EQ(Played(4), 1);
    EXPECT_EQ(ArrowsShown(), kNone);
    EXPECT_FALSE(lock->object()->areaEnabled());

    // the lid swings; halfway its parts change places
    StepSeconds(0.25 - 2 * kDt);
    // The exchange is due at 0.25 s, half of rotateTime: the old order must still hold two frames
    // before that, and the new one one frame after.
    EXPECT_EQ(front->sprite->order, 1);
    StepSeconds(3 * kDt);
    EXPECT_EQ(front->sprite->order, 0);
    EXPECT_EQ(back->sprite->order, 1);
    StepSeconds(0.25);
    EXPECT_NEAR(lid->localEulerAngles().z, 110, 1e-3);
    EXPECT_FALSE(Active(fade));
    // Covers delayTime1, the pause between the end of the swing and the start of the fade.
    StepSeconds(0.2);
    EXPECT_TRUE(Active(fade));

    StepSeconds(0.15 + kDt);
    EXPECT_EQ(backGround->localPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(scrollShadow->localPosition(), Vec3(3738, 0, 0));
    // The camera and the scroll shadow are both put at x 3738 and have to agree.
    EXPECT_EQ(CameraPos(), Vec3(3738, 0, 0));
    EXPECT_EQ(ArrowsShown(), "000011");
    EXPECT_TRUE(lock->object()->areaEnabled());
    // The picture is already back at the panorama, but the view name still belongs to the tool box
    // and is cleared only later. Code that depends on gm->nowPosition therefore sees the old view
    // until the return has finished.
    EXPECT_EQ(gm->nowPosition, "Cleaning Tool Box Door Lock");
    StepSeconds(0.5);
    EXPECT_EQ(gm->nowPosition, std::nullopt);
}

// The view is right and the item wrong: the lock stays shut, the item stays in the inventory, and
// the player gets the same text as at the cubicle's lock.
TEST_F(RoomsToolBox, AnyOtherItemInTheToolBoxViewOnlyShowsTheText) {
    Select("Box Cutter");
    gm->nowPosition = "Cleaning Tool Box Door Lock";
    Click(lock->object());
    EXPECT_EQ(Line(text), TextOf(0, 8));
    EXPECT_TRUE(Active(locks[0]));
    EXPECT_TRUE(Has("Box Cutter"));
}

}  // namespace
}  // namespace gametest

// The toilet cubicles' events: the hand under cubicle 1's door, the cubicle doors, the arm and
// the tree, the sinking head, the sheep in the waste basket and the two-headed flytrap.
#include "rooms_fixture.h"

#include "game/rooms/SheepMouseCameraMove.h"
#include "game/rooms/ToiletArm.h"
#include "game/rooms/ToiletCubicleHand.h"
#include "game/rooms/ToiletCubicleHandComeOut.h"
#include "game/rooms/ToiletDoorOpen.h"
#include "game/rooms/ToiletHeadDown.h"
#include "game/rooms/VenusFlytrap1.h"
#include "game/rooms/VenusFlytrap2.h"
#include "game/rooms/WasteBasketSheepUp.h"

namespace gametest {
namespace {

using engine::ObjRef;
using engine::Vec3;

// ---------------------------------------------------------------- the hand under the door

class RoomsCubicleHand : public RoomsFixture {
protected:
    // The fields are filled in before the one frame stepped at the end, so both scripts start with
    // their references in place and with the game already in the view they answer in.
    RoomsCubicleHand() {
        gap = Obj("DoorGap", {-600, 300, 0}, true, {}, true);
        closedDoor = Obj("DoorClosed");
        openDoor = Obj("DoorOpen", {}, false);
        shadow = Obj("ToiletShadow");
        paper = Obj("ToiletPaper", {-600, -300, 0}, false);

        comeOut = Make<game::ToiletCubicleHandComeOut>("HandTrigger", {600, 300, 0});
        hand = Make<game::ToiletCubicleHand>("Hand", {1100, -400, 0});
        comeOut->nowPosition = kView;
        comeOut->hand = hand->object();
        comeOut->targetX = 1100;
        comeOut->targetY = -200;
        comeOut->moveTime = 0.25f;
        hand->nowPosition = kView;
        hand->itemString = "Toilet Paper";
        hand->toiletPaper = paper;
        hand->delayTime1 = 0.2f;
        hand->delayTime2 = 0.3f;
        // The order counts: after the event the first object is hidden, the second is shown, and
        // the third, the gap, no longer takes clicks.
        hand->doors = {closedDoor, openDoor, gap};
        hand->toiletShadow = shadow;
        gm->nowPosition = kView;
        StepFrames(1);
    }
    static constexpr const char* kView = "Toilet Cubicle Hand";
    game::ToiletCubicleHandComeOut* comeOut = nullptr;
    game::ToiletCubicleHand* hand = nullptr;
    ObjRef gap, closedDoor, openDoor, shadow, paper;
};

// Follows one run from the trigger to the new view. Counted from the click with the paper, the
// hand's next move waits for delayTime1 (0.2 s), the cover appears at 0.2 + 0.3 = 0.5 s, the scene
// is swapped 0.15 s later in the dark, and the view's name is cleared by the time the cover is
// gone.
TEST_F(RoomsCubicleHand, TheHandComesOutTakesThePaperAndTheDoorOpensOntoThePanorama) {
    // the gap's close-up: the background zoomed on it
    backGround->setLocalPosition({-4210, 2000, backGround->localPosition().z});
    // These values differ from the plain panorama's 0, 0 and 1, so the later checks can tell a
    // background that was reset from one that was left alone.
    backGround->setLocalScale({4, 4, 1});
    // the hand slides out; neither it nor its trigger takes clicks meanwhile
    Click(comeOut->object());
    EXPECT_FALSE(hand->object()->areaEnabled());
    EXPECT_FALSE(comeOut->object()->areaEnabled());
    StepSeconds(0.25 + 2 * kDt);
    EXPECT_EQ(hand->object()->localPosition(), Vec3(1100, -200, 0));
    EXPECT_TRUE(hand->object()->areaEnabled());
    EXPECT_TRUE(comeOut->object()->areaEnabled());

    // without the paper the hand only waits
    Click(hand->object());
    EXPECT_FALSE(Active(paper));

    Select("Toilet Paper");
    const int fives = Played(5);
    Click(hand->object());
    EXPECT_FALSE(Has("Toilet Paper"));
    EXPECT_EQ(Played(5), fives + 1);
    EXPECT_TRUE(Active(paper));
    EXPECT_FALSE(gap->areaEnabled());
    EXPECT_EQ(ArrowsShown(), kNone);

    // From here delayTime1 is over and the hand moves again. Its goal, (166.3, -512.1), comes from
    // none of the fields set above, so a change of that place in the script has to be repeated in
    // this test.
    StepSeconds(0.2 + 2 * kDt);
    EXPECT_EQ(paper->sprite->order, 1);
    StepSeconds(0.1);
    EXPECT_NEAR(hand->object()->localPosition().x, 166.3f, 1e-3);
    EXPECT_NEAR(hand->object()->localPosition().y, -512.1f, 1e-3);
    EXPECT_FALSE(Active(fade));

    // Just the rest of delayTime2, as 0.1 s of it has already passed: 0.2 + 0.1 + 0.2 = 0.5 s
    // since the click. The cover is there but sound 4 has not played, which shows that the swap
    // waits until the picture is dark.
    StepSeconds(0.3 - 0.1);
    EXPECT_TRUE(Active(fade));  // the cover fades in
    EXPECT_EQ(Played(4), 0);
    StepSeconds(0.15 + kDt);
    EXPECT_EQ(Played(4), 1);
    EXPECT_EQ(ArrowsShown(), "000011");
    EXPECT_FALSE(Active(closedDoor));
    EXPECT_TRUE(Active(openDoor));
    EXPECT_FALSE(Active(shadow));
    EXPECT_EQ(CameraPos().x, 1510);
    EXPECT_EQ(scrollShadow->localPosition(), Vec3(1510, 0, 0));
    EXPECT_EQ(backGround->localPosition().x, 0);  // the plain panorama again
    EXPECT_EQ(backGround->localPosition().y, 0);
    EXPECT_EQ(backGround->localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(gm->nowPosition, kView);  // the view changes only after the fade

    StepSeconds(0.5);
    EXPECT_EQ(gm->nowPosition, std::nullopt);
    EXPECT_FALSE(Active(fade));
}

// ---------------------------------------------------------------- cubicle doors

struct DoorCase {
    std::optional<std::string> view;
    bool opens;
};
// GoogleTest finds this overload through the type of its argument, so it has to stay in DoorCase's
// namespace. A missing view is printed without quotes, which keeps it apart from a view named
// "null".
inline void PrintTo(const DoorCase& c, std::ostream* os) {  // a failure names its case
    *os << "view " << (c.view ? "\"" + *c.view + "\"" : std::string("null")) << (c.opens ? ", opens" : ", stays shut");
}

// RoomsFixture already brings GoogleTest's Test base, so just the parameter interface is added;
// deriving from TestWithParam as well would bring in a second Test.
class RoomsToiletDoor : public RoomsFixture, public ::testing::WithParamInterface<DoorCase> {};

// The open door starts hidden and the closed one shown, so a refused click must leave both as they
// were, while an accepted one must swap both and play sound 13 once.
TEST_P(RoomsToiletDoor, OpensOnlyOnThePanorama) {
    ObjRef open = Obj("Open", {}, false), closed = Obj("Closed");
    auto* door = Make<game::ToiletDoorOpen>("Door", {600, 300, 0});
    door->onDoor = open;
    door->offDoor = closed;
    StepFrames(1);
    gm->nowPosition = GetParam().view;
    Click(door->object());
    EXPECT_EQ(Active(open), GetParam().opens);
    EXPECT_EQ(Active(closed), !GetParam().opens);
    EXPECT_EQ(Played(13), GetParam().opens ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomsToiletDoor,
                         ::testing::Values(DoorCase{std::nullopt, true}, DoorCase{"Toilet Cubicle 2", false},
                                           DoorCase{std::string(), false}));

// ---------------------------------------------------------------- the arm and the tree

class RoomsToiletArm : public RoomsFixture {
protected:
    RoomsToiletArm() {
        open = Obj("ArmOpen");
        holding = Obj("ArmHolding", {0, 0, 0}, false);
        tree = Obj("Tree", {}, false);
        arm = Make<game::ToiletArm>("Arm", {600, 300, 0});
        arm->nowPosition = "Toilet Cubicle 3 Arm";
        arm->itemString = "Cheese";
        arm->arms = {open, holding};
        arm->delayTime1 = 0.2f;
        arm->moveY = -300;
        arm->moveTime = 0.5f;
        arm->delayTime2 = 0.3f;
        arm->tree = tree;
        gm->nowPosition = "Toilet Cubicle 3 Arm";
        StepFrames(1);
    }
    game::ToiletArm* arm = nullptr;
    ObjRef open, holding, tree;
};

// Counted from the click, the arm is down at 0.2 + 0.5 = 0.7 s, the cover appears at 1.0 s, the
// tree and its sound come at 1.0 + 3.5 = 4.5 s, and the cover starts to open at 4.5 + 2 + 1.15 =
// 7.65 s. The last two moments are checked from both sides, a frame or two before and after.
TEST_F(RoomsToiletArm, TheTreeGrowsInTheDarkForTheWholeOfItsSoundBeforeTheFadeBack) {
    Select("Cheese");
    Click(arm->object());
    EXPECT_FALSE(Has("Cheese"));
    EXPECT_TRUE(Active(holding));
    EXPECT_FALSE(Active(open));
    EXPECT_EQ(ArrowsShown(), kNone);

    // the hand sinks with the cheese
    StepSeconds(0.2 + 0.5 + kDt);
    EXPECT_EQ(holding->localPosition().y, -300);
    EXPECT_FALSE(Active(fade));
    StepSeconds(0.3);
    EXPECT_TRUE(Active(fade));

    // dark for 3.5 seconds, then the tree and its sound
    StepSeconds(3.5 - 2 * kDt);
    EXPECT_EQ(Played(73), 0);
    StepSeconds(3 * kDt);
    EXPECT_EQ(Played(73), 1);
    EXPECT_TRUE(Active(tree));
    EXPECT_EQ(gm->nowPosition, "Toilet Cubicle 3");
    EXPECT_EQ(backGround->localPosition(), Vec3(-1663.5f, 240, 0));
    EXPECT_EQ(backGround->localScale(), Vec3(1.5f, 1.5f, 1));
    EXPECT_EQ(ArrowsShown(), kBottom);

    // the cover stays closed for the clip (2 s) and 1.15 s more
    StepSeconds(ClipLength(73) + 1.15 - 3 * kDt);
    EXPECT_GE(FadeAlpha(), 1.0f);
    StepSeconds(3 * kDt);
    EXPECT_LT(FadeAlpha(), 1.0f);

    StepSeconds(3.75);
    EXPECT_FALSE(Active(fade));
    EXPECT_FALSE(Active(arm->object()));
}

// ---------------------------------------------------------------- the head that sinks

TEST_F(RoomsFixture, RoomsToiletHeadDownSinksWhenShownAndSwapsTheLevers) {
    ObjRef headParent = Obj("HeadParent");
    ObjRef oldLever = Obj("LeverNow"), newLever = Obj("LeverNext", {}, false);
    auto* head = Make<game::ToiletHeadDown>("Head", {0, 100, 0}, false);
    head->delayTime = 0.5f;
    // A distance, not a goal: the head starts at 100 and ends at 100 - 400 = -300.
    head->moveY = -400;
    head->moveTime = 0.25f;
    head->headParent = headParent;
    head->levers = {oldLever, newLever};
    StepFrames(1);  // starts

    StepSeconds(0.5 - 2 * kDt);
    EXPECT_EQ(head->object()->localPosition().y, 100);
    StepSeconds(0.25 + 3 * kDt);
    EXPECT_EQ(head->object()->localPosition().y, -300);
    EXPECT_TRUE(Active(newLever));
    EXPECT_FALSE(Active(oldLever));
    EXPECT_FALSE(Active(headParent));
}

// ---------------------------------------------------------------- the sheep and its mouth

class RoomsSheep : public RoomsFixture {
protected:
    RoomsSheep() {
        // The sheep hangs under the background, so the zoom on the basket leaves its local height
        // of 50 alone and the test can compare with that number throughout.
        sheep = Obj("Sheep", {0, 50, 0}, false, backGround);
        paper = Obj("Paper", {-600, -300, 0}, true, {}, true);
        zoomBefore = Obj("ZoomBefore");
        zoomAfter = Obj("ZoomAfter", {}, false);
        basket = Make<game::WasteBasketSheepUp>("Basket", {600, 300, 0});
        basket->nowPosition = kBasket;
        basket->sheep = sheep;
        basket->paper = paper;
        basket->zooms = {zoomBefore, zoomAfter};
        basket->delayTime1 = 0.2f;
        basket->cameraMoveTime = 0.5f;
        basket->delayTime2 = 0.25f;
        basket->moveY = 120;
        basket->moveTime = 0.4f;

        mouth = Make<game::SheepMouseCameraMove>("SheepMouth", {-600, 300, 0});
        mouth->nowPosition = kBasket;
        mouth->changePosition = "Sheep's Mouth";
        mouth->targetX = 7680;
        mouth->targetY = 0;

        // Starting in a close-up with a depth of 1000 lets the test see both that x, y and scale
        // are reset on the way into the mouth and that z is kept.
        backGround->setLocalPosition({-800, 924, 1000});
        backGround->setLocalScale({2.2f, 2.2f, 1});
        gm->nowPosition = kBasket;
        StepFrames(1);
    }
    static constexpr const char* kBasket = "Toilet Cubicle 1 Waste Basket";
    game::WasteBasketSheepUp* basket = nullptr;
    game::SheepMouseCameraMove* mouth = nullptr;
    ObjRef sheep, paper, zoomBefore, zoomAfter;
};

// Counted from the click, the view has closed in at 0.2 + 0.5 = 0.7 s, the sheep appears at 0.95 s
// and is up at 1.35 s. The mouth is tried in the same run because it answers in the same view,
// whose name the zoom must not change.
TEST_F(RoomsSheep, TheSheepRisesOnceAndItsMouthIsAScreenOfItsOwn) {
    Click(basket->object());
    EXPECT_FALSE(basket->object()->areaEnabled());
    EXPECT_EQ(ArrowsShown(), kNone);

    // the view closes in on the basket and keeps its name
    StepSeconds(0.2 + 0.5 + 2 * kDt);
    EXPECT_NEAR(backGround->localPosition().x, -1323, 1e-2);
    EXPECT_NEAR(backGround->localPosition().y, 1313, 1e-2);
    EXPECT_NEAR(backGround->localScale().x, 2.8f, 1e-5);
    EXPECT_EQ(gm->nowPosition, kBasket);
    EXPECT_FALSE(Active(sheep));

    // the sheep comes up from below its place
    StepSeconds(0.25);
    EXPECT_TRUE(Active(sheep));
    EXPECT_LT(sheep->localPosition().y, 50);
    EXPECT_FALSE(paper->areaEnabled());
    EXPECT_TRUE(Active(zoomAfter));
    EXPECT_FALSE(Active(zoomBefore));
    StepSeconds(0.4 + kDt);
    EXPECT_EQ(sheep->localPosition().y, 50);
    EXPECT_TRUE(basket->object()->areaEnabled());
    EXPECT_TRUE(paper->areaEnabled());
    EXPECT_EQ(ArrowsShown(), kBottom);

    // once up, the basket does not answer again
    Click(basket->object());
    // A new run would shut the area at once, as the first click did, so an open area means the
    // click was ignored. The 1.5 s that follow outlast a whole run of 1.35 s, so a second rise
    // added to the first would show in the height.
    EXPECT_TRUE(basket->object()->areaEnabled());
    StepSeconds(1.5);
    EXPECT_EQ(sheep->localPosition().y, 50);

    // into the sheep's mouth: background reset, camera on its screen, message line emptied
    gm->TextPrint("baa", 10);
    Click(mouth->object());
    StepSeconds(0.15 + kDt);
    EXPECT_EQ(gm->nowPosition, "Sheep's Mouth");
    EXPECT_EQ(backGround->localPosition(), Vec3(0, 0, 1000));
    EXPECT_EQ(backGround->localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(CameraPos(), Vec3(7680, 0, 0));
    // The message was printed with a time of 10 and little more than 0.15 s has passed, so it is
    // the change of view that empties the line and not the message running out.
    EXPECT_EQ(Line(text), "");
    EXPECT_EQ(ArrowsShown(), kBottom);  // left as it was
    StepSeconds(0.15 + 2 * kDt);
    EXPECT_FALSE(Active(fade));
}

// ---------------------------------------------------------------- the flytrap

class RoomsFlytrap : public RoomsFixture {
protected:
    // In both lists index 0 is the closed head and index 1 the open one. The plant starts with the
    // left head open and the right one closed, so the beetle is the first thing it can take.
    RoomsFlytrap() {
        leftHeads = {Obj("LeftClosed", {}, false), Obj("LeftOpen")};
        rightHeads = {Obj("RightClosed"), Obj("RightOpen", {}, false)};
        beetle = Obj("Beetle", {}, false);
        fly = Obj("Fly", {}, false);
        handle = Obj("FaucetHandle", {}, false);
        eyeball = Obj("Eyeball", {}, false);
        left = Make<game::VenusFlytrap1>("LeftHead", {-600, 300, 0});
        right = Make<game::VenusFlytrap2>("RightHead", {600, 300, 0});
        // The shared fields belong to the base type and are set through it; the casts are needed
        // because two different pointer types give the braced list no common type. Both scripts
        // get both lists, since feeding one head closes it and opens the other.
        for (game::VenusFlytrap* t : {static_cast<game::VenusFlytrap*>(left), static_cast<game::VenusFlytrap*>(right)}) {
            t->nowPosition = kView;
            t->leftHeads = leftHeads;
            t->rightHeads = rightHeads;
            t->delayTime1 = 0.3f;
            t->delayTime2 = 0.2f;
        }
        left->itemString = "Beetle";
        left->fed = beetle;
        left->shownAtEnd = handle;
        right->itemString = "Fly";
        right->fed = fly;
        right->shownAtEnd = eyeball;
        gm->nowPosition = kView;
        StepFrames(1);
    }
    static constexpr const char* kView = "Venus Flytrap";
    game::VenusFlytrap1* left = nullptr;
    game::VenusFlytrap2* right = nullptr;
    std::vector<ObjRef> leftHeads, rightHeads;
    ObjRef beetle, fly, handle, eyeball;
};

// The two delays are checked apart: after 0.3 s the fed head is shut and the beetle gone while the
// right head is still closed, and after 0.2 s more the right head opens and the handle appears.
TEST_F(RoomsFlytrap, FeedingTheOpenLeftHeadOpensTheRightAndFeedingThatOpensTheLeft) {
    Select("Beetle");
    Click(left->object());
    EXPECT_FALSE(Has("Beetle"));
    EXPECT_EQ(Played(5), 1);
    EXPECT_TRUE(Active(beetle));
    EXPECT_EQ(ArrowsShown(), kNone);

    StepSeconds(0.3 + kDt);
    EXPECT_TRUE(Active(leftHeads[0]));
    EXPECT_FALSE(Active(leftHeads[1]));
    EXPECT_FALSE(Active(beetle));
    EXPECT_FALSE(Active(rightHeads[1]));

    StepSeconds(0.2 + kDt);
    EXPECT_TRUE(Active(rightHeads[1]));
    EXPECT_FALSE(Active(rightHeads[0]));
    EXPECT_TRUE(Active(handle));
    EXPECT_FALSE(Active(eyeball));
    EXPECT_EQ(ArrowsShown(), kBottom);

    Select("Fly");
    Click(right->object());
    EXPECT_FALSE(Has("Fly"));
    EXPECT_TRUE(Active(fly));
    StepSeconds(0.5 + 2 * kDt);
    EXPECT_TRUE(Active(rightHeads[0]));
    EXPECT_FALSE(Active(rightHeads[1]));
    EXPECT_TRUE(Active(leftHeads[1]));
    EXPECT_FALSE(Active(leftHeads[0]));
    EXPECT_TRUE(Active(eyeball));
}

// The right item is refused while the other head is open; so is the wrong item.
struct FlytrapCase {
    // Also becomes part of the test's name, so it has to be unique among the cases and made of
    // letters, digits and underscores.
    const char* name;
    bool clickRight;  // VenusFlytrap2 (else VenusFlytrap1)
    const char* item;
    bool leftOpen;    // else the right head is open
    bool feeds;
};
inline void PrintTo(const FlytrapCase& c, std::ostream* os) { *os << c.name; }  // a failure names its case

class RoomsFlytrapRefusal : public RoomsFlytrap, public ::testing::WithParamInterface<FlytrapCase> {};

TEST_P(RoomsFlytrapRefusal, AnswersOnlyWithItsItemInItsOpenHead) {
    const FlytrapCase& c = GetParam();
    leftHeads[0]->SetActive(!c.leftOpen);
    leftHeads[1]->SetActive(c.leftOpen);
    rightHeads[0]->SetActive(c.leftOpen);
    rightHeads[1]->SetActive(!c.leftOpen);
    Select(c.item);
    Click(c.clickRight ? right->object() : left->object());
    // Twice the 0.3 + 0.2 = 0.5 s that a feeding takes here: an accepted item has gone through its
    // whole event, and a refused one has had time to cause a change if it was going to.
    StepSeconds(1);
    EXPECT_EQ(Has(c.item), !c.feeds);
    EXPECT_EQ(Played(5), c.feeds ? 1 : 0);
    // Feeding turns the left head over and a refusal leaves it. LeftFedBeetle: open before, so
    // false == true gives closed. RightFedFly: closed before, so true == true gives open.
    // LeftShutBeetle: true == false, so it stays closed.
    EXPECT_EQ(Active(leftHeads[1]), !c.leftOpen == c.feeds);
    EXPECT_EQ(Active(handle) || Active(eyeball), c.feeds);
}

// In the two refusals named Shut the item is right and the head is closed; in LeftOpenWrongItem
// the head is open, so the item alone is the reason. The two fed cases show that both heads can
// accept.
INSTANTIATE_TEST_SUITE_P(Rooms, RoomsFlytrapRefusal,
                         ::testing::Values(FlytrapCase{"LeftFedBeetle", false, "Beetle", true, true},
                                           FlytrapCase{"LeftShutBeetle", false, "Beetle", false, false},
                                           FlytrapCase{"RightShutFly", true, "Fly", true, false},
                                           FlytrapCase{"RightFedFly", true, "Fly", false, true},
                                           FlytrapCase{"LeftOpenWrongItem", false, "Fly", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gametest

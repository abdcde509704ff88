// The portrait (cigar and eyebrows), the floor under it, the skull, the uvula and the mouse hole.
#include "rooms_fixture.h"

#include "game/rooms/FloorEyebrowCameraMove.h"
#include "game/rooms/MonaLisaCigar.h"
#include "game/rooms/MonaLisaEyebrow.h"
#include "game/rooms/MouseHole.h"
#include "game/rooms/MouseHoleHand.h"
#include "game/rooms/SkullEye.h"
#include "game/rooms/SkullRightEyeball.h"
#include "game/rooms/Uvula.h"

namespace gametest {
namespace {

using engine::ObjRef;
using engine::Vec3;

// ---------------------------------------------------------------- the eyebrows

class RoomsEyebrows : public RoomsFixture {
protected:
    RoomsEyebrows() {
        floor = {Obj("FloorOne", {}, false), Obj("FloorTwo", {}, false)};
        monaLisas = Objs("MonaLisa", 2);
        hand = Obj("Hand", {0, 300, 0}, false);
        ring = Obj("Ring", {}, true, {}, true);
        scriptParent = Obj("EyebrowScripts");
        // Both buttons have to exist before the second loop runs, because each is given the
        // other's object as anotherButton.
        for (int i = 0; i < 2; ++i) {
            brows.push_back(Obj("Eyebrow" + std::to_string(i), {0, 500, 0}));
            buttons.push_back(Make<game::MonaLisaEyebrow>("EyebrowButton" + std::to_string(i), {i == 0 ? -600.0f : 600.0f, 300, 0}));
        }
        for (int i = 0; i < 2; ++i) {
            auto* b = buttons[i];
            b->nowPosition = "Mona Lisa";
            b->itemString = "Tweezers";
            b->anotherButton = buttons[1 - i]->object();
            // The eyebrow is the button's own, while the floor, the pictures, the hand, the ring
            // and scriptParent are shared. The shared floor is how a button can tell whether the
            // other eyebrow is already down.
            b->eyebrows = brows[i];
            b->floorEyebrows = floor;
            b->monaLisas = monaLisas;
            // A distance: an eyebrow at 500 falls to 500 - 400 = 100. The fall takes 0.3 s, less
            // than either clear time, so it is over before the event goes on.
            b->dropEyebrowY = -400;
            b->dropEyebrowRotateZ = 90;
            b->dropEyebrowTime = 0.3f;
            b->clearTime1 = 0.4f;
            b->clearTime2 = 0.5f;
            b->hand = hand;
            b->ring = ring;
            b->handMoveY = -200;
            b->handMoveTime = 0.25f;
            b->scriptParent = scriptParent;
        }
        floorMove = Make<game::FloorEyebrowCameraMove>("Floor", {-600, -300, 0});
        floorMove->nowPosition = std::string();  // the panorama
        floorMove->changePosition = "Floor Eyebrow";
        // The same two objects that the buttons switch on, so the floor's view can tell when both
        // eyebrows are lying there.
        floorMove->eyebrows = floor;
        gm->nowPosition = "Mona Lisa";
        StepFrames(1);
    }
    std::vector<game::MonaLisaEyebrow*> buttons;
    std::vector<ObjRef> brows, floor, monaLisas;
    ObjRef hand, ring, scriptParent;
    game::FloorEyebrowCameraMove* floorMove = nullptr;
};

// Starting with the second button shows that neither button is tied to a place in the order: if it
// were, floor[1] would appear here in place of floor[0]. The floor's own view is tried with one
// eyebrow down, where it must refuse, and again with both.
TEST_F(RoomsEyebrows, TheFloorDecidesWhichEyebrowIsFirstAndBothDownBringTheHandAndTheFloorView) {
    Select("Tweezers");
    // the right eyebrow first: it takes the first eyebrow's path
    Click(buttons[1]->object());
    EXPECT_TRUE(Has("Tweezers"));  // kept
    EXPECT_TRUE(Active(monaLisas[1]));
    EXPECT_FALSE(Active(monaLisas[0]));
    // Both buttons are shut and not just the clicked one: the path a button takes depends on the
    // floor, which has to be settled before the next eyebrow can be plucked.
    EXPECT_FALSE(buttons[0]->object()->areaEnabled());
    EXPECT_FALSE(buttons[1]->object()->areaEnabled());
    EXPECT_EQ(ArrowsShown(), kNone);
    StepSeconds(0.4 + kDt);
    EXPECT_EQ(brows[1]->localPosition().y, 100);
    EXPECT_FALSE(Active(brows[1]));
    EXPECT_TRUE(Active(floor[0]));
    EXPECT_FALSE(Active(floor[1]));
    EXPECT_FALSE(Active(hand));
    EXPECT_TRUE(buttons[0]->object()->areaEnabled());
    EXPECT_EQ(ArrowsShown(), kBottom);

    // the floor view does not answer with one eyebrow down
    gm->nowPosition = std::nullopt;
    Click(floorMove->object());
    StepSeconds(0.3);
    EXPECT_EQ(gm->nowPosition, std::nullopt);
    gm->nowPosition = "Mona Lisa";

    // the left one is now the second: the hand with the ring comes down
    Click(buttons[0]->object());
    StepSeconds(0.5 + kDt);
    // The second eyebrow waits for clearTime2 and then brings the hand along. The ring was made
    // with an open click area, so the script must have shut it; it opens again when the hand has
    // come to rest.
    EXPECT_TRUE(Active(floor[1]));
    EXPECT_TRUE(Active(hand));
    EXPECT_FALSE(ring->areaEnabled());
    EXPECT_GT(hand->localPosition().y, 350);  // it comes down from above its place
    StepSeconds(0.25 + kDt);
    EXPECT_EQ(hand->localPosition().y, 300);
    EXPECT_TRUE(ring->areaEnabled());
    EXPECT_FALSE(Active(scriptParent));

    // both down: the floor goes to its own screen
    gm->nowPosition = std::nullopt;
    Click(floorMove->object());
    StepSeconds(0.15 + kDt);
    EXPECT_EQ(gm->nowPosition, "Floor Eyebrow");
    EXPECT_EQ(CameraPos().x, 11520);
    EXPECT_EQ(ArrowsShown(), kBottom);
}

// ---------------------------------------------------------------- the cigar

TEST_F(RoomsFixture, RoomsMonaLisaCigarIsLitThenBurnsThroughTheCanvas) {
    ObjRef fire = Obj("Fire", {}, false), ashesParent = Obj("AshesParent", {}, false);
    ObjRef ashes = Obj("Ashes"), mask = Obj("AshesMask"), canvas = Obj("Canvas"), frame = Obj("Frame");
    auto* cigar = Make<game::MonaLisaCigar>("Cigar", {600, 300, 0});
    cigar->nowPosition = "Mona Lisa";
    cigar->itemString = "Lighter";
    cigar->fire = fire;
    cigar->ashesParent = ashesParent;
    cigar->ashes = ashes;
    // The two times work together: the ashes take 1.5 - 0.5 = 1 s to grow, and the mask has
    // reached the same size by 0.5 + 1.5 = 2 s, so the ashes run ahead of it.
    cigar->delayTime1 = 0.5f;
    cigar->ashesMask = mask;
    cigar->burnTime = 1.5f;
    cigar->offObjects = {canvas};
    cigar->lastOffObject = frame;
    gm->nowPosition = "Mona Lisa";
    StepFrames(1);

    Click(cigar->object());  // nothing without the lighter
    EXPECT_FALSE(Active(fire));
    Select("Lighter");
    // What a click does depends on the fire: while it is out, the selected lighter lights it; once
    // it is lit, the next click starts the burning and puts the fire out.
    Click(cigar->object());
    EXPECT_TRUE(Active(fire));
    EXPECT_TRUE(Has("Lighter"));
    EXPECT_FALSE(cigar->object()->areaEnabled());
    // ClipLength(56) is 0.25 * (1 + 56 % 4) = 0.25 s. The cigar takes no clicks until then, so the
    // burning cannot start during the lighter's sound.
    StepSeconds(ClipLength(56) + kDt);  // the lighter's sound
    EXPECT_TRUE(cigar->object()->areaEnabled());

    Click(cigar->object());
    EXPECT_FALSE(Active(fire));
    EXPECT_TRUE(Active(ashesParent));
    EXPECT_EQ(Played(56), 1);
    StepSeconds(1.0 + kDt);
    EXPECT_NEAR(ashes->localScale().x, 2401, 1e-2);  // grown over burnTime - delayTime1
    StepSeconds(1.0);
    EXPECT_NEAR(mask->localScale().x, 2401, 1e-2);
    EXPECT_FALSE(Active(canvas));
    EXPECT_FALSE(Active(frame));
    EXPECT_TRUE(cigar->object()->areaEnabled());
    EXPECT_EQ(ArrowsShown(), kBottom);
}

// ---------------------------------------------------------------- the skull

class RoomsSkull : public RoomsFixture {
protected:
    RoomsSkull() {
        eyes = {Obj("LeftEye", {}, false), Obj("RightEye", {}, false)};
        // The first object of a pair moves to the place of the second and is then swapped for it:
        // the top goes from 100 to 300 and the notes from 100 to -200.
        top = {Obj("Top", {0, 100, 0}), Obj("TopEnd", {0, 300, 0}, false)};
        notes = {Obj("Notes", {0, 100, 0}), Obj("NotesEnd", {0, -200, 0}, false)};
        scriptParent = Obj("SkullScripts");
        for (int i = 0; i < 2; ++i) {
            auto* s = Make<game::SkullEye>("Socket" + std::to_string(i), {i == 0 ? -600.0f : 600.0f, 300, 0});
            s->nowPosition = "Cleaning Supplies";
            s->itemString = i == 0 ? "Eyeball" : "Pickled Eyeball";
            s->eyes = {eyes[i], eyes[1 - i]};
            s->delayTime1 = 0.2f;
            s->skullTop = top;
            s->skullMoveTime = 0.5f;
            s->notes = notes;
            s->noteMoveTime = 0.3f;
            s->scriptParent = scriptParent;
            sockets.push_back(s);
        }
        gm->nowPosition = "Cleaning Supplies";
        StepFrames(1);
    }
    std::vector<game::SkullEye*> sockets;
    std::vector<ObjRef> eyes, top, notes;
    ObjRef scriptParent;
};

TEST_F(RoomsSkull, AFilledSocketTakesNothingAndTheSecondEyeOpensTheSkull) {
    // Showing the eye directly fills the socket without running its event, so the click below
    // tests the refusal alone: the item stays in the inventory and sound 5 is not played.
    eyes[0]->SetActive(true);  // the left eye is in
    Select("Eyeball");
    Click(sockets[0]->object());
    EXPECT_TRUE(Has("Eyeball"));
    EXPECT_EQ(Played(5), 0);

    Select("Pickled Eyeball");
    Click(sockets[1]->object());
    EXPECT_FALSE(Has("Pickled Eyeball"));
    EXPECT_EQ(Played(5), 1);
    EXPECT_TRUE(Active(eyes[1]));
    EXPECT_EQ(ArrowsShown(), kNone);

    // the top lifts; the notes fall for the last noteMoveTime of it
    StepSeconds(0.2 + 0.2 - 2 * kDt);
    EXPECT_GT(top[0]->localPosition().y, 100);
    EXPECT_EQ(notes[0]->localPosition().y, 100);
    StepSeconds(0.3 + 4 * kDt);
    EXPECT_TRUE(Active(top[1]));
    EXPECT_FALSE(Active(top[0]));
    EXPECT_TRUE(Active(notes[1]));
    EXPECT_FALSE(Active(notes[0]));
    EXPECT_NEAR(top[0]->localPosition().y, 300, 1e-3);
    EXPECT_NEAR(notes[0]->localPosition().y, -200, 1e-3);
    EXPECT_EQ(ArrowsShown(), kBottom);
    EXPECT_FALSE(Active(scriptParent));
}

// The lighter is kept after use, so a second click could light the fire again. The fire looks the
// same either way; it is the count of sound 56 that shows the second click did nothing.
TEST_F(RoomsFixture, RoomsSkullRightEyeballLightsItsFireOnce) {
    ObjRef fire = Obj("Fire", {}, false);
    auto* eye = Make<game::SkullRightEyeball>("RightEyeball", {600, 300, 0});
    eye->nowPosition = "Cleaning Supplies";
    eye->itemString = "Lighter";
    eye->fire = fire;
    gm->nowPosition = "Cleaning Supplies";
    StepFrames(1);
    Select("Lighter");
    Click(eye->object());
    Click(eye->object());
    EXPECT_TRUE(Active(fire));
    EXPECT_EQ(Played(56), 1);
    EXPECT_TRUE(Has("Lighter"));
}

// ---------------------------------------------------------------- the uvula

TEST_F(RoomsFixture, RoomsUvulaSwingsFiveTimesAndTakesNoClickMeanwhile) {
    auto* uvula = Make<game::Uvula>("Uvula", {600, 300, 0});
    uvula->nowPosition = "Sheep's Mouth";
    // The two lists are taken in turn, left first, and moveTimes holds one time for each swing:
    // 20, -40, 30, -20, 10. The moves add to the current angle, so they have to sum to 0 for the
    // uvula to end as it began.
    uvula->leftMoves = {20, 30, 10};
    uvula->rightMoves = {-40, -20};
    uvula->moveTimes = {0.1f, 0.2f, 0.1f, 0.2f, 0.1f};
    gm->nowPosition = "Sheep's Mouth";
    StepFrames(1);
    Click(uvula->object());
    EXPECT_EQ(Played(44), 1);
    EXPECT_FALSE(uvula->object()->areaEnabled());
    StepSeconds(0.1 - kDt);
    EXPECT_NEAR(uvula->object()->localEulerAngles().z, 20, 1e-3);  // the first swing, to the left
    StepSeconds(0.2 + 2 * kDt);
    // The angle is read back in the range from 0 to 360, so 20 - 40 = -20 comes out as 340, and a
    // value above 180 means the right side.
    EXPECT_GT(uvula->object()->localEulerAngles().z, 180);  // past the middle to the right
    EXPECT_FALSE(uvula->object()->areaEnabled());
    StepSeconds(0.4 + 6 * kDt);
    // 20 - 40 + 30 - 20 + 10: back where it started
    const float z = uvula->object()->localEulerAngles().z;
    // A rest angle a hair below 0 reads as nearly 360, so the shorter way round to 0 is compared.
    EXPECT_NEAR(std::min(z, 360 - z), 0, 1e-3);
    EXPECT_TRUE(uvula->object()->areaEnabled());
}

// ---------------------------------------------------------------- the mouse hole

class RoomsMouseHole : public RoomsFixture {
protected:
    RoomsMouseHole() {
        cheese = Obj("Cheese", {}, false);
        reward = Obj("PhotoScrap2", {}, false, {}, true);
        shown = Obj("CigarInHand", {}, false);
        hole = Make<game::MouseHole>("Hole", {-600, 300, 0});
        hand = Make<game::MouseHoleHand>("Hand", {-40.2f, -80.8f, 0});
        // The hand is off while the frame below runs. A test that needs it has to switch it on and
        // step a frame of its own, so that the hand can start before it is clicked.
        hand->object()->SetActive(false);
        hole->nowPosition = kView;
        hole->cheese = cheese;
        hole->reward = reward;
        hole->hand = hand->object();
        hand->nowPosition = kView;
        hand->mouseHole = hole->object();
        hand->itemStrings = "Cigar";
        hand->item = shown;
        gm->nowPosition = kView;
        StepFrames(1);
    }
    static constexpr const char* kView = "Mouse Hole";
    game::MouseHole* hole = nullptr;
    game::MouseHoleHand* hand = nullptr;
    ObjRef cheese, reward, shown;
};

TEST_F(RoomsMouseHole, WithoutTheHandSomethingOnlyBreathes) {
    Click(hole->object());
    EXPECT_EQ(Line(text), TextOf(0, 5));
    EXPECT_TRUE(hole->object()->areaEnabled());
    StepSeconds(3 + kDt);
    EXPECT_EQ(Line(text), "");
}

// The hand has two places, (-40.2, -80.8) in the hole and (194, 178) outside. A click on the hand
// sends it out, a click on the hole sends it back, and either way takes about 0.15 s. Whether the
// way in brings the reward depends on the cheese being there at that click.
TEST_F(RoomsMouseHole, TheHandGoesInAndOutAndLeavesTheRewardForWhatItWasGiven) {
    hand->object()->SetActive(true);
    StepFrames(1);
    // a click on the hand sends it out and the hole answers again shortly after
    hole->object()->setAreaEnabled(false);
    // The hole's area was shut just above, so finding it open after the trip is the work of this
    // click and not its starting state.
    Click(hand->object());
    EXPECT_FALSE(hand->object()->areaEnabled());
    StepSeconds(0.15 + kDt);
    ExpectAt(hand->object(), 194, 178);
    EXPECT_TRUE(hand->object()->areaEnabled());
    EXPECT_TRUE(hole->object()->areaEnabled());

    // the cigar: the hand takes it
    Select("Cigar");
    Click(hand->object());
    EXPECT_FALSE(Has("Cigar"));
    EXPECT_TRUE(Active(shown));
    ExpectAt(hand->object(), 194, 178);
    StepSeconds(0.8 + kDt);
    EXPECT_TRUE(hand->object()->areaEnabled());

    // a click on the hole: the hand goes back in; with no cheese there is no reward
    Click(hole->object());
    EXPECT_FALSE(hole->object()->areaEnabled());
    StepSeconds(0.15 + kDt);
    ExpectAt(hand->object(), -40.2f, -80.8f);
    EXPECT_FALSE(Active(reward));
    EXPECT_TRUE(hand->object()->areaEnabled());

    // with the cheese in the hole, the hand swaps it for the reward
    Click(hand->object());
    StepSeconds(0.15 + kDt);
    cheese->SetActive(true);
    Click(hole->object());
    // The swap happens at the click itself, before the hand has travelled. The reward can be seen
    // from then on but takes no clicks until about 0.45 s later, which the two checks below close
    // in on from both sides.
    EXPECT_FALSE(Active(cheese));
    EXPECT_TRUE(Active(reward));
    EXPECT_FALSE(reward->areaEnabled());
    StepSeconds(0.45 - 2 * kDt);
    EXPECT_FALSE(reward->areaEnabled());
    StepSeconds(2 * kDt);
    EXPECT_TRUE(reward->areaEnabled());
    EXPECT_TRUE(hand->object()->areaEnabled());
}

}  // namespace
}  // namespace gametest

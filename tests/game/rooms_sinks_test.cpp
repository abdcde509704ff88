// The wash basin and the cleaning sink: the dripping blood, the finger and the beetle, the tap,
// the cleaning sink's faucet, the two pigeons and the octopus suckers.
#include "rooms_fixture.h"

#include "game/rooms/BloodDrop.h"
#include "game/rooms/CleaningSinkFaucet.h"
#include "game/rooms/CleaningSinkPigeon.h"
#include "game/rooms/CleaningSinkPigeon2.h"
#include "game/rooms/OctopusSucker.h"
#include "game/rooms/SinkFaucet.h"
#include "game/rooms/SinkFinger.h"
#include "game/rooms/SinkInsect.h"

namespace gametest {
namespace {

using engine::ObjRef;
using engine::Vec3;

// ---------------------------------------------------------------- the wash basin

class RoomsSink : public RoomsFixture {
protected:
    // Builds the basin as a chain of three click targets: the drip leads to the finger, and the
    // finger to the beetle. The two later targets start inactive, because the step before each one
    // is what switches it on. Every duration is a short value chosen here, and the test below adds
    // these up to know when to look.
    RoomsSink() {
        for (int i = 0; i < 3; ++i) bloods.push_back(Obj("Blood" + std::to_string(i), {0, 200, 0}, false));
        finger = Obj("Finger", {10, 60, 0}, false);
        finger->setLocalEulerAngles({0, 0, 30});
        ring = Obj("Ring", {}, false);
        landed = Obj("BeetleLanded", {0, -50, 0}, false);
        moving = Obj("BeetleMoving", {0, 0, 0}, false);

        drop = Make<game::BloodDrop>("BloodClick", {-600, 300, 0});
        drop->nowPosition = kView;
        drop->bloods = bloods;
        drop->delayTime1 = 0.1f;
        drop->bloodMoveY = -100;
        drop->bloodMoveTime = 0.2f;
        drop->delayTime2 = 0.1f;
        drop->fingerMoveTime = 0.3f;

        takeRing = Make<game::SinkFinger>("FingerParent", {600, 300, 0});
        takeRing->object()->SetActive(false);
        takeRing->nowPosition = kView;
        takeRing->itemString = "Ring";
        takeRing->finger = finger;
        takeRing->ring = ring;
        takeRing->delayTime1 = 0.2f;
        takeRing->moveTime = 0.3f;
        takeRing->delayTime2 = 0.1f;
        takeRing->insectMoveTime = 0.2f;
        takeRing->delayTime3 = 0.1f;

        crawl = Make<game::SinkInsect>("InsectParent", {-600, -300, 0});
        crawl->object()->SetActive(false);
        crawl->nowPosition = kView;
        // The order matters: entry 0 is the beetle that crawls, entry 1 the one shown in its place
        // once it has arrived.
        crawl->insects = {moving, landed};
        crawl->moveTime = 0.3f;

        // The links between the three events can be set only now, when all of them exist. The drip
        // and the ring event share one finger object: the first raises it, the second sinks it
        // again.
        drop->fingerParent = takeRing->object();
        drop->finger = finger;
        takeRing->insectParent = crawl->object();
        takeRing->insect = moving;

        for (int i = 0; i < 2; ++i) taps.push_back(Make<game::SinkFaucet>(i == 0 ? "TapShut" : "TapOpen", {1200, 300, 0}));
        // Each tap names the other as its counterpart, since 1 - i turns 0 into 1 and 1 into 0.
        // Both watch the landed beetle, not the crawling one, along with the blood and the finger.
        for (int i = 0; i < 2; ++i) {
            taps[i]->nowPosition = kView;
            taps[i]->anotherFaucet = taps[1 - i]->object();
            taps[i]->blood = drop->object();
            taps[i]->finger = finger;
            taps[i]->insect = landed;
        }
        // The taps stand at the same place, so just one of them may be active at a time. The test
        // starts with TapShut.
        taps[1]->object()->SetActive(false);
        gm->nowPosition = kView;
        StepFrames(1);  // the drip starts
    }
    static constexpr const char* kView = "Sink Faucet";
    // Comes to 0.6 s with the fixture's values. It repeats the delays and the fall time set in the
    // constructor as plain numbers, so a change there has to be made here too.
    static constexpr double kCycle = 0.1 + 0.2 + 0.1 * 3;  // the loop's wait between drops
    std::vector<ObjRef> bloods;
    ObjRef finger, ring, landed, moving;
    game::BloodDrop* drop = nullptr;
    game::SinkFinger* takeRing = nullptr;
    game::SinkInsect* crawl = nullptr;
    std::vector<game::SinkFaucet*> taps;
};

// Walks the whole basin in one run, because each stage starts from the state the one before it
// left. Times are checked in pairs, a frame or two before and after the expected moment, which
// catches an event that comes early as well as one that comes late.
TEST_F(RoomsSink, BloodDripsUntilTheFingerRisesWhichTakesTheRingAndLeavesABeetleAndThenTheTapTurns) {
    // one drop: its frames in turn, then the last one falls from its place and lands
    EXPECT_TRUE(Active(bloods[0]));
    // The extra kDt carries the clock just past the 0.1 s boundary, so that the check does not
    // depend on how the frame times round.
    StepSeconds(0.1 + kDt);
    EXPECT_TRUE(Active(bloods[1]));
    EXPECT_FALSE(Active(bloods[0]));
    StepSeconds(0.1);
    EXPECT_TRUE(Active(bloods[2]));
    EXPECT_FALSE(Active(bloods[1]));
    StepSeconds(0.2);
    EXPECT_FALSE(Active(bloods[2]));
    // The drop starts at y 200 and bloodMoveY is -100, so it lands at 100.
    EXPECT_EQ(bloods[2]->localPosition().y, 100);
    EXPECT_EQ(Played(26), 1);
    // the next drop falls from the same place
    StepSeconds(kCycle - 0.4 + 0.2 + kDt);
    EXPECT_TRUE(Active(bloods[2]));
    // About 0.8 s after the start, the second drop has only begun its fall of 100. Starting from
    // 200 again it is still well above 150; had it gone on from the landing place at 100, it would
    // be below.
    EXPECT_GT(bloods[2]->localPosition().y, 150);

    // the tap does not turn while blood drips
    Click(taps[0]->object());
    EXPECT_TRUE(Active(taps[0]->object()));
    EXPECT_EQ(Played(17), 0);

    // the finger: the drop falling finishes, then the finger rises from the drain
    Click(drop->object());
    EXPECT_FALSE(drop->object()->areaEnabled());
    EXPECT_EQ(ArrowsShown(), kNone);
    // The finger is due 0.6 s after the click. It must still be hidden two frames before that and
    // shown one frame after, which the next step of three frames reaches.
    StepSeconds(kCycle - 2 * kDt);
    EXPECT_FALSE(Active(finger));
    // Counted just before the finger shows. The same number must stand after two more seconds, in
    // which the loop, with its 0.6 s wait, would have let several drops fall.
    const int drips = Played(26);
    StepSeconds(3 * kDt);
    EXPECT_TRUE(Active(takeRing->object()));
    // The ring event is active while the finger rises but takes no clicks until the finger is in
    // place, 0.3 s later.
    EXPECT_FALSE(takeRing->object()->areaEnabled());
    EXPECT_TRUE(Active(finger));
    StepSeconds(0.3);
    // The finger ends at the place and the angle the fixture gave it, so its resting pose comes
    // from the scene and not from the event.
    ExpectAt(finger, 10, 60);
    EXPECT_NEAR(finger->localEulerAngles().z, 30, 1e-3);
    EXPECT_TRUE(takeRing->object()->areaEnabled());
    EXPECT_EQ(ArrowsShown(), kBottom);
    EXPECT_FALSE(Active(drop->object()));
    StepSeconds(2);
    EXPECT_EQ(Played(26), drips);  // no more drops

    // the ring: the finger sinks back to the drain, the beetle climbs out
    Select("Ring");
    Click(takeRing->object());
    EXPECT_FALSE(Has("Ring"));
    EXPECT_TRUE(Active(ring));
    EXPECT_EQ(ArrowsShown(), kNone);
    StepSeconds(0.2 + 0.3 + kDt);
    // The pose in the drain is not among the fields set by the fixture; the event brings these
    // numbers itself. The wait before it is delayTime1 plus moveTime, 0.2 + 0.3 s.
    ExpectAt(finger, -45.2f, 39.6f);
    EXPECT_NEAR(finger->localEulerAngles().z, 109.9f, 1e-3);
    StepSeconds(0.1 + kDt);
    EXPECT_FALSE(Active(finger));
    EXPECT_TRUE(Active(crawl->object()));
    // Same rule as for the finger: the next click target appears first and accepts clicks only
    // after its climb of 0.2 s and a further 0.1 s.
    EXPECT_FALSE(crawl->object()->areaEnabled());
    EXPECT_TRUE(Active(moving));
    StepSeconds(0.2 + kDt);
    EXPECT_NEAR(moving->localPosition().y, 18.5f, 1e-3);
    EXPECT_EQ(ArrowsShown(), kBottom);
    StepSeconds(0.1 + kDt);
    EXPECT_TRUE(crawl->object()->areaEnabled());
    // The finger's click target goes off once the beetle's is ready, so the ring step cannot be
    // clicked again.
    EXPECT_FALSE(Active(takeRing->object()));

    // the beetle crawls to where it can be taken
    Click(crawl->object());
    EXPECT_FALSE(crawl->object()->areaEnabled());
    StepSeconds(0.3 + 0.35 + kDt);
    EXPECT_FALSE(Active(moving));
    EXPECT_TRUE(Active(landed));
    // The landed beetle is now the one thing left in the basin, and it alone has to keep the tap
    // still.
    Click(taps[0]->object());
    EXPECT_EQ(Played(17), 0);

    // taken, the basin is empty and the tap turns both ways
    landed->SetActive(false);
    Click(taps[0]->object());
    EXPECT_EQ(Played(17), 1);
    EXPECT_TRUE(Active(taps[1]->object()));
    EXPECT_FALSE(Active(taps[0]->object()));
    Click(taps[1]->object());
    EXPECT_EQ(Played(17), 2);
    EXPECT_TRUE(Active(taps[0]->object()));
}

// The tap is blocked by each of blood, finger and beetle alone.
class RoomsSinkTap : public RoomsFixture, public ::testing::WithParamInterface<int> {};

// Shows at most one of the three objects and clicks the tap once. Parameters 0, 1 and 2 pick the
// object that blocks; with 3 nothing is shown and the tap must swap with the other one and sound
// once. The test above cannot tell the three conditions apart so plainly.
TEST_P(RoomsSinkTap, TurnsOnlyWhileTheBasinIsEmpty) {
    std::vector<ObjRef> shown = {Obj("Blood", {}, false), Obj("Finger", {}, false), Obj("Insect", {}, false)};
    const int which = GetParam();  // 3: none
    // The guard keeps 3 from being used as an index into the three objects.
    if (which < 3) shown[which]->SetActive(true);
    auto* tap = Make<game::SinkFaucet>("Tap", {600, 300, 0});
    ObjRef other = Obj("OtherTap", {}, false);
    tap->nowPosition = "Sink Faucet";
    tap->anotherFaucet = other;
    tap->blood = shown[0];
    tap->finger = shown[1];
    tap->insect = shown[2];
    gm->nowPosition = "Sink Faucet";
    StepFrames(1);
    Click(tap->object());
    EXPECT_EQ(Active(other), which == 3);
    EXPECT_EQ(Active(tap->object()), which != 3);
    EXPECT_EQ(Played(17), which == 3 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomsSinkTap, ::testing::Values(0, 1, 2, 3));

// ---------------------------------------------------------------- the cleaning sink

class RoomsCleaningSink : public RoomsFixture {
protected:
    // Sets up the faucet and both pigeons in one view, with their click targets apart from each
    // other. Each event gets a list of looks, and the tests follow its state by which entry of
    // that list is active.
    RoomsCleaningSink() {
        faucets = Objs("Faucet", 4);
        zoom = Obj("CleaningSinkZoom", {}, true, {}, true);
        // Starts switched off, so that the faucet test can see the event switch it on when the
        // view returns to the cubicle.
        zoom->setAreaEnabled(false);
        faucet = Make<game::CleaningSinkFaucet>("FaucetClick", {-600, 300, 0});
        faucet->nowPosition = kView;
        faucet->itemString = "Faucet Handle";
        faucet->faucets = faucets;
        faucet->cleaningSinkZoom = zoom;

        smoker = Objs("Pigeon1Look", 4);
        // Both cigarettes are placed where the unlit one should land. The drop has to end at this
        // place, and the lit one has to start its way back to the beak from there.
        cigarettes = {Obj("Cigarette", {100, -50, 0}, false), Obj("CigaretteLit", {100, -50, 0}, false)};
        smoke = Obj("Smoke");
        cigar = Obj("Cigar", {300, -200, 0}, false, {}, true);
        pigeon1 = Make<game::CleaningSinkPigeon>("Pigeon1", {600, 300, 0});
        pigeon1->nowPosition = kView;
        pigeon1->pigeons = smoker;
        pigeon1->delayTime1 = 0.2f;
        pigeon1->cigarettes = cigarettes;
        pigeon1->cigaretteMoveTime = 0.3f;
        pigeon1->itemString = "Lighter";
        pigeon1->delayTime2 = 0.2f;
        pigeon1->smoke = smoke;
        pigeon1->delayTime3 = 0.1f;
        pigeon1->delayTime4 = 0.2f;
        pigeon1->cigar = cigar;

        hungry = Objs("Pigeon2Look", 5);
        // The last look marks the perch: the flying look has to travel to this place before it is
        // replaced.
        hungry[4]->setLocalPosition({900, 800, 0});
        pigeon2 = Make<game::CleaningSinkPigeon2>("Pigeon2", {1200, 300, 0});
        pigeon2->nowPosition = kView;
        pigeon2->itemString = "Earthworm";
        pigeon2->pigeons = hungry;
        pigeon2->flyTime = 0.5f;
        gm->nowPosition = kView;
        StepFrames(1);
    }
    static constexpr const char* kView = "Cleaning Sink";
    game::CleaningSinkFaucet* faucet = nullptr;
    game::CleaningSinkPigeon* pigeon1 = nullptr;
    game::CleaningSinkPigeon2* pigeon2 = nullptr;
    std::vector<ObjRef> faucets, smoker, cigarettes, hungry;
    ObjRef zoom, smoke, cigar;
};

// The faucet goes through its four looks in order: bare, fitted with the handle, running, and the
// one left after the view has changed. Fitting the handle and running the water take separate
// clicks, and the area is off for a moment after the first.
TEST_F(RoomsCleaningSink, TheFaucetNeedsItsHandleThenRunsAndTheViewReturnsToCubicle4) {
    Click(faucet->object());
    EXPECT_EQ(Line(text), TextOf(0, 7));
    EXPECT_TRUE(Active(faucets[0]));

    Select("Faucet Handle");
    Click(faucet->object());
    EXPECT_FALSE(Has("Faucet Handle"));
    EXPECT_TRUE(Active(faucets[1]));
    EXPECT_FALSE(Active(faucets[0]));
    EXPECT_FALSE(faucet->object()->areaEnabled());
    StepSeconds(0.35 + kDt);
    EXPECT_TRUE(faucet->object()->areaEnabled());

    Click(faucet->object());
    EXPECT_TRUE(Active(faucets[2]));
    EXPECT_EQ(Played(37), 1);
    EXPECT_EQ(ArrowsShown(), kNone);
    // The water runs for 2.5 s before the fade begins; the two steps look two frames before that
    // moment and one frame after it.
    StepSeconds(2.5 - 2 * kDt);
    EXPECT_FALSE(Active(fade));
    StepSeconds(3 * kDt);
    EXPECT_TRUE(Active(fade));
    // The picture, the view name and the background change once the fade has had its 3 s to close,
    // so that the jump happens behind a full screen.
    StepSeconds(3);
    EXPECT_TRUE(Active(faucets[3]));
    EXPECT_FALSE(Active(faucets[2]));
    EXPECT_EQ(gm->nowPosition, "Toilet Cubicle 4");
    EXPECT_EQ(backGround->localPosition(), Vec3(-2178, 240, 0));
    EXPECT_EQ(backGround->localScale(), Vec3(1.5f, 1.5f, 1));
    EXPECT_TRUE(zoom->areaEnabled());
    EXPECT_TRUE(faucet->object()->areaEnabled());
    EXPECT_EQ(ArrowsShown(), kBottom);
    // The screen stays fully covered for about three more seconds and then needs three to clear.
    // Counted from the start of the fade, that is 3 s closing, 3 s closed and 3 s opening.
    StepSeconds(3 - 2 * kDt);
    EXPECT_GE(FadeAlpha(), 1.0f);
    StepSeconds(3 + 4 * kDt);
    EXPECT_FALSE(Active(fade));
}

// The same click target means something different at each stage, so the order of the clicks is
// what is tested: flinch, drop, light, spit. Between the stages the area is off, which keeps a
// fast second click from skipping ahead.
TEST_F(RoomsCleaningSink, TheSmokingPigeonFlinchesFirstThenDropsACigaretteSmokesItAndSpitsACigar) {
    // first click: a flinch only
    Click(pigeon1->object());
    EXPECT_EQ(Played(61), 1);
    EXPECT_TRUE(Active(smoker[1]));
    EXPECT_FALSE(Active(smoker[0]));
    EXPECT_FALSE(pigeon1->object()->areaEnabled());
    StepSeconds(0.4 + kDt);
    EXPECT_TRUE(Active(smoker[0]));
    EXPECT_FALSE(Active(smoker[1]));
    StepSeconds(0.4);
    EXPECT_TRUE(pigeon1->object()->areaEnabled());
    EXPECT_FALSE(Active(cigarettes[0]));

    // second click: the beak opens and the cigarette drops from it
    Click(pigeon1->object());
    // Still one: the sound belongs to the first flinch and is not repeated when the beak opens.
    EXPECT_EQ(Played(61), 1);
    EXPECT_TRUE(Active(smoker[1]));
    EXPECT_EQ(ArrowsShown(), kNone);
    StepSeconds(0.2 + kDt);
    EXPECT_TRUE(Active(cigarettes[0]));
    // The cigarette travels from x -12.3 to 100, so the middle of its way is near 44. One frame
    // after the start it must be below 50, which would fail if it simply appeared at its landing
    // place.
    EXPECT_LT(cigarettes[0]->localPosition().x, 50);  // just out of the beak at x -12.3
    StepSeconds(0.3 + kDt);
    ExpectAt(cigarettes[0], 100, -50);
    EXPECT_TRUE(pigeon1->object()->areaEnabled());
    EXPECT_EQ(ArrowsShown(), kBottom);

    // nothing without the light
    Click(pigeon1->object());
    StepSeconds(0.5);
    EXPECT_TRUE(Active(cigarettes[0]));
    EXPECT_FALSE(Active(cigarettes[1]));

    // the light (kept): the lit cigarette goes back into the beak and the pigeon smokes
    Select("Lighter");
    Click(pigeon1->object());
    EXPECT_TRUE(Has("Lighter"));
    EXPECT_EQ(Played(56), 1);
    EXPECT_TRUE(Active(cigarettes[1]));
    EXPECT_FALSE(Active(cigarettes[0]));
    StepSeconds(0.2 + kDt);
    EXPECT_FALSE(Active(smoke));
    StepSeconds(0.3 + kDt);
    // The way back ends at the beak, the same x -12.3 that the drop started from.
    ExpectAt(cigarettes[1], -12.3f, 53.2f);
    StepSeconds(0.1);
    EXPECT_TRUE(Active(smoker[2]));
    EXPECT_FALSE(Active(smoker[1]));
    EXPECT_FALSE(pigeon1->object()->areaEnabled());
    StepSeconds(0.2 + kDt);
    EXPECT_TRUE(pigeon1->object()->areaEnabled());

    // it spits out the cigar, which lands where it can be taken
    Click(pigeon1->object());
    EXPECT_TRUE(Active(smoker[3]));
    EXPECT_FALSE(Active(smoker[2]));
    StepSeconds(0.2 + kDt);
    EXPECT_TRUE(Active(cigar));
    // The cigar is visible in flight but can be taken only after it has landed, 0.3 s later.
    EXPECT_FALSE(cigar->areaEnabled());
    StepSeconds(0.3 + kDt);
    ExpectAt(cigar, 300, -200);
    EXPECT_TRUE(cigar->areaEnabled());
    EXPECT_TRUE(pigeon1->object()->areaEnabled());
    EXPECT_EQ(ArrowsShown(), kBottom);
}

// Unlike the first pigeon, this one reacts to each click in the same way while it is hungry, so
// the loop expects the sound count to grow with i. After feeding, another click is needed to make
// it fly.
TEST_F(RoomsCleaningSink, TheHungryPigeonChirpsAtEveryClickUntilFedThenFliesToItsPerch) {
    for (int i = 1; i <= 2; ++i) {
        Click(pigeon2->object());
        EXPECT_EQ(Played(61), i);
        EXPECT_TRUE(Active(hungry[1]));
        StepSeconds(0.8 + kDt);
        EXPECT_TRUE(Active(hungry[0]));
        EXPECT_FALSE(Active(hungry[1]));
        EXPECT_TRUE(pigeon2->object()->areaEnabled());
    }
    Select("Earthworm");
    Click(pigeon2->object());
    EXPECT_FALSE(Has("Earthworm"));
    EXPECT_TRUE(Active(hungry[2]));
    EXPECT_FALSE(Active(hungry[0]));
    StepSeconds(0.35 + kDt);

    Click(pigeon2->object());
    EXPECT_EQ(Played(41), 1);
    EXPECT_TRUE(Active(hungry[3]));
    EXPECT_EQ(ArrowsShown(), kNone);
    StepSeconds(0.5 + kDt);
    // The flying look ends exactly on the perch's (900, 800), so the swap to the last look one
    // moment later shows no jump.
    ExpectAt(hungry[3], 900, 800);
    EXPECT_TRUE(Active(hungry[4]));
    EXPECT_FALSE(Active(hungry[3]));
    EXPECT_EQ(ArrowsShown(), kBottom);
}

// ---------------------------------------------------------------- the octopus

class RoomsOctopus : public RoomsFixture {
protected:
    // Makes a sucker with three looks, the first one shown, and leaves the answers for the caller
    // to set. The scale is 2 rather than 1, so a squash that worked with fixed numbers instead of
    // the object's own scale would show up.
    game::OctopusSucker* MakeSucker(const std::string& name, Vec3 pos) {
        auto* s = Make<game::OctopusSucker>(name, pos);
        s->object()->setLocalScale({2, 2, 1});
        s->nowPosition = kView;
        for (int i = 0; i < 3; ++i) s->suckers.push_back(Obj(name + "Look" + std::to_string(i), {}, i == 0));
        s->schaleChangeTime = 0.2f;
        return s;
    }
    static constexpr const char* kView = "Octopus";
};

// A sucker with no look shown counts as showing its last one.
struct LookCase {
    const char* name;
    std::vector<int> shownBefore, shownAfter;
};
// GoogleTest finds this overload through the namespace of its argument, so it has to stay in the
// namespace of LookCase.
inline void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }  // a failure names its case

class RoomsOctopusLooks : public RoomsOctopus, public ::testing::WithParamInterface<LookCase> {};

// Sets the looks by hand, clicks once and lists the active ones in index order. With 0 and 1
// shown, the highest is 1: it gives way to 2 while 0 is left alone, hence {0, 2}. After the last
// look the row starts again at 0.
TEST_P(RoomsOctopusLooks, EachClickShowsTheLookAfterTheHighestShown) {
    auto* s = MakeSucker("Sucker", {600, 300, 0});
    // An answer that is not shown by any click, so the sucker just changes its look and the return
    // to the sink does not start.
    s->answers = {Obj("NeverShown", {}, false)};
    // MakeSucker has already shown look 0; it is cleared first, so that the case starts from
    // exactly the looks it names.
    for (int i = 0; i < 3; ++i) s->suckers[i]->SetActive(false);
    for (int i : GetParam().shownBefore) s->suckers[i]->SetActive(true);
    gm->nowPosition = kView;
    StepFrames(1);
    Click(s->object());
    std::vector<int> after;
    for (int i = 0; i < 3; ++i)
        if (Active(s->suckers[i])) after.push_back(i);
    EXPECT_EQ(after, GetParam().shownAfter);
    EXPECT_EQ(Played(75), 1);
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomsOctopusLooks,
                         ::testing::Values(LookCase{"NoneShown", {}, {0}}, LookCase{"First", {0}, {1}},
                                           LookCase{"Last", {2}, {0}}, LookCase{"TwoShown", {0, 1}, {0, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Clicks a second time while the first squash is still under way. The danger is a sucker that
// takes the scale it has at that moment for its own: here it would settle near 1.8 instead of
// returning to 2.
TEST_F(RoomsOctopus, ASquashIsTakenOverByTheNextClickAndTheSuckerEndsAtItsOwnScale) {
    auto* s = MakeSucker("Sucker", {600, 300, 0});
    s->answers = {Obj("NeverShown", {}, false)};
    gm->nowPosition = kView;
    StepFrames(1);
    Click(s->object());
    StepSeconds(0.2 - kDt);
    EXPECT_NEAR(s->object()->localScale().x, 1.8f, 1e-4);  // 0.9 of its own scale
    Click(s->object());  // mid-way back: the new squash starts from the scale now
    StepSeconds(0.1);
    EXPECT_LT(s->object()->localScale().x, 1.95f);
    StepSeconds(0.6);
    EXPECT_NEAR(s->object()->localScale().x, 2.0f, 1e-4);
    EXPECT_NEAR(s->object()->localScale().y, 2.0f, 1e-4);
}

// The answer is look 1 on SuckerA and look 2 on SuckerB, with both starting at look 0, so it takes
// one click on the first and two on the second. Both suckers carry the same wiring, because
// whichever is clicked last has to run the whole return.
TEST_F(RoomsOctopus, TheAnswerReturnsToTheCleaningSinkSwapsItsFaucetAndRaisesAPigeon) {
    std::vector<ObjRef> sinkFaucets = Objs("SinkFaucet", 2);
    ObjRef pigeon = Obj("Pigeon", {50, 400, 0}, false, {}, true);
    auto* a = MakeSucker("SuckerA", {-600, 300, 0});
    auto* b = MakeSucker("SuckerB", {600, 300, 0});
    for (auto* s : {a, b}) {
        s->answers = {a->suckers[1], b->suckers[2]};
        s->delayTime1 = 0.2f;
        s->faucets = sinkFaucets;
        s->delayTime2 = 0.1f;
        s->pigeon = pigeon;
        s->pigeonMoveTime = 0.3f;
    }
    gm->nowPosition = kView;
    StepFrames(1);

    Click(a->object());
    Click(b->object());
    // After one click each the looks are 1 and 1, which is not yet the answer, so the view must
    // not change.
    EXPECT_EQ(gm->nowPosition, kView);
    EXPECT_FALSE(Active(gameClearFade));
    Click(b->object());  // the answer is shown
    EXPECT_TRUE(Active(gameClearFade));
    // The view name changes at once with the last click, while the camera, the background and the
    // faucets are checked only after the delay.
    EXPECT_EQ(gm->nowPosition, "Cleaning Sink");
    EXPECT_EQ(ArrowsShown(), kNone);

    StepSeconds(0.2 + 0.15 + kDt);
    EXPECT_EQ(CameraPos().x, 4595.5f);
    EXPECT_EQ(backGround->localPosition(), Vec3(-7840, 680, 1000));
    EXPECT_EQ(backGround->localScale(), Vec3(2.8f, 2.8f, 1));
    EXPECT_TRUE(Active(sinkFaucets[1]));
    EXPECT_FALSE(Active(sinkFaucets[0]));
    EXPECT_FALSE(Active(pigeon));

    StepSeconds(0.1 + 0.15 + kDt);
    EXPECT_TRUE(Active(pigeon));
    EXPECT_FALSE(pigeon->areaEnabled());
    // The pigeon is already shown but still below its own y of 400, and it takes no clicks until
    // the 0.3 s rise is over.
    EXPECT_LT(pigeon->localPosition().y, 400);
    StepSeconds(0.3 + kDt);
    EXPECT_NEAR(pigeon->localPosition().y, 400, 1e-3);
    EXPECT_TRUE(pigeon->areaEnabled());
    EXPECT_EQ(ArrowsShown(), kBottom);

    // out of the octopus view the suckers no longer answer
    const int pops = Played(75);
    // The current view is now the cleaning sink, which differs from the sucker's nowPosition, so
    // the click must add no sound.
    Click(a->object());
    EXPECT_EQ(Played(75), pops);
}

}  // namespace
}  // namespace gametest

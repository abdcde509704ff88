// The activation components: what happens when a component starts, when its object is shown
// and when it is hidden.
#include "GameFixture.h"
#include "engine/Log.h"
#include "game/components/OnDisableActiveOnOff.h"
#include "game/components/OnDisableColliderOn.h"
#include "game/components/OnEnableColliderOff.h"
#include "game/components/OnEnableColliderOff_On.h"
#include "game/components/OnEnableColliderOn.h"
#include "game/components/OnEnableObjectFadeInOut.h"
#include "game/components/NearPicture.h"
#include "game/components/OnEnableObjectOnOff.h"
#include "game/components/ShownWhileOn.h"
#include "game/components/StartBGM.h"
#include "game/components/StartColliderOff.h"
#include "game/components/StartColliderOff_On.h"
#include "game/components/StartColliderOn.h"
#include "game/components/StartColliderOn_Off.h"
#include "game/components/StartMove.h"
#include "game/components/StartObjectChange.h"
#include "game/components/StartObjectFadeInOut.h"
#include "game/components/StartObjectOnOff.h"
#include "game/components/StartRotate.h"
#include "game/components/StartSFX.h"
#include "game/components/StartScaleChange.h"
#include "game/components/StartShake.h"

namespace {

using engine::ObjRef;
using engine::Vec3;
using namespace game;

// Checks components that switch click areas, hide and show objects, fade, move, shake or play
// sounds, by adding them to objects in a test world and stepping its clock. A test adds a
// component, fills in its fields, then either steps one frame so that it starts or switches its
// object on or off. It then checks the targets just before and just after each delay should have
// run out. Fields have to be set before that first frame or switch, since the component acts on
// what it finds there.
class ComponentsActivation : public gametest::GameFixture {
protected:
    // The object carrying the component under test (hidden while it is configured when the
    // component acts on being shown), and objects for it to act on.
    ObjRef holder = MakeSprite("Holder", {}, {-600, 300, -50}, true);
    // An object whose click area a test reads is made with true as the last argument, as these two
    // are. Tests that expect an area to be turned on switch it off first, so the starting state
    // cannot pass for the result.
    ObjRef a = MakeSprite("A", {}, {0, 0, 0}, true);
    ObjRef b = MakeSprite("B", {}, {0, 0, 0}, true);

    // The component is attached as soon as this returns, with its fields still at their defaults.
    // That is why tests of components that act on being shown hide the object before calling this
    // and show it once the fields are set.
    template <class T> T* On(ObjRef o) { return w.Get(o)->AddComponent<T>(); }
    // Counts by clip name over the world's whole list of sounds played, so a result covers
    // everything since the test began, not just the last step. Its name hides the version taking a
    // sound number that the audio tests call.
    size_t Played(const std::string& clip) const {
        size_t n = 0;
        for (auto& s : w.soundsPlayed()) n += s == clip;
        return n;
    }
};

// ---------------------------------------------------------------- Start… family

TEST_F(ComponentsActivation, ColliderOnThenOffKeepsTheAreasOnForItsDelay) {
    a->setAreaEnabled(false);
    b->setAreaEnabled(false);
    auto* c = On<StartColliderOn_Off>(holder);
    // The check at 1.9 seconds falls short of the 2 second delay and the next one, at about 2.1,
    // falls past it, so together they pin the moment of switching to a narrow window.
    c->colliderObjects = {a, b};
    c->delayTime = 2;
    StepFrames(1);  // the component starts
    EXPECT_TRUE(a->areaEnabled() && b->areaEnabled());
    StepSeconds(1.9);
    EXPECT_TRUE(a->areaEnabled() && b->areaEnabled());
    StepSeconds(0.2);
    EXPECT_FALSE(a->areaEnabled() || b->areaEnabled());
}

// Three components share one holder and keep separate delays. The off-then-on one acts as it
// starts and waits before undoing it, while the one-way ones wait first and then act once.
TEST_F(ComponentsActivation, ColliderOffThenOnAndTheOneWayVariants) {
    auto* offOn = On<StartColliderOff_On>(holder);
    offOn->colliderObjects = {a};
    offOn->delayTime = 1;
    auto* off = On<StartColliderOff>(holder);
    off->colliderOffObjects = {b};
    off->delayTime = 0.5f;
    ObjRef c = MakeSprite("C", {}, {0, 0, 0}, true);
    c->setAreaEnabled(false);
    auto* on = On<StartColliderOn>(holder);
    on->colliderOnObjects = {c};
    on->delayTime = 0.5f;
    StepFrames(1);
    EXPECT_FALSE(a->areaEnabled());
    EXPECT_TRUE(b->areaEnabled());
    EXPECT_FALSE(c->areaEnabled());
    // At about 0.6 seconds both half-second delays are over but the one-second delay is not, so B
    // and C have switched while A is still off. Another 0.5 brings the time to about 1.1 and A
    // comes back.
    StepSeconds(0.6);
    EXPECT_FALSE(a->areaEnabled());
    EXPECT_FALSE(b->areaEnabled());
    EXPECT_TRUE(c->areaEnabled());
    StepSeconds(0.5);
    EXPECT_TRUE(a->areaEnabled());
}

TEST_F(ComponentsActivation, HidingDuringTheWaitCancelsAStartActionForGood) {
    auto* off = On<StartColliderOff>(holder);
    off->colliderOffObjects = {a};
    off->delayTime = 1;
    StepFrames(1);
    StepSeconds(0.5);
    // Half of the one-second wait has passed here. The 2 seconds stepped after the holder is shown
    // again are enough for a resumed wait or a fresh one to finish, so an area still on means the
    // action was dropped, not postponed.
    holder->SetActive(false);
    StepSeconds(0.2);
    holder->SetActive(true);
    StepSeconds(2);
    EXPECT_TRUE(a->areaEnabled());
}

TEST_F(ComponentsActivation, BothListsEndActiveAfterStartObjectOnOffAndInactiveAfterTheOthers) {
    // StartObjectOnOff hides first; the shown and hidden components show first
    auto* start = On<StartObjectOnOff>(holder);
    // Putting one object in both lists exposes the order in which they are applied, because the
    // list handled last decides how the object ends.
    start->onObjects = {a};
    start->offObjects = {a};
    start->delayTime = 0.25f;

    ObjRef shown = MakeSprite("Shown", {}, {0, 0, 0}, false);
    // Hidden before the component is added, so its first showing is the one further down, after
    // the lists and delay are set.
    shown->SetActive(false);
    auto* enable = On<OnEnableObjectOnOff>(shown);
    enable->onObjects = {b};
    enable->offObjects = {b};
    enable->delayTime = 0.25f;

    ObjRef hidden = MakeSprite("Hidden", {}, {0, 0, 0}, false);
    ObjRef c = MakeSprite("C", {}, {0, 0, 0}, false);
    auto* disable = On<OnDisableActiveOnOff>(hidden);
    disable->onObjects = {c};
    disable->offObjects = {c};

    // A starts hidden, so finding it active at the end can only be the component's doing.
    a->SetActive(false);
    StepFrames(1);
    shown->SetActive(true);
    hidden->SetActive(false);
    // No frame has passed since the object was hidden, so both lists must be applied within the
    // SetActive call itself.
    EXPECT_FALSE(Active(c));
    StepSeconds(0.3);
    EXPECT_TRUE(Active(a));
    EXPECT_FALSE(Active(b));
}

TEST_F(ComponentsActivation, ObjectChangeHandsOverAfterItsDelay) {
    ObjRef next = MakeSprite("Next", {}, {0, 0, 0}, false);
    next->SetActive(false);
    auto* c = On<StartObjectChange>(holder);
    // The component takes no field for the object to hide: it switches off the holder it sits on
    // and switches on changeObject in its place. The sound still has to be played once although
    // the holder goes away.
    c->changeObject = next;
    c->sfxNumber = 14;
    c->delayTime = 0.5f;
    StepFrames(1);
    StepSeconds(0.4);
    EXPECT_TRUE(Active(holder));
    EXPECT_FALSE(Active(next));
    StepSeconds(0.2);
    EXPECT_FALSE(Active(holder));
    EXPECT_TRUE(Active(next));
    EXPECT_EQ(Played("sfx/14"), 1u);
}

TEST_F(ComponentsActivation, FadeDirectionAndLogLineByTheFlags) {
    struct Case {
        bool fadeOut, smoothStep;
        const char* line;
        float endAlpha;
    };
    // The fade direction and the smoothing are independent flags, so all four combinations are
    // listed, each with its exact log line and the alpha it ends on.
    const Case cases[] = {{true, true, "fadeOut , smoothStep", 0},
                          {true, false, "fadeOut", 0},
                          {false, true, "fadeIn , smoothStep", 1},
                          {false, false, "fadeIn", 1}};
    for (const Case& c : cases) {
        // The log is compared as a whole with a single line, so whatever the previous round wrote
        // must be cleared first.
        engine::ClearLog();
        ObjRef h = MakeSprite("FadeHolder", {}, {0, 0, 0}, false);
        ObjRef f = MakeSprite("Faded", {}, {0, 0, 0}, true);
        // Starts at the opposite end from the expected alpha, so an object that never fades fails
        // the check.
        f->setTint({1, 1, 1, c.fadeOut ? 1.0f : 0.0f});
        auto* s = On<StartObjectFadeInOut>(h);
        s->fadeOut = c.fadeOut;
        s->smoothStep = c.smoothStep;
        s->colliderOff = true;
        s->fadeObject = f;
        s->fadeTime = 0.5f;
        s->sfxNumber = 15;
        s->delayTime = 0.25f;
        StepFrames(1);
        EXPECT_FALSE(f->areaEnabled()) << c.line;  // at once
        StepSeconds(0.3);
        EXPECT_EQ(engine::LogLines(), std::vector<std::string>{c.line});
        // About 0.6 seconds in, the fade has run 0.35 of its 0.5 seconds, or 70 percent, so alpha
        // lies clearly between both ends with or without smoothing. The next 0.2 seconds pass the
        // end at 0.25 + 0.5 = 0.75.
        StepSeconds(0.3);
        EXPECT_GT(f->tint().a, 0.05f) << c.line;  // under way
        EXPECT_LT(f->tint().a, 0.95f) << c.line;
        StepSeconds(0.2);
        EXPECT_NEAR(f->tint().a, c.endAlpha, 1e-3) << c.line;
        EXPECT_TRUE(f->areaEnabled()) << c.line;
        w.Destroy(h);
        w.Destroy(f);
    }
    // One sound for each of the four rounds; clearing the log does not touch the list of sounds
    // played.
    EXPECT_EQ(Played("sfx/15"), 4u);
}

TEST_F(ComponentsActivation, ScaleChangeGivesTheClickAreaBackAsItBegins) {
    auto* s = On<StartScaleChange>(holder);
    s->colliderOff = true;
    s->schaleChangeObject = a;
    // The changes are added to the current scale rather than replacing it: x goes from 1 to 1 + 1
    // = 2 and y from 1 to 1 + 0.5 = 1.5.
    s->changeX = 1;
    s->changeY = 0.5f;
    s->changeTime = 0.5f;
    s->delayTime = 0.25f;
    StepFrames(1);
    EXPECT_FALSE(a->areaEnabled());
    StepSeconds(0.3);
    EXPECT_TRUE(a->areaEnabled());  // clickable while it scales
    EXPECT_LT(a->localScale().x, 2);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(a->localScale().x, 2);
    EXPECT_FLOAT_EQ(a->localScale().y, 1.5f);
}

TEST_F(ComponentsActivation, MoveAndRotateAfterTheirDelay) {
    auto* m = On<StartMove>(holder);
    m->colliderOff = true;
    m->moveObject = a;
    m->moveX = 100;
    m->moveY = -50;
    m->moveTime = 0.25f;
    m->delayTime = 0.5f;
    m->move_SpeedUp = true;
    auto* r = On<StartRotate>(holder);
    r->rotateObject = b;
    r->rotateZ = 45;
    r->rotateTime = 0.25f;
    r->delayTime = 0.5f;
    StepFrames(1);
    EXPECT_FALSE(a->areaEnabled());
    // Still inside the half-second delay, so neither object may have begun. After 0.4 more, about
    // 0.85 seconds, both are past their end at 0.5 + 0.25 = 0.75.
    StepSeconds(0.45);
    EXPECT_FLOAT_EQ(a->localPosition().x, 0);
    EXPECT_FLOAT_EQ(b->localEulerAngles().z, 0);
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(a->localPosition().x, 100);
    EXPECT_FLOAT_EQ(a->localPosition().y, -50);
    EXPECT_TRUE(a->areaEnabled());
    EXPECT_NEAR(b->localEulerAngles().z, 45, 1e-3);
}

TEST_F(ComponentsActivation, SoundAndMusicAfterTheirDelay) {
    auto* s = On<StartSFX>(holder);
    s->colliderOff = true;
    s->colliderOffObject = a;
    s->sfxNumber = 1;  // 0.5 seconds
    s->delayTime = 0.25f;
    // Shortens the time the area stays off: it returns at 0.25 + 0.5 - 0.125 = 0.625 seconds,
    // before the clip ends at 0.75. The checks at about 0.55 and 0.65 sit on either side of that.
    s->colliderOffTimeControl = 0.125f;
    auto* m = On<StartBGM>(holder);
    m->bgmNumber = 2;
    m->delayTime = 1;
    StepFrames(1);
    EXPECT_FALSE(a->areaEnabled());
    StepSeconds(0.3);
    EXPECT_EQ(Played("sfx/01"), 1u);
    StepSeconds(0.25);
    EXPECT_FALSE(a->areaEnabled());
    StepSeconds(0.1);  // past 0.25 + 0.5 - 0.125 after the start
    EXPECT_TRUE(a->areaEnabled());
    EXPECT_EQ(audio->PlayingBGM(), -1);
    StepSeconds(0.4);
    EXPECT_EQ(audio->PlayingBGM(), 2);
}

TEST_F(ComponentsActivation, LoopedShakeRenewsUntilHiddenAndNeverResumes) {
    auto* looped = On<StartShake>(holder);
    looped->loop = true;
    looped->shakeObject = a;
    looped->shakeX = looped->shakeY = 20;
    looped->shakeCycle = 0.0625f;
    looped->shakeTime = 0.5f;
    ObjRef once = MakeSprite("Once", {}, {0, 0, 0}, false);
    auto* single = On<StartShake>(once);
    single->shakeObject = b;
    single->shakeX = single->shakeY = 20;
    single->shakeCycle = 0.0625f;
    single->shakeTime = 0.5f;
    StepFrames(1);
    const Vec3 rest{0, 0, 0};
    // Looks after every step instead of once at the end, because a shaking object can happen to be
    // at its rest position at any single moment.
    auto displacedDuring = [&](ObjRef o, double seconds) {
        bool moved = false;
        const double end = w.time() + seconds;
        while (w.time() < end) {
            w.Step(kDt);
            moved |= !(o->localPosition() == rest);
        }
        return moved;
    };
    // Two full shake times of 0.5 seconds have gone by, so movement seen after this must come from
    // a renewed shake, not the first one.
    StepSeconds(1.0);
    EXPECT_TRUE(displacedDuring(a, 0.5));  // a later shake
    EXPECT_FALSE(displacedDuring(b, 0.5));  // the single shake is over
    holder->SetActive(false);
    // Hiding may catch the object away from rest, so the position it was left in is the reference.
    // It must be the same a second after the holder is shown again.
    const Vec3 left = a->localPosition();
    holder->SetActive(true);
    StepSeconds(1);
    EXPECT_TRUE(a->localPosition() == left);
}

// ---------------------------------------------------------------- OnEnable… and OnDisable…

TEST_F(ComponentsActivation, EachShowingTurnsTheAreaOffAtOnceAndOnAfterTheDelay) {
    holder->SetActive(false);
    auto* c = On<OnEnableColliderOff_On>(holder);
    c->colliderObject = a;
    c->delayTime = 1;
    holder->SetActive(true);
    EXPECT_FALSE(a->areaEnabled());
    StepSeconds(0.5);
    holder->SetActive(false);  // cancels the first wait
    holder->SetActive(true);
    EXPECT_FALSE(a->areaEnabled());
    // The first wait would have ended 1 second after the first showing, so an area still off at
    // 1.4 proves it was cancelled. The second wait, counted from the second showing, ends within
    // the next 0.2 seconds.
    StepSeconds(0.9);  // 1.4 s after the first showing
    EXPECT_FALSE(a->areaEnabled());
    StepSeconds(0.2);
    EXPECT_TRUE(a->areaEnabled());
}

TEST_F(ComponentsActivation, ShowingSwitchesAreasAfterTheDelayAndHidingAtOnce) {
    holder->SetActive(false);
    auto* off = On<OnEnableColliderOff>(holder);
    off->colliderObject = a;
    off->delayTime = 0.25f;
    b->setAreaEnabled(false);
    auto* on = On<OnEnableColliderOn>(holder);
    on->colliderObject = b;
    on->delayTime = 0.25f;
    ObjRef c = MakeSprite("C", {}, {0, 0, 0}, true);
    c->setAreaEnabled(false);
    On<OnDisableColliderOn>(holder)->colliderObject = c;
    holder->SetActive(true);
    // Unlike the off-then-on component, this one leaves the area alone until its delay is over.
    EXPECT_TRUE(a->areaEnabled());
    EXPECT_FALSE(b->areaEnabled());
    StepSeconds(0.3);
    EXPECT_FALSE(a->areaEnabled());
    EXPECT_TRUE(b->areaEnabled());
    EXPECT_FALSE(c->areaEnabled());
    holder->SetActive(false);
    EXPECT_TRUE(c->areaEnabled());
}

TEST_F(ComponentsActivation, FadeOnShowingTakesTheFirstFlagSet) {
    struct Case {
        bool in, out, outSmooth;
        float startAlpha, endAlpha;
    };
    // The flags are tried in the order fadeIn, fadeOut, fadeOut_SmoothStep. In the first row a
    // fade-out would leave alpha at 0, so ending on 1 shows that fade-in was taken.
    const Case cases[] = {{true, true, false, 0, 1},  // fade-in wins
                          {false, true, true, 1, 0},
                          {false, false, true, 1, 0},
                          {false, false, false, 0.5f, 0.5f}};  // nothing set: nothing
    for (const Case& c : cases) {
        ObjRef h = MakeSprite("FadeHolder", {}, {0, 0, 0}, false);
        ObjRef f = MakeSprite("Faded", {}, {0, 0, 0}, false);
        h->SetActive(false);
        f->setTint({1, 1, 1, c.startAlpha});
        auto* s = On<OnEnableObjectFadeInOut>(h);
        s->fadeIn = c.in;
        s->fadeOut = c.out;
        s->fadeOut_SmoothStep = c.outSmooth;
        s->fadeObject = f;
        s->fadeTime = 0.5f;
        s->delayTime = 0.25f;
        h->SetActive(true);
        StepSeconds(1);
        EXPECT_NEAR(f->tint().a, c.endAlpha, 0.05f) << c.in << c.out << c.outSmooth;
        w.Destroy(h);
        w.Destroy(f);
    }
}

// ---------------------------------------------------------------- the family together

// A drawer that opens when shown: its contents appear after half a second, the drawer itself
// cannot be clicked for its first second, its handle can only be clicked once the drawer is
// hidden again, and the drawer starts with a thud. Showing it twice does not repeat the thud.
TEST_F(ComponentsActivation, DrawerShownTwiceOpensEachTimeAndThudsOnce) {
    ObjRef drawer = MakeSprite("Drawer", {}, {0, 0, 0}, true);
    ObjRef contents = MakeSprite("Contents", {}, {0, 0, 0}, false);
    ObjRef closed = MakeSprite("ClosedDrawer", {}, {0, 0, 0}, false);
    ObjRef handle = MakeSprite("Handle", {}, {0, 0, 0}, true);
    drawer->SetActive(false);
    contents->SetActive(false);
    handle->setAreaEnabled(false);
    auto* show = On<OnEnableObjectOnOff>(drawer);
    show->onObjects = {contents};
    show->offObjects = {closed};
    show->delayTime = 0.5f;
    auto* guard = On<OnEnableColliderOff_On>(drawer);
    guard->colliderObject = drawer;
    guard->delayTime = 1;
    // Swaps the same two objects back the moment the drawer is hidden, which leaves the second
    // round starting from the same state as the first.
    auto* back = On<OnDisableActiveOnOff>(drawer);
    back->onObjects = {closed};
    back->offObjects = {contents};
    On<OnDisableColliderOn>(drawer)->colliderObject = handle;
    // A start action runs once in the component's life, not at each showing, hence one thud for
    // two rounds.
    auto* thud = On<StartSFX>(drawer);
    thud->sfxNumber = 16;

    for (int round = 0; round < 2; ++round) {
        drawer->SetActive(true);
        EXPECT_FALSE(drawer->areaEnabled());
        StepSeconds(0.55);
        EXPECT_TRUE(Active(contents));
        EXPECT_FALSE(Active(closed));
        EXPECT_FALSE(drawer->areaEnabled());
        StepSeconds(0.5);
        EXPECT_TRUE(drawer->areaEnabled());
        drawer->SetActive(false);
        EXPECT_TRUE(Active(closed));
        EXPECT_FALSE(Active(contents));
        EXPECT_TRUE(handle->areaEnabled());
        // Switched off again so that the next round's check proves that hiding turned it on.
        handle->setAreaEnabled(false);
    }
    EXPECT_EQ(Played("sfx/16"), 1u);
}

// ---------------------------------------------------------------- ShownWhileOn
// A far view follows an object of a close-up: shown exactly while the object and what holds it
// are switched on up to the close-up, whatever the close-up's own switch says (it is off while
// the player is elsewhere); a missing source shows nothing.
TEST_F(ComponentsActivation, ShownWhileOnFollowsTheSourceUpToTheCloseUpWhateverTheCloseUpSays) {
    ObjRef closeUp = Obj("CloseUp", {}, false);
    ObjRef group = Obj("Group", {}, true, closeUp);
    ObjRef source = Obj("Source", {}, true, group);
    ObjRef far = Obj("Far", {}, false);
    auto* c = On<ShownWhileOn>(holder);
    c->source = source;
    c->within = closeUp;
    c->shown = {far};
    StepFrames(1);
    struct Case { bool closeUp, group, source, shown; };
    // The first two rows differ only in the close-up's own switch and expect the same result. The
    // last row shows that the far view comes back after being hidden.
    for (const Case& k : {Case{false, true, true, true}, Case{true, true, true, true}, Case{false, false, true, false},
                          Case{false, true, false, false}, Case{true, false, true, false}, Case{false, true, true, true}}) {
        closeUp->SetActive(k.closeUp);
        group->SetActive(k.group);
        source->SetActive(k.source);
        StepFrames(1);
        EXPECT_EQ(Active(far), k.shown) << "close-up " << k.closeUp << ", group " << k.group << ", source " << k.source;
    }
    // shown again with its holder, it follows at once, before any frame
    holder->SetActive(false);
    // The far object was left shown by the last row. Switching the source off while the holder is
    // hidden means only the refresh on showing can hide it in time for the check below.
    source->SetActive(false);
    holder->SetActive(true);
    EXPECT_FALSE(Active(far));
    c->source = {};
    // The old source is switched on again, so a component still following it would show the far
    // object and fail.
    source->SetActive(true);
    StepFrames(1);
    EXPECT_FALSE(Active(far)) << "no source, nothing shown";
}

// ---------------------------------------------------------------- NearPicture
// A picture of a close-up gets its copies for the deeper zooms by the zoom of the world it lies in
// (the scale of its topmost parent), whatever its own size and that of the groups between: the
// nearest copy that applies, its own picture below the first; shown again at another zoom it is
// right at once, before any frame.
TEST_F(ComponentsActivation, NearPictureFollowsTheZoomOfTheWorldItLiesIn) {
    ObjRef world = Obj("World");
    ObjRef group = Obj("Group", {}, true, world);
    group->setLocalScale({1.8f, 1.8f, 1});
    ObjRef thing = Obj("Thing", {}, true, group);
    thing->sprite->picture = "props/thing";
    thing->setLocalScale({0.8f, 0.8f, 1});
    auto* c = On<NearPicture>(thing);
    // Each threshold pairs with the copy at the same index, in rising order, and applies from its
    // exact value: 2.5 already gives the first copy, 3.7 the second, and anything from 5 up the
    // last.
    c->from = {2.5f, 3.7f, 5};
    c->near = {"props/thing_near2", "props/thing_near3", "props/thing_near4"};
    StepFrames(1);
    struct Case { float zoom; const char* picture; };
    // At zoom 2.2 the object's full scale is 2.2 x 1.8 x 0.8, about 3.17, which would pass the 2.5
    // threshold. Expecting its own picture there proves that only the topmost parent's scale
    // counts. The final row returns to zoom 1 to check that the original picture is restored.
    for (const Case& k : {Case{1.5f, "props/thing"}, Case{2.2f, "props/thing"}, Case{2.5f, "props/thing_near2"},
                          Case{3, "props/thing_near2"}, Case{4.3f, "props/thing_near3"}, Case{6, "props/thing_near4"},
                          Case{12, "props/thing_near4"}, Case{3.7f, "props/thing_near3"}, Case{1, "props/thing"}}) {
        world->setLocalScale({k.zoom, k.zoom, 1});
        StepFrames(1);
        EXPECT_EQ(thing->sprite->picture, k.picture) << "zoom " << k.zoom;
    }
    // Hides the parent rather than the object, so being shown again through a parent must refresh
    // the picture too. The last zoom was 1, so a stale picture would be the object's own.
    group->SetActive(false);
    world->setLocalScale({6, 6, 1});
    group->SetActive(true);
    EXPECT_EQ(thing->sprite->picture, "props/thing_near4") << "shown again nearer";
}

}  // namespace

// Sequences: start runs to the first wait, waits in seconds and frames, stops of every kind.
#include <gtest/gtest.h>

#include "engine/Registry.h"
#include "engine/World.h"

using namespace engine;

namespace {
// Has no behaviour of its own: the tests only need a live component on which to start sequences
// and schedule calls.
struct Runner : Component {
    static void Describe(Schema<Runner>&) {}
};
PORCELAIN_COMPONENT(Runner)

constexpr float kDt = 1.0f / 60;

// Each initialiser uses the member above it, so the order world, object, component has to stay.
// Every test gets a fresh world.
struct SeqTest : ::testing::Test {
    World w;
    ObjRef obj = w.CreateObject("runner");
    Runner* r = w.Get(obj)->AddComponent<Runner>();
    void Frames(int n) {
        for (int i = 0; i < n; ++i) w.Step(kDt);
    }
};

// Adds one entry per stage, so the log's size shows how far a run got: 1 at the first wait, 2
// after it, 3 when finished.
Seq Steps(std::vector<std::string>& log, double wait) {
    log.push_back("begin");
    co_await Wait(wait);
    log.push_back("after wait");
    co_await NextFrame();
    log.push_back("after frame");
}
}  // namespace

TEST_F(SeqTest, StartRunsAtOnceUpToTheFirstWait) {
    std::vector<std::string> log;
    SeqHandle h = r->StartSequence(Steps(log, 0.5));
    EXPECT_TRUE(h);
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    EXPECT_TRUE(r->IsRunning(h));
}

TEST_F(SeqTest, WaitInSecondsResumesInTheFirstFrameThatReachesTheEnd) {
    std::vector<std::string> log;
    r->StartSequence(Steps(log, 0.5));
    // 29/60 is about 0.483 s, just short of the wait.
    Frames(29);
    EXPECT_EQ(log.size(), 1u);
    Frames(1);  // t = 30/60 = 0.5
    EXPECT_EQ(log.back(), "after wait");
    Frames(1);
    EXPECT_EQ(log.back(), "after frame");
}

TEST_F(SeqTest, ZeroOrNegativeWaitLastsUntilTheNextFrame) {
    // Neither value may resume inside StartSequence itself, hence the size check before any frame
    // is stepped.
    for (double wait : {0.0, -1.0}) {
        std::vector<std::string> log;
        r->StartSequence(Steps(log, wait));
        EXPECT_EQ(log.size(), 1u) << wait;
        Frames(1);
        EXPECT_EQ(log.back(), "after wait") << wait;
    }
}

TEST_F(SeqTest, StopByHandleLeavesOthersRunning) {
    std::vector<std::string> a, b;
    SeqHandle ha = r->StartSequence(Steps(a, 0.1));
    SeqHandle hb = r->StartSequence(Steps(b, 0.1));
    r->StopSequence(ha);
    // 0.1 s takes six frames and the last entry one more, so ten let b finish. Both handles then
    // read as not running, one stopped and one completed.
    Frames(10);
    EXPECT_EQ(a.size(), 1u);
    EXPECT_EQ(b.size(), 3u);
    EXPECT_FALSE(r->IsRunning(ha));
    EXPECT_FALSE(r->IsRunning(hb));
}

TEST_F(SeqTest, StopAllAndDeactivationOfAnAncestorStopEverySequence) {
    ObjRef parent = w.CreateObject("parent");
    w.Get(obj)->SetParent(parent);
    std::vector<std::string> a, b;
    r->StartSequence(Steps(a, 0.1));
    r->StopAllSequences();
    // Started after StopAllSequences, so only the parent's deactivation can stop this one.
    r->StartSequence(Steps(b, 0.1));
    w.Get(parent)->SetActive(false);
    w.Get(parent)->SetActive(true);  // reactivation does not bring them back
    Frames(20);
    EXPECT_EQ(a.size(), 1u);
    EXPECT_EQ(b.size(), 1u);
}

TEST_F(SeqTest, StartingOnAnInactiveObjectDoesNothing) {
    w.Get(obj)->SetActive(false);
    std::vector<std::string> log;
    // The empty log shows that calling Steps only creates the sequence; its body runs once
    // StartSequence accepts it.
    SeqHandle h = r->StartSequence(Steps(log, 0.1));
    EXPECT_FALSE(h);
    EXPECT_TRUE(log.empty());
}

namespace {
// Stops its own sequence while its body is executing. The stop takes hold at the following
// co_await, so the line after it still logs.
Seq StopsItself(Runner* r, std::vector<std::string>& log, bool byDeactivation) {
    log.push_back("one");
    co_await NextFrame();
    if (byDeactivation) r->gameObject().SetActive(false);
    else r->StopAllSequences();
    log.push_back("still runs to its next wait");
    co_await NextFrame();
    log.push_back("never");
}
}  // namespace

TEST_F(SeqTest, StopFromInsideEndsAtTheNextWait) {
    for (bool byDeactivation : {false, true}) {
        // The first pass leaves the object inactive, and a sequence can't start on an inactive
        // object.
        w.Get(obj)->SetActive(true);
        std::vector<std::string> log;
        r->StartSequence(StopsItself(r, log, byDeactivation));
        Frames(5);
        EXPECT_EQ(log, (std::vector<std::string>{"one", "still runs to its next wait"})) << byDeactivation;
    }
}

namespace {
Seq Outer(Runner* r, std::vector<std::string>& log) {
    // The inner sequence logs "begin" during this call, before the outer one starts to wait.
    SeqHandle inner = r->StartSequence(Steps(log, 0.05));
    co_await WaitFor(inner);
    log.push_back("outer done");
}
}  // namespace

TEST_F(SeqTest, WaitForAnotherSequence) {
    std::vector<std::string> log;
    r->StartSequence(Outer(r, log));
    Frames(10);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "after wait", "after frame", "outer done"}));
}

TEST_F(SeqTest, AStoppedSequenceLeavesValuesAsTheyWere) {
    auto moveX = [](ObjRef o) -> Seq {
        for (;;) {
            o->setLocalPosition(o->localPosition() + Vec3{1, 0, 0});
            co_await NextFrame();
        }
    };
    SeqHandle h = r->StartSequence(moveX(obj));
    Frames(4);
    r->StopSequence(h);
    Frames(4);
    // One step runs at the start and one in each of four frames, giving 5; the four frames after
    // the stop add nothing.
    EXPECT_FLOAT_EQ(w.Get(obj)->localPosition().x, 5.0f);
}

TEST_F(SeqTest, DestroyingTheOwnerFromInsideItsSequenceIsSafe) {
    auto selfDestroy = [](World& world, ObjRef o) -> Seq {
        co_await NextFrame();
        // Destroys the object whose component runs this sequence, with one more wait still to
        // reach.
        world.Destroy(o);
        co_await NextFrame();
    };
    r->StartSequence(selfDestroy(w, obj));
    Frames(3);
    EXPECT_FALSE(obj);
}

// Scheduled calls by name
TEST_F(SeqTest, ScheduledCallRunsAfterItsDelayAndCanBeCancelled) {
    int a = 0, b = 0;
    r->Schedule("A", 0.25, [&] { ++a; });
    r->Schedule("B", 0.25, [&] { ++b; });
    EXPECT_TRUE(r->IsScheduled("A"));
    r->CancelScheduled("B");
    // 14/60 is about 0.233 s, one frame before the call is due.
    Frames(14);
    EXPECT_EQ(a, 0);
    Frames(1);  // 15/60 = 0.25
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    // A call that has run gives up its name, so it doesn't repeat.
    EXPECT_FALSE(r->IsScheduled("A"));
}

TEST_F(SeqTest, CancelThenRescheduleKeepsOnlyTheNewCall) {
    int hits = 0;
    r->Schedule("TextDel", 3, [&] { ++hits; });
    Frames(60);
    r->CancelScheduled("TextDel");
    r->Schedule("TextDel", 3, [&] { ++hits; });
    // The cancelled call was due at 3 s and the new one, made at 1 s, at 4 s. At 3.5 s a hit could
    // only come from the cancelled call.
    Frames(150);  // 3.5 s after the first call
    EXPECT_EQ(hits, 0);
    Frames(30);
    EXPECT_EQ(hits, 1);
}

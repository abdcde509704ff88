// The walkthrough player: reading steps, their orders, the seeds CI picks, the session scripts,
// and the player itself on small sets of steps through the real game.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Walkthrough.h"

using namespace walkthrough;
namespace fs = std::filesystem;

namespace {

Step Make(const std::string& name, std::vector<std::string> needs, const std::string& gives = "") {
    Step s;
    s.name = name;
    s.file = name + ".step";
    s.needs = std::move(needs);
    s.gives = gives;
    s.lines = {"# step: " + name, "click " + name};
    return s;
}

// start; a, b, c need start; d needs a and b; e needs d
StepSet Diamond() {
    StepSet set;
    set.steps = {Make("start", {}), Make("a", {"start"}), Make("b", {"start"}), Make("c", {"start"}),
                 Make("d", {"a", "b"}), Make("e", {"d"})};
    std::string err;
    EXPECT_TRUE(Link(set, err)) << err;
    return set;
}

std::vector<std::string> Names(const StepSet& set, const std::vector<int>& order) {
    std::vector<std::string> out;
    for (int i : order) out.push_back(set.steps[i].name);
    return out;
}

TEST(WalkthroughSteps, HeadersAreReadAndFaultsNamed) {
    Step s;
    std::string err;
    ASSERT_TRUE(ParseStep("# step: sink-beetle\n# needs: start portrait-eyebrows\n# needs: mirror-look\n"
                          "# gives: inactive \"/bg/Sink/Beetle\"\n# shot: beetle-out\n# slots: -1\n# what the player does\n"
                          "go \"Sink Faucet\"\n# later comments: not headers\n",
                          "restroom/sink-beetle.step", s, err))
        << err;
    EXPECT_EQ(s.name, "sink-beetle");
    EXPECT_EQ(s.needs, (std::vector<std::string>{"start", "portrait-eyebrows", "mirror-look"}));
    EXPECT_EQ(s.gives, "inactive \"/bg/Sink/Beetle\"");
    EXPECT_EQ(s.shot, "beetle-out");
    EXPECT_EQ(s.slots, -1);
    EXPECT_EQ(s.lines.size(), 9u);

    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"# needs: start\ngo Mirror\n", "t.step:1: no \"# step: NAME\" header"},
        {"# step: a b\n", "t.step:1: a step's name is one word"},
        {"# step: a\n# step: b\n", "t.step:2: a second \"step\" header"},
        {"# step: a\n# gives: active X\n# gives: active Y\n", "t.step:3: a second \"gives\" header"},
        {"# step: a\n# gives:\n", "t.step:2: \"gives\" names a condition"},
        {"# step: a\ngo Mirror\n# needs: start\n", "t.step:3: the \"needs\" header belongs at the top"},
        {"# step: a\n# shot: the end\n", "t.step:2: a shot's name is one word"},
        {"# step: a\n# slots: one\n", "t.step:2: \"slots\" is a whole number"},
        {"# step: a\n# slots: 1 2\n", "t.step:2: \"slots\" is a whole number"},
        {"# step: a\n# slots: 11\n", "t.step:2: \"slots\" is a whole number"},
        {"# step: a\n# slots:\n", "t.step:2: \"slots\" is a whole number"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(ParseStep(c.text, "t.step", s, err)) << c.text;
        EXPECT_EQ(err.rfind(c.error, 0), 0u) << c.text << " gave " << err;
    }
}

TEST(WalkthroughSteps, LinkingFindsTwinsAndCirclesAndLeavesOutWhatWaits) {
    std::string err;
    StepSet twins;
    twins.steps = {Make("start", {}), Make("start", {})};
    EXPECT_FALSE(Link(twins, err));
    EXPECT_NE(err.find("the step \"start\" is also"), std::string::npos) << err;

    StepSet circle;
    circle.steps = {Make("start", {}), Make("a", {"c"}), Make("b", {"a"}), Make("c", {"b"})};
    EXPECT_FALSE(Link(circle, err));
    EXPECT_NE(err.find("the needs go round in a circle: a -> c -> b -> a"), std::string::npos) << err;

    // a step that needs one not written yet waits, and so does what needs it
    StepSet partial;
    partial.steps = {Make("start", {}), Make("a", {"start", "later"}), Make("b", {"a"}), Make("c", {"start"})};
    ASSERT_TRUE(Link(partial, err)) << err;
    EXPECT_EQ(Names(partial, CanonicalOrder(partial)), (std::vector<std::string>{"start", "c"}));
    EXPECT_EQ(partial.waiting, (std::vector<std::string>{"a (needs later)", "b (needs a)"}));
    StepSet strict;
    strict.steps = {Make("start", {}), Make("a", {"later"})};
    EXPECT_FALSE(Link(strict, err, true));
    EXPECT_NE(err.find("\"a\" needs \"later\", which no step is"), std::string::npos) << err;
}

TEST(WalkthroughSteps, QuarantineLeavesOutAStepAndWhatNeedsIt) {
    StepSet set = Diamond();
    std::string err;
    ASSERT_TRUE(Quarantine(set, "# why they wait\nb   # its gives holds from the start\n", "q", err)) << err;
    EXPECT_EQ(Names(set, CanonicalOrder(set)), (std::vector<std::string>{"start", "a", "c"}));
    EXPECT_EQ(set.waiting, (std::vector<std::string>{"b (quarantined: its gives holds from the start)",
                                                     "d (needs b, quarantined)", "e (needs b, quarantined)"}));
    StepSet again = Diamond();
    EXPECT_FALSE(Quarantine(again, "\nzz\n", "q", err));
    EXPECT_EQ(err, "q:2: no step \"zz\" to leave out (take the line away)");
}

TEST(WalkthroughCoverage, TheLeftOutListNeedsAReasonForEachKindOnce) {
    std::vector<LeftOut> list;
    std::string err;
    ASSERT_TRUE(ReadLeftOut("# kinds the world leaves out\n\nDemoButton   # the engine's demo scene only\n"
                            "StartSFX#no sound starts with a view\n",
                            "left_out", list, err))
        << err;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].kind, "DemoButton");
    EXPECT_EQ(list[0].why, "the engine's demo scene only");
    EXPECT_EQ(list[0].line, 3);
    EXPECT_EQ(list[1].kind, "StartSFX");
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"DemoButton\n", "left_out:1: \"DemoButton\" has no reason"},
        {"DemoButton #   \n", "left_out:1: \"DemoButton\" has no reason"},
        {"Demo Button  # two words\n", "left_out:1: one component kind a line"},
        {"DemoButton  # demo\n\nDemoButton  # again\n", "left_out:3: \"DemoButton\" is also line 1"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(ReadLeftOut(c.text, "left_out", list, err)) << c.text;
        EXPECT_EQ(err.rfind(c.error, 0), 0u) << c.text << " gave " << err;
    }
}

TEST(WalkthroughCoverage, EveryKindRunsOrIsLeftOutAndTheListCannotGoStale) {
    const std::set<std::string> kinds = {"A", "B", "C", "D"};
    auto list = [](std::vector<std::string> names) {
        std::vector<LeftOut> out;
        for (auto& n : names) out.push_back({n, "why", 1});
        return out;
    };
    // A and B ran, C is left out with a reason: all is well, D is the fault
    KindCoverage c = JudgeKinds(kinds, {"A", "B"}, list({"C"}));
    EXPECT_EQ(c.ran, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(c.leftOut, (std::vector<std::string>{"C"}));
    EXPECT_EQ(c.missing, (std::vector<std::string>{"D"}));
    EXPECT_FALSE(c.ok());
    EXPECT_TRUE(JudgeKinds(kinds, {"A", "B"}, list({"C", "D"})).ok());
    // a kind that is listed but ran (a step or the scene came to use it), and a listed name the
    // game has no kind of (renamed, removed): the list is out of date
    KindCoverage stale = JudgeKinds(kinds, {"A", "B", "C"}, list({"C", "D", "Gone"}));
    EXPECT_EQ(stale.listedButRan, (std::vector<std::string>{"C"}));
    EXPECT_EQ(stale.notAKind, (std::vector<std::string>{"Gone"}));
    EXPECT_EQ(stale.ran, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(stale.leftOut, (std::vector<std::string>{"D"}));
    EXPECT_TRUE(stale.missing.empty());
    EXPECT_FALSE(stale.ok());
}

TEST(WalkthroughOrders, EveryOrderRespectsTheNeedsAndSeedsDiffer) {
    StepSet set = Diamond();
    std::set<std::vector<int>> seen;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        std::vector<int> order = RandomOrder(set, seed);
        ASSERT_EQ(order.size(), set.steps.size());
        std::vector<size_t> at(order.size());
        for (size_t i = 0; i < order.size(); ++i) at[order[i]] = i;
        for (size_t s = 0; s < set.steps.size(); ++s)
            for (int k : set.needs[s]) EXPECT_LT(at[k], at[s]) << "seed " << seed;
        EXPECT_EQ(order, RandomOrder(set, seed));  // the same seed, the same order
        seen.insert(order);
    }
    // start, a and b in either order, then d, e; c in any of the five places among them: 10
    EXPECT_EQ(seen.size(), 10u);
}

TEST(WalkthroughOrders, TheEndingComesLastInEveryOrder) {
    StepSet set = Diamond();
    set.steps.push_back(Make("ending", {"d"}));
    std::string err;
    ASSERT_TRUE(Link(set, err)) << err;
    for (uint64_t seed = 1; seed <= 50; ++seed) EXPECT_EQ(RandomOrder(set, seed).back(), set.Find("ending"));
    EXPECT_EQ(CanonicalOrder(set).back(), set.Find("ending"));
}

TEST(WalkthroughOrders, TheCanonicalOrderFollowsTheChainsTable) {
    StepSet set = Diamond();
    set.rank = {"start", "c", "b", "a"};
    EXPECT_EQ(Names(set, CanonicalOrder(set)), (std::vector<std::string>{"start", "c", "b", "a", "d", "e"}));
}

TEST(WalkthroughOrders, PickedSeedsPutEveryStepBeforeAndAfterTheOthers) {
    StepSet set = Diamond();
    const auto wanted = OrderablePairs(set);
    // a-b, a-c, b-c, c-d, c-e, both ways round
    EXPECT_EQ(wanted.size(), 10u);
    std::set<std::pair<int, int>> missing;
    std::vector<uint64_t> seeds = PickSeeds(set, 12, 400, &missing);
    EXPECT_TRUE(missing.empty());
    std::set<std::pair<int, int>> covered;
    CoverPairs(CanonicalOrder(set), wanted, covered);
    for (uint64_t s : seeds) CoverPairs(RandomOrder(set, s), wanted, covered);
    EXPECT_EQ(covered, wanted);
    // one seed is not enough, and a cap leaves some out
    EXPECT_GT(seeds.size(), 1u);
    PickSeeds(set, 1, 400, &missing);
    EXPECT_FALSE(missing.empty());
}

namespace {

// The most items an order holds at once, by the steps' slots.
int MostHeld(const StepSet& set, const std::vector<int>& order) {
    int held = 0, most = 0;
    for (int i : order) most = std::max(most, held = std::max(0, held + set.steps[i].slots));
    return most;
}

// start; eleven pickups p1 .. p11 after it; u1 and u2 use up p1 and p2 (each needs its own)
// or, with `lock`, u1 uses one item up only once all eleven are taken
StepSet Pickups(bool lock) {
    StepSet set;
    set.steps.push_back(Make("start", {}));
    std::vector<std::string> all;
    for (int i = 1; i <= 11; ++i) {
        all.push_back("p" + std::to_string(i));
        set.steps.push_back(Make(all.back(), {"start"}));
        set.steps.back().slots = 1;
    }
    set.steps.push_back(Make("u1", lock ? all : std::vector<std::string>{"p1"}));
    set.steps.back().slots = -1;
    if (!lock) {
        set.steps.push_back(Make("u2", {"p2"}));
        set.steps.back().slots = -1;
    }
    std::string err;
    EXPECT_TRUE(Link(set, err)) << err;
    return set;
}

}  // namespace

TEST(WalkthroughOrders, APickupWaitsForAFreeSlotAndADeadEndIsFound) {
    // two items used up, each as soon as it is taken: a plain random order often takes all
    // eleven first; the player can always use p1 or p2 up before the eleventh
    StepSet set = Pickups(false);
    EXPECT_EQ(InventoryDeadEnd(set), "");
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        std::vector<int> order = RandomOrder(set, seed);
        ASSERT_EQ(order.size(), set.steps.size());
        EXPECT_LE(MostHeld(set, order), kInventorySlots) << "seed " << seed;
    }
    EXPECT_LE(MostHeld(set, CanonicalOrder(set)), kInventorySlots);
    // the only use needs all eleven: after any ten every slot is full and nothing can be used up
    std::string dead = InventoryDeadEnd(Pickups(true));
    EXPECT_EQ(dead.rfind("10 slots full; left:", 0), 0u) << dead;
    EXPECT_NE(dead.find(" u1"), std::string::npos) << dead;
}

// The chain itself: no state fills the ten slots for good, and no seeded order overfills them
// (seed 294 took a tenth item and then the Cigar before anything was used up).
TEST(WalkthroughOrders, TheChainsOrdersFitTheTenSlots) {
    StepSet set;
    std::string err;
    ASSERT_TRUE(ReadSteps(std::string(PORCELAIN_SOURCE_DIR) + "/tests/walkthrough", set, err)) << err;
    ASSERT_GE(set.Find("pigeon-cigar"), 0);
    EXPECT_EQ(set.steps[set.Find("pigeon-cigar")].slots, 1);
    EXPECT_EQ(InventoryDeadEnd(set), "");
    EXPECT_LE(MostHeld(set, CanonicalOrder(set)), kInventorySlots);
    for (uint64_t seed = 1; seed <= 2000; ++seed)
        EXPECT_LE(MostHeld(set, RandomOrder(set, seed)), kInventorySlots) << "seed " << seed;
}

TEST(WalkthroughSessions, BreaksSaveAndContinueAndLinesLeadBackToTheirSteps) {
    StepSet set = Diamond();
    set.steps[1].lines = {"# step: a", "# gives: active A", "click A", "expect active A"};
    set.steps[1].gives = "active A";
    set.steps.push_back(Make("mirror-save", {"start"}));
    std::string err;
    ASSERT_TRUE(Link(set, err)) << err;
    SessionOptions o;
    o.viewsDir = "/v";
    o.saveStep = set.Find("mirror-save");
    o.randomInput = "click at screen 1 1\n";
    std::vector<int> order = {0, 1, 2, 3};
    std::vector<bool> breaks = {false, true, false};  // after a
    auto sessions = BuildSessions(set, order, breaks, o);
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_EQ(sessions[0].steps, (std::vector<int>{0, 1}));
    EXPECT_TRUE(sessions[0].saves);
    EXPECT_FALSE(sessions[0].continues);
    EXPECT_TRUE(sessions[1].continues);
    EXPECT_FALSE(sessions[1].saves);
    // every line has its origin; "click A" leads back to line 3 of a's file
    for (auto& s : sessions) {
        std::istringstream in(s.script);
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        ASSERT_EQ(lines.size(), s.origin.size());
    }
    std::istringstream in(sessions[0].script);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    auto at = std::find(lines.begin(), lines.end(), "click A");
    ASSERT_NE(at, lines.end());
    const Origin& og = sessions[0].origin[size_t(at - lines.begin())];
    EXPECT_EQ(og.step, 1);
    EXPECT_EQ(og.line, 3);
    // a step that gives something is skipped when it holds, and checked after
    EXPECT_NE(sessions[0].script.find("if not active A\n"), std::string::npos);
    EXPECT_NE(sessions[0].script.find("end\nexpect active A\n"), std::string::npos);
    // the random input follows the first step; the save ends the first session
    EXPECT_LT(sessions[0].script.find("click start"), sessions[0].script.find("click at screen 1 1"));
    EXPECT_LT(sessions[0].script.find("click A"), sessions[0].script.find("click mirror-save"));
    EXPECT_NE(sessions[1].script.find("click Title/Play"), std::string::npos);
    EXPECT_EQ(sessions[1].script.find("click at screen 1 1"), std::string::npos);
}

TEST(WalkthroughInput, RandomInputIsSeededAndKeepsOffTheOptions) {
    EXPECT_EQ(RandomInput(5, 200), RandomInput(5, 200));
    EXPECT_NE(RandomInput(5, 200), RandomInput(6, 200));
    std::istringstream in(RandomInput(9, 2000));
    int clicks = 0;
    for (std::string l; std::getline(in, l);) {
        int x = 0, y = 0;
        if (std::sscanf(l.c_str(), "click at screen %d %d", &x, &y) == 2) {
            ++clicks;
            EXPECT_FALSE(x > 1680 && y > 880) << l;
            EXPECT_TRUE(x >= 0 && x < 1920 && y >= 0 && y < 1080) << l;
        }
    }
    EXPECT_GT(clicks, 500);
}

TEST(WalkthroughInput, FailuresAreReadFromTheGamesMessage) {
    int line = 0;
    std::string msg;
    EXPECT_TRUE(ParseFailure("log line\nporcelain: /r/s-1.script:42: go Mirror: no way\n", "/r/s-1.script", line, msg));
    EXPECT_EQ(line, 42);
    EXPECT_EQ(msg, "go Mirror: no way");
    EXPECT_FALSE(ParseFailure("porcelain: /r/s-2.script:x: y\n", "/r/s-2.script", line, msg));
}

// ---------------------------------------------------------------- the player, through the game

class WalkthroughPlayer : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("porcelain-walkthrough-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "steps");
        // the slice's own steps and views, and the step of each test
        fs::copy(std::string(PORCELAIN_SOURCE_DIR) + "/tests/walkthrough/start", dir / "steps/start", fs::copy_options::recursive);
        fs::create_directories(dir / "steps/restroom");
        for (const char* f : {"mirror-look.step", "mirror-save.step"})
            fs::copy(std::string(PORCELAIN_SOURCE_DIR) + "/tests/walkthrough/restroom/" + f, dir / "steps/restroom" / f);
        fs::copy(std::string(PORCELAIN_SOURCE_DIR) + "/tests/walkthrough/views", dir / "steps/views", fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(dir); }
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((dir / "steps" / rel).parent_path());
        std::ofstream(dir / "steps" / rel) << text;
    }
    int Play(const std::string& args, std::string& out) {
        std::string cmd = "'" WALKTHROUGH_EXE "' --exe '" PORCELAIN_EXE "' --steps '" + (dir / "steps").string() +
                          "' --out '" + (dir / "out").string() + "' " + args + " > '" + (dir / "out.txt").string() + "' 2>&1";
        int status = std::system(cmd.c_str());
        std::ifstream f(dir / "out.txt");
        std::stringstream s;
        s << f.rdbuf();
        out = s.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(WalkthroughPlayer, SavesQuitsContinuesAndSkipsWhatIsGiven) {
    // a check that the mirror's steam stays once the mirror was looked at, and a second look
    // that finds it given already
    Write("x/steam-stays.step", "# step: steam-stays\n# needs: mirror-look\ngo Mirror\ngo null\n"
                                "expect active \"/backGround_Restroom/Mirror/Steam\"\n");
    Write("x/look-again.step", "# step: look-again\n# needs: mirror-look\n# gives: active \"/backGround_Restroom/Mirror/Steam\"\n"
                               "log never played\n");
    std::string out;
    // a save, a quit and a new start at every step boundary (seed 4 saves at the mirror before
    // the first look: the continued game starts stepped back from the mirror, steam and all, so
    // the first look is given already too)
    ASSERT_EQ(Play("--seed 4 --saves 1", out), 0) << out;
    EXPECT_NE(out.find("seed 4 ok: 5 steps (skipped, already given: mirror-look look-again), 5 sessions"), std::string::npos) << out;
    EXPECT_NE(out.find("views entered: "), std::string::npos) << out;
    // the folder of a run that went well is not kept
    EXPECT_FALSE(fs::exists(dir / "out/seed-4"));
}

TEST_F(WalkthroughPlayer, CiFailsOnAViewNeverEnteredOrAKindNeitherRunNorLeftOut) {
    // the slice's few steps enter a few views and run a few kinds: every run goes well, and --ci
    // still fails, naming what was never entered and what neither ran nor is listed
    std::string out;
    ASSERT_EQ(Play("--ci --max-seeds 0", out), 1) << out;
    EXPECT_NE(out.find("canonical order ok"), std::string::npos) << out;
    EXPECT_NE(out.find("never entered: "), std::string::npos) << out;
    EXPECT_NE(out.find("Toilet Cubicle 1"), std::string::npos) << out;
    EXPECT_NE(out.find("neither ran nor left out: "), std::string::npos) << out;
    EXPECT_NE(out.find("PipeRoomVent"), std::string::npos) << out;
    EXPECT_NE(out.find("coverage FAILED"), std::string::npos) << out;
    // a list that names a kind that ran (the mirror's save) or no kind at all is stale
    Write("left_out", "SaveData   # wrongly listed\nNoSuchKind # renamed long ago\n");
    ASSERT_EQ(Play("--ci --max-seeds 0", out), 1) << out;
    EXPECT_NE(out.find("left out, yet they ran: SaveData"), std::string::npos) << out;
    EXPECT_NE(out.find("left out, but the game has no such kind: NoSuchKind"), std::string::npos) << out;
    // a line without its reason is refused before anything is played
    Write("left_out", "DemoButton\n");
    ASSERT_EQ(Play("--ci --max-seeds 0", out), 2) << out;
    EXPECT_NE(out.find("left_out:1: \"DemoButton\" has no reason"), std::string::npos) << out;
    // without --ci the figures are only reported
    Write("left_out", "");
    ASSERT_EQ(Play("--canonical", out), 0) << out;
    EXPECT_NE(out.find("neither ran nor left out: "), std::string::npos) << out;
}

TEST_F(WalkthroughPlayer, AStepWhoseGivesHoldsFromTheStartFailsTheCanonicalOrder) {
    // "inactive" of an object that is not there (or under one that is off) holds from the start
    Write("x/pot.step", "# step: pot\n# needs: start\n# gives: inactive \"/backGround_Restroom/NoSuchProp\"\n"
                        "go Mirror\n");
    std::string out;
    ASSERT_EQ(Play("--canonical", out), 1) << out;
    EXPECT_NE(out.find("what these steps give holds already right after the first step"), std::string::npos) << out;
    EXPECT_NE(out.find("  pot (" + (dir / "steps/x/pot.step").string() + ")"), std::string::npos) << out;
}

TEST_F(WalkthroughPlayer, TheBackWallStepStartsWhereverAlongTheWallThePlayerStands) {
    // random clicks before the steps (seeds 29 and 94 of --random-input 40) had left the player
    // two steps along the back wall: `go` found the view entered and the step expected its start
    fs::copy(std::string(PORCELAIN_SOURCE_DIR) + "/tests/walkthrough/restroom/back-wall.step",
             dir / "steps/restroom/back-wall.step");
    Write("x/along.step", "# step: along\n# needs: start\ngo \"Back Wall\"\nwait until cover clear\n"
                          "key tap Right\nwait 0.7\nkey tap Right\nwait 0.7\n"
                          "expect position \"/Main Camera\" 2492 -6480 within 1\n");
    std::string out;
    ASSERT_EQ(Play("--order \"start along back-wall\"", out), 0) << out;
}

TEST_F(WalkthroughPlayer, TheSinkStepTakesTheBeetleWhenTheFingerIsUpAlready) {
    // random clicks before the steps (seed 451 of --random-input 40) had clicked the blood: the
    // finger was up, the step took that for the beetle taken and was skipped
    for (const char* f : {"mirror-pot-tweezers.step", "portrait-eyebrows.step", "sink-beetle.step"})
        fs::copy(std::string(PORCELAIN_SOURCE_DIR) + "/tests/walkthrough/restroom/" + f, dir / "steps/restroom" / f);
    Write("x/finger-up.step", "# step: finger-up\n# needs: start\ngo \"Sink Faucet\"\nwait until cover clear\n"
                              "click \"/backGround_Restroom/Sink/Blood\"\n"
                              "wait until active \"/backGround_Restroom/Sink/FingerParent\" timeout 4\n");
    Write("x/beetle-taken.step", "# step: beetle-taken\n# needs: sink-beetle\nexpect has item Beetle\n");
    std::string out;
    ASSERT_EQ(Play("--order \"start finger-up mirror-pot-tweezers portrait-eyebrows sink-beetle beetle-taken\"", out), 0)
        << out;
}

TEST_F(WalkthroughPlayer, PickupStepsPlayOnFromWhatClicksBeforeThemLeft) {
    // random clicks before the steps (--random-input 200: seeds 344 and 322) had lifted the mirror's
    // pot, and pulled cubicle 3's head lever without taking the fly
    for (const char* f : {"restroom/mirror-pot-earthworm.step", "restroom/toilet-paper.step", "cubicles/cubicle3-open.step",
                          "cubicles/cubicle3-flush.step"}) {
        fs::create_directories((dir / "steps" / f).parent_path());
        fs::copy(std::string(PORCELAIN_SOURCE_DIR) + "/tests/walkthrough/" + f, dir / "steps" / f);
    }
    Write("x/pot-up.step", "# step: pot-up\n# needs: start\ngo \"Mirror Pot\"\nwait until cover clear\n"
                           "click \"/backGround_Restroom/MirrorPot/Pot\"\nwait 0.5\n");
    Write("x/bucket-aside.step", "# step: bucket-aside\n# needs: start\ngo \"Cleaning Supplies\"\nwait until cover clear\n"
                                 "click \"/backGround_Restroom/CleaningCorner/Bucket\"\n"
                                 "wait until active \"/backGround_Restroom/CleaningCorner/BucketAside\" timeout 2\n");
    Write("x/flushed.step", "# step: flushed\n# needs: cubicle3-open\ngo \"Toilet Cubicle 3\"\n"
                            "click \"/backGround_Restroom/Toilet Cubicle 3/Levers/HeadLever\"\n"
                            "wait until active \"/backGround_Restroom/Toilet Cubicle 3/AfterFlush/Fly\" timeout 8\n"
                            "wait until arrows bottom timeout 3\n");
    Write("x/fly-taken.step", "# step: fly-taken\n# needs: cubicle3-flush\nexpect has item Fly\n");
    std::string out;
    ASSERT_EQ(Play("--order \"start pot-up mirror-pot-earthworm bucket-aside toilet-paper cubicle3-open flushed "
                   "cubicle3-flush fly-taken\"",
                   out),
              0)
        << out;
}

TEST_F(WalkthroughPlayer, AFailureNamesTheSeedTheOrderTheStepAndKeepsTheDump) {
    Write("x/wrong-view.step", "# step: wrong-view\n# needs: mirror-look\n# gives: active \"/Nothing\"\n"
                               "go Mirror\n\nexpect view is \"Toilet Cubicle 1\"\n");
    std::string out;
    ASSERT_EQ(Play("--seed 2 --saves 0", out), 1) << out;
    EXPECT_NE(out.find("seed 2 FAILED in step \"wrong-view\" at " + (dir / "steps/x/wrong-view.step").string() + ":6"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("order: start "), std::string::npos) << out;
    EXPECT_NE(out.find("the view is \"Mirror\""), std::string::npos) << out;
    EXPECT_NE(out.find("again: "), std::string::npos) << out;
    EXPECT_TRUE(fs::exists(dir / "out/seed-2/session-1.json"));
    EXPECT_TRUE(fs::exists(dir / "out/seed-2/session-1.out"));
    // a step whose go cannot get there says which view and entry
    Write("views/x.views", "view \"Pot Two\" from \"Mirror\" click \"/backGround_Restroom/NoSuchPot\"\n");
    Write("x/wrong-view.step", "# step: wrong-view\n# needs: start\ngo \"Pot Two\"\n");
    ASSERT_EQ(Play("--canonical", out), 1) << out;
    EXPECT_NE(out.find("no object /backGround_Restroom/NoSuchPot: click /backGround_Restroom/NoSuchPot (x.views:1), "
                       "the entry of \"Pot Two\" from \"Mirror\""),
              std::string::npos)
        << out;
}

}  // namespace

// The game's "lookahead:" lines of a run's log, each with the step it came in; the misses judged
// against the accepted list.
TEST(WalkthroughLookahead, ViewChangesAreReadWithTheirStepAndJudgedAgainstTheList) {
    const std::string log =
        "lookahead: in place null -> \"EyeOpeningEffect\"\n"
        "script: walkthrough: step start\n"
        "lookahead: predicted null -> \"Mirror\" (way 3 of 13)\n"
        "other: lookahead: missed null -> \"Not a line of the check\" by x: y\n"
        "script: walkthrough: step octopus\n"
        "lookahead: missed \"Cleaning Sink\" -> \"Fly Pigeon\" by no click since the view before: Main Camera at "
        "(2386, 0); 2 views were predicted\n"
        "lookahead: missed \"Octopus\" -> null by /backGround_Restroom/Drain (Drain): Main Camera at (1, 2); 1 views "
        "were predicted\n";
    const std::vector<ViewChange> c = ViewChanges(log);
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].step, "");
    EXPECT_EQ(c[0].verdict, "in place");
    EXPECT_EQ(c[0].change, "null -> \"EyeOpeningEffect\"");
    EXPECT_EQ(c[1].step, "start");
    EXPECT_EQ(c[1].verdict, "predicted");
    EXPECT_EQ(c[1].change, "null -> \"Mirror\"");
    EXPECT_EQ(c[2].step, "octopus");
    EXPECT_EQ(c[2].change, "\"Cleaning Sink\" -> \"Fly Pigeon\"");
    EXPECT_EQ(c[2].detail.rfind("no click since the view before: Main Camera at (2386, 0)", 0), 0u) << c[2].detail;
    EXPECT_EQ(c[3].change, "\"Octopus\" -> null");

    std::vector<ExpectedMiss> list;
    std::string err;
    ASSERT_TRUE(ReadExpectedMisses("# accepted\n\n\"Cleaning Sink\"  ->  \"Fly Pigeon\"  # the camera follows the bird\n"
                                   "null -> \"Ending\"  # not played here\n",
                                   "lookahead_misses", list, err))
        << err;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].change, "\"Cleaning Sink\" -> \"Fly Pigeon\"");
    EXPECT_EQ(list[0].why, "the camera follows the bird");
    EXPECT_EQ(list[0].line, 3);
    // the octopus's miss is listed nowhere; the ending's line is stale
    MissJudgement j = JudgeMisses(c, list);
    ASSERT_EQ(j.unexpected.size(), 1u);
    EXPECT_EQ(j.unexpected[0].change, "\"Octopus\" -> null");
    EXPECT_EQ(j.unexpected[0].step, "octopus");
    ASSERT_EQ(j.stale.size(), 1u);
    EXPECT_EQ(j.stale[0].line, 4);
    EXPECT_FALSE(j.ok());
    list.erase(list.begin() + 1);
    list.push_back({"\"Octopus\" -> null", "why", 5});
    EXPECT_TRUE(JudgeMisses(c, list).ok());

    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"\"A\" -> \"B\"\n", "m:1: \"A\" -> \"B\" has no reason"},
        {"A -> \"B\"  # unquoted\n", "m:1: one view change a line"},
        {"\"A\" \"B\"  # no arrow\n", "m:1: one view change a line"},
        {"\"A\" -> null  # one\n\"A\"->null  # again\n", "m:2: \"A\" -> null is also line 1"},
    };
    for (const Case& k : cases) {
        EXPECT_FALSE(ReadExpectedMisses(k.text, "m", list, err)) << k.text;
        EXPECT_EQ(err.rfind(k.error, 0), 0u) << k.text << " gave " << err;
    }
}

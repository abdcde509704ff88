// The walkthrough player's parts that need no game: the steps (tests/walkthrough/**, format in
// tests/walkthrough/README.md), their orders, where a run saves and continues, the random input
// before the steps, and the scripts of the sessions a run is played in.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace walkthrough {

// A small fixed generator (SplitMix64): the same seed gives the same orders on every machine.
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed) {}
    uint64_t Next();
    // 0 .. n-1
    uint64_t Below(uint64_t n) { return n ? Next() % n : 0; }
    double Unit() { return double(Next() >> 11) / double(1ull << 53); }

private:
    uint64_t s_;
};

struct Step {
    std::string name;
    std::string file;   // as found, for messages
    std::string area;   // the folder it is in (restroom, cubicle1, ...)
    std::vector<std::string> needs;
    std::string gives;  // a condition; empty: never skipped
    std::string shot;   // the name of its end picture in the gallery (default: the step's name)
    // inventory slots the step fills (a pickup: 1) or frees (items used up: -2); a step that
    // fills a slot needs it free when it begins. 0: it takes nothing or swaps (uses up first)
    int slots = 0;
    std::vector<std::string> lines;  // the whole file, line by line (headers included)
};

struct StepSet {
    std::vector<Step> steps;
    std::map<std::string, int> index;
    std::vector<std::vector<int>> needs;  // direct needs, by index
    std::vector<std::set<int>> before;    // everything each step needs, directly or not
    std::vector<std::string> rank;        // the chain's order in README.md, for the canonical order
    // steps left out because a step they need is not written yet: "name (needs x)"
    std::vector<std::string> waiting;

    int Find(const std::string& name) const {
        auto i = index.find(name);
        return i == index.end() ? -1 : i->second;
    }
};

// Reads one step file's headers. False with "FILE:LINE: what" when they are faulty.
bool ParseStep(const std::string& text, const std::string& file, Step& out, std::string& error);
// Reads every step under `dir` (files other than *.md, *.views and the lists named below), checks the names are
// unique and nothing needs itself through others. A step that needs a step nobody has written
// yet is left out with everything that needs it (listed in `waiting`); with `strict` that is an
// error.
bool ReadSteps(const std::string& dir, StepSet& out, std::string& error, bool strict = false);
// Leaves out the steps named in a quarantine file ("NAME  # why", one a line) and every step
// that needs them; `waiting` says so. False with an error for a name no step has.
bool Quarantine(StepSet& set, const std::string& text, const std::string& file, std::string& error);
// The same, from steps already read (tests).
bool Link(StepSet& set, std::string& error, bool strict = false);

// The game's inventory: a pickup with every slot full is refused ("My pockets are full.").
inline constexpr int kInventorySlots = 10;

// The canonical order: the chain's order of README.md wherever the needs allow.
std::vector<int> CanonicalOrder(const StepSet& set);
// A random order that respects the needs and the ten slots: a pickup that the chosen moment
// would find the inventory full for gives way to another ready step (as a player uses
// something up first). Where no ready step fits, the order goes on regardless (and its run
// fails at the full inventory: InventoryDeadEnd finds such states).
std::vector<int> RandomOrder(const StepSet& set, uint64_t seed);
// A state the chain can reach in which every slot is full and no step that still has to run
// can (each is a pickup): "" when there is none, else the items held and the steps left.
// Steps that take no slot are played as soon as they can, since playing them never hurts.
std::string InventoryDeadEnd(const StepSet& set);
// For each boundary after step i (i < n - 1): whether the run saves, quits and continues there.
std::vector<bool> SaveBreaks(size_t steps, uint64_t seed, double chance);

// Every (a, b) with a before b in some valid order: neither needs the other.
std::set<std::pair<int, int>> OrderablePairs(const StepSet& set);
// Pairs an order puts in that order.
void CoverPairs(const std::vector<int>& order, const std::set<std::pair<int, int>>& wanted,
                std::set<std::pair<int, int>>& covered);
// The fewest seeds of 1..candidates (greedy, at most maxSeeds) whose orders put every step at
// least once before and once after each step it does not depend on; `missing` gets the pairs
// still uncovered.
std::vector<uint64_t> PickSeeds(const StepSet& set, int maxSeeds, uint64_t candidates,
                                std::set<std::pair<int, int>>* missing = nullptr);

// `count` seeded random clicks, drags, key taps and holds as script lines, on a screen of
// 1920 x 1080 pixels, keeping clear of the options icon in the top right corner (a quit there
// would end the run).
std::string RandomInput(uint64_t seed, int count);

// The component kinds the world leaves out on purpose (tests/walkthrough/left_out): one kind a
// line with its reason after a `#`. False with "FILE:LINE: what" for a line without a reason,
// a kind named twice or a line that is not one word.
struct LeftOut {
    std::string kind, why;
    int line = 0;
};
bool ReadLeftOut(const std::string& text, const std::string& file, std::vector<LeftOut>& out, std::string& error);

// The view changes of a run as the game logs them (game/navigation/LookaheadCheck: whether
// each view entered was among the views ahead of the one left), with the step each came in.
struct ViewChange {
    std::string step;     // the step being played ("" before the first)
    std::string verdict;  // "predicted", "in place" or "missed"
    std::string change;   // "FROM" -> "TO" (null: the panorama)
    std::string detail;   // of a miss: what was clicked and where the camera and the objects went
};
std::vector<ViewChange> ViewChanges(const std::string& output);

// The misses known and accepted (tests/walkthrough/lookahead_misses): one change a line,
// `"FROM" -> "TO"  # why`. False with "FILE:LINE: what" for a line without a reason, a change
// named twice or a line that is not a change.
struct ExpectedMiss {
    std::string change, why;
    int line = 0;
};
bool ReadExpectedMisses(const std::string& text, const std::string& file, std::vector<ExpectedMiss>& out,
                        std::string& error);
// The misses no line accepts, and the lines no miss of these changes needs any more.
struct MissJudgement {
    std::vector<ViewChange> unexpected;
    std::vector<ExpectedMiss> stale;
    bool ok() const { return unexpected.empty() && stale.empty(); }
};
MissJudgement JudgeMisses(const std::vector<ViewChange>& changes, const std::vector<ExpectedMiss>& expected);

// Every kind of the game against what the runs started or acted and the left-out list.
struct KindCoverage {
    std::vector<std::string> ran;           // started or acted in some run (listed or not)
    std::vector<std::string> leftOut;       // listed, and never ran
    std::vector<std::string> missing;       // neither ran nor listed
    std::vector<std::string> listedButRan;  // listed, yet it ran: the line is out of date
    std::vector<std::string> notAKind;      // listed, and the game has no such kind
    bool ok() const { return missing.empty() && listedButRan.empty() && notAKind.empty(); }
};
KindCoverage JudgeKinds(const std::set<std::string>& kinds, const std::set<std::string>& ran,
                        const std::vector<LeftOut>& list);

// Where a line of a session's script came from.
struct Origin {
    int step = -1;     // -1: written by the player itself
    int line = 0;      // line in the step's file
    std::string what;  // for the player's own lines: "the save", "the title's play button"
};

struct SessionOptions {
    std::string viewsDir;
    std::string galleryDir;  // empty: no pictures
    std::string randomInput; // script lines played after the first step, in the first session
    int saveStep = -1;       // the step whose body saves (the mirror's reflection)
    // after the first step, whether any other step's `gives` holds already (it never would run)
    bool checkGives = false;
};

struct Session {
    std::vector<int> steps;  // in play order
    bool continues = false;  // starts from the title of a saved game
    bool saves = false;      // ends at the save point
    std::string script;
    std::vector<Origin> origin;  // by script line - 1
};

// The scripts of a run: the steps in `order`, cut into sessions where `breaks` says.
std::vector<Session> BuildSessions(const StepSet& set, const std::vector<int>& order, const std::vector<bool>& breaks,
                                   const SessionOptions& options);

// Reads "FILE:LINE: message" of a failed run; false when the text has none.
bool ParseFailure(const std::string& output, const std::string& scriptFile, int& line, std::string& message);

}  // namespace walkthrough

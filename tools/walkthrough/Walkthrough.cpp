/*
 * Turns a folder of step files into scripts that play the whole game, and judges the output of
 * those runs. ReadSteps parses the files and passes them to Link, which resolves names to indexes
 * and refuses circular needs; Quarantine can then take steps out and links again. CanonicalOrder
 * and RandomOrder arrange the linked steps within the inventory limit, and BuildSessions turns an
 * order and its save breaks into one script per process start, with an origin for each script
 * line. The functions at the end read run output and hand-kept lists, and compare the two. Steps
 * are known by their index in StepSet::steps, so orders, pairs and needs are valid only until the
 * set is linked again.
 */
#include "Walkthrough.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>

#include "engine/RandomInput.h"

namespace walkthrough {

namespace fs = std::filesystem;

// Adds a fixed odd constant to the state, so it passes through all 2^64 values before repeating,
// then scrambles a copy. Unsigned arithmetic wraps the same way everywhere, so a seed gives the
// same numbers on each platform. The seeds PickSeeds returns depend on that.
uint64_t Rng::Next() {
    uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

namespace {

// A line break is not trimmed: callers pass single lines already cut by Lines. Text made only of
// blanks gives an empty string.
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Element i is line i + 1 of the text, which the error messages and the origins of script lines
// count on. Blank lines are kept for that reason; a final line break adds no extra line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l)) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        out.push_back(l);
    }
    return out;
}

// An empty file counts as read and gives empty text; false means only that the file could not be
// opened.
bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    std::stringstream s;
    s << f.rdbuf();
    out = s.str();
    return true;
}

// A script word quoted when it needs it (as the game's scripts quote).
std::string Quote(const std::string& w) {
    // An empty word needs quotes to be seen as a word at all, and a leading # would read as a
    // comment. A # further in does no harm.
    bool plain = !w.empty() && w[0] != '#';
    for (char c : w)
        if (c == ' ' || c == '\t' || c == '"' || c == '\\') plain = false;
    if (plain) return w;
    std::string q = "\"";
    for (char c : w) {
        if (c == '"' || c == '\\') q += '\\';
        q += c;
    }
    return q + "\"";
}

}  // namespace

// Only comment lines of the form "# key: value" with one of the five known keys are headers; other
// comments pass unnoticed. The whole text stays in out.lines, headers included, so line numbers in
// a built script still match the file. On failure `out` is left half filled.
bool ParseStep(const std::string& text, const std::string& file, Step& out, std::string& error) {
    out = Step{};
    out.file = file;
    out.lines = Lines(text);
    bool headers = true;
    for (size_t i = 0; i < out.lines.size(); ++i) {
        std::string l = Trim(out.lines[i]);
        if (l.empty()) continue;
        // The first command closes the header block. A known header after it is refused further
        // down rather than ignored, so a misplaced "needs" cannot silently change the order of
        // play.
        if (l[0] != '#') {
            headers = false;
            continue;
        }
        std::string body = Trim(l.substr(1));
        size_t colon = body.find(':');
        if (colon == std::string::npos) continue;
        std::string key = body.substr(0, colon), value = Trim(body.substr(colon + 1));
        if (key != "step" && key != "needs" && key != "gives" && key != "shot" && key != "slots") continue;
        auto fail = [&](const std::string& why) {
            error = file + ":" + std::to_string(i + 1) + ": " + why;
            return false;
        };
        if (!headers) return fail("the \"" + key + "\" header belongs at the top, before the first command");
        if (key == "step") {
            // The name must be one word because "needs" is split at blanks: a name with a space in
            // it could never be matched there.
            if (!out.name.empty()) return fail("a second \"step\" header");
            if (value.empty() || value.find_first_of(" \t\"") != std::string::npos)
                return fail("a step's name is one word");
            out.name = value;
        } else if (key == "needs") {
            // Several "needs" headers add up, and one header can name several steps: "# needs: key
            // lamp" gives two entries.
            std::istringstream w(value);
            for (std::string n; w >> n;) out.needs.push_back(n);
        } else if (key == "gives") {
            if (!out.gives.empty()) return fail("a second \"gives\" header (a step gives one condition)");
            if (value.empty()) return fail("\"gives\" names a condition, as after expect");
            out.gives = value;
        } else if (key == "slots") {
            size_t used = 0;
            int n = 0;
            // std::stoi throws on text that is no number and stops quietly at the first odd
            // character. `used` catches both: "1x" parses as 1 but uses one character of two, and
            // is refused.
            try {
                n = std::stoi(value, &used);
            } catch (...) {
                used = 0;
            }
            if (value.empty() || used != value.size() || n < -kInventorySlots || n > kInventorySlots)
                return fail("\"slots\" is a whole number of inventory slots, -10 to 10 (1: a pickup, -1: an item used up)");
            out.slots = n;
        } else {
            // A slash is refused because BuildSessions puts the name straight into the path of a
            // picture, as the file name inside the area's folder.
            if (value.empty() || value.find_first_of(" \t\"/") != std::string::npos)
                return fail("a shot's name is one word (letters, digits, -)");
            out.shot = value;
        }
    }
    if (out.name.empty()) {
        error = file + ":1: no \"# step: NAME\" header";
        return false;
    }
    return true;
}

namespace {

// The step names of the chain's table in README.md, in order (names in parentheses are
// mentions, not steps of that row).
std::vector<std::string> ReadmeRank(const std::string& text) {
    std::vector<std::string> out;
    for (const std::string& l : Lines(text)) {
        // Only table rows that start with "| " count. In "| `a` (after `b`) | `c` |" the depth is
        // 1 at `b`, so the result is a, c.
        if (l.rfind("| ", 0) != 0) continue;
        int depth = 0;
        for (size_t i = 0; i < l.size(); ++i) {
            if (l[i] == '(') ++depth;
            else if (l[i] == ')') depth = std::max(0, depth - 1);
            else if (l[i] == '`' && depth == 0) {
                size_t e = l.find('`', i + 1);
                if (e == std::string::npos) break;
                out.push_back(l.substr(i + 1, e - i - 1));
                // Jumps to the closing backtick, so parentheses inside a name do not change the
                // depth and the closing mark does not open another name.
                i = e;
            }
        }
    }
    return out;
}

}  // namespace

// Fills index, needs and before from the steps' names, and has to run again whenever steps are
// added, removed or moved. When strict, a need that no step meets is an error; otherwise the step
// is moved to `waiting`. On failure the set may be partly rebuilt.
bool Link(StepSet& set, std::string& error, bool strict) {
    // steps that wait for a step not written yet, and the steps that wait for them
    set.waiting.clear();
    // Starts over after each removal, since a removed step may be what another one needs. If a
    // needs b and b needs a missing x, the first round removes b and the next removes a.
    for (bool changed = true; changed;) {
        changed = false;
        std::set<std::string> names;
        for (auto& s : set.steps) names.insert(s.name);
        for (size_t i = 0; i < set.steps.size(); ++i) {
            for (const std::string& n : set.steps[i].needs) {
                if (names.count(n)) continue;
                if (strict) {
                    error = set.steps[i].file + ": \"" + set.steps[i].name + "\" needs \"" + n + "\", which no step is";
                    return false;
                }
                set.waiting.push_back(set.steps[i].name + " (needs " + n + ")");
                // Erasing invalidates the loops over steps and needs, so both are left at once and
                // the names are collected afresh.
                set.steps.erase(set.steps.begin() + long(i));
                changed = true;
                break;
            }
            if (changed) break;
        }
    }
    set.index.clear();
    for (size_t i = 0; i < set.steps.size(); ++i) {
        // emplace keeps the first entry for a name, so it->second still points at the earlier step
        // and the message can name both files.
        auto [it, fresh] = set.index.emplace(set.steps[i].name, int(i));
        if (!fresh) {
            error = set.steps[i].file + ": the step \"" + set.steps[i].name + "\" is also " + set.steps[it->second].file;
            return false;
        }
    }
    // The ending gets an edge from each other step on top of its own "needs" header, so an index
    // can stand in its list twice. A step that needs the ending is therefore reported as a circle.
    set.needs.assign(set.steps.size(), {});
    // the step that ends the game ("ending") comes after every other: nothing is played after it
    if (int end = set.Find("ending"); end >= 0)
        for (size_t i = 0; i < set.steps.size(); ++i)
            if (int(i) != end) set.needs[end].push_back(int(i));
    for (size_t i = 0; i < set.steps.size(); ++i)
        for (const std::string& n : set.steps[i].needs) {
            int k = set.Find(n);
            if (k < 0) {
                error = set.steps[i].file + ": \"" + set.steps[i].name + "\" needs \"" + n + "\", which no step is";
                return false;
            }
            if (k == int(i)) {
                error = set.steps[i].file + ": \"" + n + "\" needs itself";
                return false;
            }
            set.needs[i].push_back(k);
        }
    // everything each step needs, and no circle
    set.before.assign(set.steps.size(), {});
    std::vector<int> state(set.steps.size(), 0);  // 0 new, 1 on the path, 2 done
    std::vector<int> path;
    // Depth-first walk. A step met again while still on the path closes a circle, and the part of
    // the path from its first visit is what the message prints, such as "a -> b -> a".
    std::function<bool(int)> visit = [&](int i) {
        if (state[i] == 2) return true;
        if (state[i] == 1) {
            std::string loop;
            auto from = std::find(path.begin(), path.end(), i);
            for (auto p = from; p != path.end(); ++p) loop += set.steps[*p].name + " -> ";
            error = set.steps[i].file + ": the needs go round in a circle: " + loop + set.steps[i].name;
            return false;
        }
        state[i] = 1;
        path.push_back(i);
        for (int k : set.needs[i]) {
            if (!visit(k)) return false;
            // visit(k) has finished, so before[k] is already complete, indirect needs included.
            // Adding k and that set makes before[i] complete too, without a second pass.
            set.before[i].insert(k);
            set.before[i].insert(set.before[k].begin(), set.before[k].end());
        }
        path.pop_back();
        state[i] = 2;
        return true;
    };
    for (size_t i = 0; i < set.steps.size(); ++i)
        if (!visit(int(i))) return false;
    return true;
}

// Reads the step files below `dir`, subfolders included, and links them. Files are skipped by
// extension or by name, so a new kind of helper file in the folder has to be added to that test or
// it will be parsed as a step.
bool ReadSteps(const std::string& dir, StepSet& out, std::string& error, bool strict) {
    out = StepSet{};
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        error = dir + ": no such folder of steps";
        return false;
    }
    std::vector<fs::path> files;
    for (auto& e : fs::recursive_directory_iterator(dir, ec)) {
        if (!e.is_regular_file()) continue;
        std::string ext = e.path().extension().string();
        const std::string name = e.path().filename().string();
        if (ext == ".md" || ext == ".views" || name[0] == '.' || name == "quarantine" || name == "left_out" ||
            name == "lookahead_misses")
            continue;
        files.push_back(e.path());
    }
    // Directory order is unspecified. Sorting gives the steps the same indexes on each run, and
    // both the ties in CanonicalOrder and the orders that seeds stand for rest on them.
    std::sort(files.begin(), files.end());
    for (auto& f : files) {
        std::string text;
        if (!ReadFile(f.string(), text)) {
            error = f.string() + ": cannot read";
            return false;
        }
        Step s;
        if (!ParseStep(text, f.string(), s, error)) return false;
        fs::path rel = fs::relative(f, dir, ec);
        // The area is the first folder below `dir`: "hall/door/open" has the area "hall". A file
        // directly in `dir` has none.
        s.area = rel.has_parent_path() ? rel.begin()->string() : "";
        out.steps.push_back(std::move(s));
    }
    std::string readme;
    // The README is optional. Without it the rank is empty and CanonicalOrder falls back on the
    // order of the files.
    if (ReadFile((fs::path(dir) / "README.md").string(), readme)) out.rank = ReadmeRank(readme);
    return Link(out, error, strict);
}

// A line of the quarantine or the left-out list: "NAME  # why"; the name trimmed, the reason in `why`.
static std::string NameAndReason(const std::string& raw, std::string& why) {
    // Everything after the first # is the reason, so a line with only a comment gives an empty
    // name, which callers skip.
    std::string l = raw;
    why.clear();
    if (size_t h = l.find('#'); h != std::string::npos) {
        why = Trim(l.substr(h + 1));
        l = l.substr(0, h);
    }
    return Trim(l);
}

// Needs a linked set, since it looks up names and reads `before`. An entry that names no step is
// an error, so the list cannot keep lines for steps that are gone.
bool Quarantine(StepSet& set, const std::string& text, const std::string& file, std::string& error) {
    int n = 0;
    std::vector<std::pair<std::string, std::string>> out;  // name, why
    for (const std::string& raw : Lines(text)) {
        ++n;
        std::string why;
        const std::string l = NameAndReason(raw, why);
        if (l.empty()) continue;
        // A step already waiting is accepted too, though it is no longer in the set. The " ("
        // after the name makes the match exact: "door" does not match "door-2 (needs key)".
        if (set.Find(l) < 0 && std::none_of(set.waiting.begin(), set.waiting.end(),
                                            [&](const std::string& w) { return w.rfind(l + " (", 0) == 0; })) {
            error = file + ":" + std::to_string(n) + ": no step \"" + l + "\" to leave out (take the line away)";
            return false;
        }
        out.push_back({l, why});
    }
    // the quarantined steps and everything that needs them, directly or not
    std::set<int> gone;
    for (auto& [name, why] : out) {
        int k = set.Find(name);
        if (k < 0) continue;
        gone.insert(k);
        set.waiting.push_back(name + " (quarantined: " + (why.empty() ? "no reason given" : why) + ")");
    }
    // `before` holds indirect needs as well, so one pass finds all dependents whatever their
    // index. The ending has all other steps before it, so a single quarantined step takes it out
    // too.
    for (size_t i = 0; i < set.steps.size(); ++i)
        for (int k : set.before[i])
            if (gone.count(k) && !gone.count(int(i))) {
                gone.insert(int(i));
                set.waiting.push_back(set.steps[i].name + " (needs " + set.steps[k].name + ", quarantined)");
                break;
            }
    std::vector<Step> kept;
    for (size_t i = 0; i < set.steps.size(); ++i)
        if (!gone.count(int(i))) kept.push_back(std::move(set.steps[i]));
    set.steps = std::move(kept);
    // Link clears `waiting` and renumbers the steps, so the reasons gathered so far are set aside
    // and put back in front of any that Link adds.
    std::vector<std::string> waiting = set.waiting;
    bool ok = Link(set, error);
    set.waiting.insert(set.waiting.begin(), waiting.begin(), waiting.end());
    return ok;
}

namespace {

// Kahn's order; `pick` chooses among the ready steps (sorted by index), among those that fit
// into the slots still free when some do.
std::vector<int> Order(const StepSet& set, const std::function<size_t(const std::vector<int>&)>& pick) {
    const size_t n = set.steps.size();
    std::vector<int> left(n, 0);
    std::vector<std::vector<int>> users(n);
    for (size_t i = 0; i < n; ++i) {
        // Counts each needed step once, as needs can repeat an index. A finished step lowers
        // left[u] by one only, so a repeat counted twice would keep u from ever becoming ready.
        std::set<int> distinct(set.needs[i].begin(), set.needs[i].end());
        left[i] = int(distinct.size());
        for (int k : distinct) users[k].push_back(int(i));
    }
    std::vector<int> ready, out;
    for (size_t i = 0; i < n; ++i)
        if (left[i] == 0) ready.push_back(int(i));
    int held = 0;
    auto fits = [&](int s) { return held + set.steps[s].slots <= kInventorySlots; };
    while (!ready.empty()) {
        // Steps become ready in an order that depends on what was played. Sorting makes the choice
        // depend only on which steps are ready.
        std::sort(ready.begin(), ready.end());
        int s = ready[pick(ready)];
        // If the chosen step does not fit, `pick` is asked again among those that do. If none
        // fits, the first choice stands, so the order still contains all steps of a linked set;
        // InventoryDeadEnd is what reports such a jam.
        if (!fits(s)) {
            std::vector<int> fitting;
            for (int r : ready)
                if (fits(r)) fitting.push_back(r);
            if (!fitting.empty()) s = fitting[pick(fitting)];
        }
        ready.erase(std::find(ready.begin(), ready.end(), s));
        out.push_back(s);
        // A step that frees a slot cannot take the count below zero: 0 held and slots -1 stays 0.
        held = std::max(0, held + set.steps[s].slots);
        for (int u : users[s])
            if (--left[u] == 0) ready.push_back(u);
    }
    return out;
}

}  // namespace

// Plays the ready step that stands earliest in the README table. Steps not in the table share the
// rank past its end, so they come after ready ones that are; the strict comparison leaves ties to
// the lowest index.
std::vector<int> CanonicalOrder(const StepSet& set) {
    auto rank = [&](int i) {
        auto it = std::find(set.rank.begin(), set.rank.end(), set.steps[i].name);
        return it == set.rank.end() ? set.rank.size() : size_t(it - set.rank.begin());
    };
    return Order(set, [&](const std::vector<int>& ready) {
        size_t best = 0;
        for (size_t k = 1; k < ready.size(); ++k)
            if (rank(ready[k]) < rank(ready[best])) best = k;
        return best;
    });
}

// The same seed gives the same order only for the same set: adding, removing or renaming a step
// file can change what a seed stands for.
std::vector<int> RandomOrder(const StepSet& set, uint64_t seed) {
    Rng rng(seed * 2654435761ull + 1);
    return Order(set, [&](const std::vector<int>& ready) { return size_t(rng.Below(ready.size())); });
}

// Searches the states reachable by taking pickups in different orders and describes the first one
// where steps are left but none fits; an empty string means none was found. The number of states
// can double with each independent pickup: ten of one slot each already make 1024 sets.
std::string InventoryDeadEnd(const StepSet& set) {
    const size_t n = set.steps.size();
    auto canRun = [&](const std::vector<bool>& done, size_t s) {
        if (done[s]) return false;
        for (int k : set.needs[s])
            if (!done[k]) return false;
        return true;
    };
    // plays every step that takes no slot, as long as one can run
    auto settle = [&](std::vector<bool>& done, int& held) {
        // Repeats until a full pass plays nothing, because a step played late in a pass can unlock
        // one with a lower index.
        for (bool more = true; more;) {
            more = false;
            for (size_t s = 0; s < n; ++s)
                if (set.steps[s].slots <= 0 && canRun(done, s)) {
                    done[s] = true;
                    held = std::max(0, held + set.steps[s].slots);
                    more = true;
                }
        }
    };
    std::vector<bool> first(n, false);
    int firstHeld = 0;
    settle(first, firstHeld);
    // Keyed by the set of finished steps, so two orders that reach the same set are followed only
    // once.
    std::set<std::vector<bool>> seen{first};
    std::vector<std::pair<std::vector<bool>, int>> todo{{first, firstHeld}};
    while (!todo.empty()) {
        auto [done, held] = todo.back();
        todo.pop_back();
        std::vector<size_t> pickups;
        bool left = false;
        for (size_t s = 0; s < n; ++s) {
            left = left || !done[s];
            if (canRun(done, s)) pickups.push_back(s);  // settled: every step that can run fills a slot
        }
        // All steps are done on this path, so it is no dead end.
        if (!left) continue;
        bool moved = false;
        for (size_t s : pickups) {
            if (held + set.steps[s].slots > kInventorySlots) continue;
            moved = true;
            std::vector<bool> next = done;
            next[s] = true;
            int h = held + set.steps[s].slots;
            settle(next, h);
            if (seen.insert(next).second) todo.push_back({next, h});
        }
        // Link allows no circle, so while steps are left at least one has its needs met. Getting
        // here means that such steps exist but none has room.
        if (!moved) {
            std::string out = std::to_string(held) + " slots full; left:";
            for (size_t s = 0; s < n; ++s)
                if (!done[s]) out += " " + set.steps[s].name;
            return out;
        }
    }
    return "";
}

// out[i] is the gap after the i-th step of an order, so 5 steps have 4 gaps. The test for zero
// keeps steps - 1 from wrapping round to a huge size.
std::vector<bool> SaveBreaks(size_t steps, uint64_t seed, double chance) {
    Rng rng(seed ^ 0x5A17E5A7Eull);
    std::vector<bool> out(steps > 0 ? steps - 1 : 0);
    for (size_t i = 0; i < out.size(); ++i) out[i] = rng.Unit() < chance;
    return out;
}

// Pairs with no need between them, direct or indirect. Both directions are listed, so three
// independent steps give six pairs, and a single order can cover at most half of them.
std::set<std::pair<int, int>> OrderablePairs(const StepSet& set) {
    std::set<std::pair<int, int>> out;
    const int n = int(set.steps.size());
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b)
            if (a != b && !set.before[a].count(b) && !set.before[b].count(a)) out.insert({a, b});
    return out;
}

void CoverPairs(const std::vector<int>& order, const std::set<std::pair<int, int>>& wanted,
                std::set<std::pair<int, int>>& covered) {
    for (size_t i = 0; i < order.size(); ++i)
        for (size_t k = i + 1; k < order.size(); ++k)
            if (wanted.count({order[i], order[k]})) covered.insert({order[i], order[k]});
}

// Greedy choice: each round takes the seed whose order adds the most pairs not yet covered, until
// all are covered, maxSeeds is reached or no candidate adds any. The result is small but not
// always the smallest possible. `missing` may be null.
std::vector<uint64_t> PickSeeds(const StepSet& set, int maxSeeds, uint64_t candidates,
                                std::set<std::pair<int, int>>* missing) {
    const auto wanted = OrderablePairs(set);
    std::set<std::pair<int, int>> covered;
    CoverPairs(CanonicalOrder(set), wanted, covered);  // the canonical order runs anyway
    // Indexed by seed. Candidates start at 1, so entry 0 stays empty and 0 can stand for "no seed
    // helps" below.
    std::vector<std::set<std::pair<int, int>>> gains(candidates + 1);
    for (uint64_t s = 1; s <= candidates; ++s) CoverPairs(RandomOrder(set, s), wanted, gains[s]);
    std::vector<uint64_t> out;
    while (int(out.size()) < maxSeeds && covered.size() < wanted.size()) {
        uint64_t best = 0;
        size_t bestGain = 0;
        for (uint64_t s = 1; s <= candidates; ++s) {
            size_t g = 0;
            for (auto& p : gains[s]) g += covered.count(p) ? 0 : 1;
            // Strictly greater, so among equal gains the lowest seed wins and the choice is
            // repeatable.
            if (g > bestGain) {
                bestGain = g;
                best = s;
            }
        }
        if (best == 0) break;
        out.push_back(best);
        covered.insert(gains[best].begin(), gains[best].end());
    }
    std::sort(out.begin(), out.end());
    if (missing) {
        missing->clear();
        for (auto& p : wanted)
            if (!covered.count(p)) missing->insert(p);
    }
    return out;
}

std::string RandomInput(uint64_t seed, int count) {
    // the monkey's generator (engine/RandomInput.h): plain points, the game's own keys, and
    // nothing on the options icon of the 1920 x 1080 screen (y up from the bottom)
    engine::RandomInputWeights w;
    w.aimed = 0;
    w.keys = {engine::Key::Left, engine::Key::Right, engine::Key::Up, engine::Key::Down,
              engine::Key::Escape, engine::Key::Return, engine::Key::Space};
    w.avoid[0] = 1680;
    w.avoid[1] = 880;
    w.avoid[2] = 1920;
    w.avoid[3] = 1080;
    w.maxPause = 40;
    // The generator depends only on the seed and these weights, so changing a weight changes the
    // input that an old seed gives.
    engine::RandomInputGenerator gen(seed ^ 0xC1A551C5ull, w);
    std::ostringstream s;
    s << "# " << count << " random inputs, seed " << seed << "\n";
    for (int i = 0; i < count; ++i) s << engine::ToScript(gen.Next(1920, 1080));
    return s.str();
}

// Cuts the order at the breaks, then writes one script per session. Throughout, one entry goes to
// `origin` for each script line, so origin[n - 1] tells where line n came from; text added without
// its entry shifts all later ones.
std::vector<Session> BuildSessions(const StepSet& set, const std::vector<int>& order, const std::vector<bool>& breaks,
                                   const SessionOptions& o) {
    std::vector<Session> out(1);
    for (size_t i = 0; i < order.size(); ++i) {
        out.back().steps.push_back(order[i]);
        // With five steps and a break only at index 1, the first session gets two steps and saves,
        // and the second gets three and continues. A break after the last step is ignored, as it
        // would open a session with nothing to play.
        if (i + 1 < order.size() && i < breaks.size() && breaks[i]) {
            out.back().saves = true;
            out.emplace_back();
            out.back().continues = true;
        }
    }
    for (size_t k = 0; k < out.size(); ++k) {
        // The reference is safe to hold because `out` no longer grows in this loop.
        Session& ses = out[k];
        std::ostringstream s;
        auto own = [&](const std::string& text, const std::string& what) {
            for (const std::string& l : Lines(text)) {
                s << l << "\n";
                ses.origin.push_back({-1, 0, what});
            }
        };
        own("scene Game\nviews " + Quote(o.viewsDir), "the header");
        if (!o.galleryDir.empty()) own("gallery " + Quote(o.galleryDir + "/views"), "the header");
        if (ses.continues)
            own("# ---- a new start on the saved game: the title's play button continues it\n"
                "log walkthrough: continue\n"
                "wait until active Title/Play timeout 10\n"
                "wait until cover clear timeout 10\n"
                "wait 1.2\n"
                "click Title/Play\n"
                "wait until active \"Main Camera/UI/Inventory\" timeout 30\n"
                "wait until cover clear timeout 10\n"
                "expect saved\n",
                "the title's play button");
        auto body = [&](int step, bool gallery) {
            const Step& st = set.steps[step];
            for (size_t l = 0; l < st.lines.size(); ++l) {
                std::string t = Trim(st.lines[l]);
                // an extra picture of the gallery; outside the gallery nothing to draw
                if (t.rfind("screenshot ", 0) == 0) {
                    // In a gallery run the picture is renamed after its step: `screenshot
                    // "open.png"` in step door of area hall becomes hall/door-open.png. Otherwise
                    // the line turns into a comment instead of vanishing, which keeps one output
                    // line for each line of the step.
                    if (gallery) {
                        std::string name = Trim(t.substr(11));
                        if (name.size() > 1 && name.front() == '"') name = name.substr(1, name.size() - 2);
                        if (name.size() > 4 && name.substr(name.size() - 4) == ".png") name.resize(name.size() - 4);
                        s << "screenshot " << Quote(o.galleryDir + "/" + st.area + "/" + st.name + "-" + name + ".png")
                          << "\n";
                    } else {
                        s << "# " << t << "\n";
                    }
                } else {
                    s << st.lines[l] << "\n";
                }
                ses.origin.push_back({step, int(l + 1), ""});
            }
        };
        for (size_t i = 0; i < ses.steps.size(); ++i) {
            int idx = ses.steps[i];
            const Step& st = set.steps[idx];
            s << "# ==== step " << st.name << " (" << st.file << ")\n";
            ses.origin.push_back({idx, 0, ""});
            s << "log walkthrough: step " << st.name << "\n";
            ses.origin.push_back({idx, 0, ""});
            // Wraps the step in a test of its own result: if the condition already holds, the
            // commands are skipped and a log line says so. The expect comes after the closing end,
            // so it is checked either way.
            if (!st.gives.empty()) {
                s << "if " << st.gives << "\nlog walkthrough: skipped " << st.name << "\nend\nif not " << st.gives << "\n";
                for (int r = 0; r < 4; ++r) ses.origin.push_back({idx, 0, "the test of what it gives"});
            }
            body(idx, !o.galleryDir.empty());
            if (!st.gives.empty()) {
                s << "end\nexpect " << st.gives << "\n";
                ses.origin.push_back({idx, 0, ""});
                ses.origin.push_back({idx, 0, "what it gives (# gives: " + st.gives + ")"});
            }
            if (!o.galleryDir.empty()) {
                // named by the step, not numbered: a step added later renames no other picture
                s << "wait 0.3\nscreenshot "
                  << Quote(o.galleryDir + "/" + st.area + "/" + (st.shot.empty() ? st.name : st.shot) + ".png") << "\n";
                ses.origin.push_back({idx, 0, "the gallery"});
                ses.origin.push_back({idx, 0, "the gallery"});
            }
            // Runs once, after the first step of the first session, and logs each other step whose
            // condition already holds there. Such a step would be skipped without being played.
            // The origin names the step that owns the condition.
            if (k == 0 && i == 0 && o.checkGives) {
                for (size_t other = 0; other < set.steps.size(); ++other) {
                    const Step& os = set.steps[other];
                    if (int(other) == idx || os.gives.empty()) continue;
                    s << "if " << os.gives << "\nlog walkthrough: given at the start " << os.name << "\nend\n";
                    for (int r = 0; r < 3; ++r) ses.origin.push_back({int(other), 0, "the test of what it gives"});
                }
            }
            // randomInput has to end with a line break, because the closing log command is joined
            // directly to it.
            if (k == 0 && i == 0 && !o.randomInput.empty()) {
                own("log walkthrough: random input\n" + o.randomInput + "log walkthrough: random input done", "the random input");
            }
        }
        if (ses.saves) {
            own("# ---- the save point, then this process ends\nlog walkthrough: save", "the save");
            // saveStep is an index into this set, so it must be looked up after the last Link or
            // Quarantine; a negative one writes only the log line. Its pictures become comments
            // even in a gallery run, and its origin has step -1 because it is no part of the
            // order.
            if (o.saveStep >= 0) {
                const Step& st = set.steps[o.saveStep];
                for (size_t l = 0; l < st.lines.size(); ++l) {
                    std::string t = Trim(st.lines[l]);
                    s << (t.rfind("screenshot ", 0) == 0 ? "# " + t : st.lines[l]) << "\n";
                    ses.origin.push_back({-1, int(l + 1), "the save (" + st.file + ")"});
                }
            }
        }
        own("log walkthrough: session end", "the end");
        ses.script = s.str();
    }
    return out;
}

// Each entry needs one kind and a reason, and a kind may appear only once. The line number is kept
// so that a repeat can point to the first entry.
bool ReadLeftOut(const std::string& text, const std::string& file, std::vector<LeftOut>& out, std::string& error) {
    out.clear();
    int n = 0;
    for (const std::string& raw : Lines(text)) {
        ++n;
        std::string why;
        const std::string l = NameAndReason(raw, why);
        if (l.empty()) continue;  // a comment or a blank line
        auto fail = [&](const std::string& what) {
            error = file + ":" + std::to_string(n) + ": " + what;
            return false;
        };
        if (l.find_first_of(" \t") != std::string::npos) return fail("one component kind a line, not \"" + l + "\"");
        if (why.empty()) return fail("\"" + l + "\" has no reason (write \"" + l + "  # why the world leaves it out\")");
        for (const LeftOut& o : out)
            if (o.kind == l) return fail("\"" + l + "\" is also line " + std::to_string(o.line));
        out.push_back({l, why, n});
    }
    return true;
}

// Collects the lookahead lines of a run, each with the step whose log line came last before it.
// The prefixes have to match what BuildSessions logs at the start of a step; changes before the
// first step get an empty name.
std::vector<ViewChange> ViewChanges(const std::string& output) {
    std::vector<ViewChange> out;
    std::string step;
    static const std::string kStep = "script: walkthrough: step ", kLine = "lookahead: ";
    for (const std::string& l : Lines(output)) {
        if (l.rfind(kStep, 0) == 0) {
            step = Trim(l.substr(kStep.size()));
            continue;
        }
        if (l.rfind(kLine, 0) != 0) continue;
        std::string rest = l.substr(kLine.size());
        ViewChange c;
        c.step = step;
        for (const char* v : {"predicted", "in place", "missed"})
            if (rest.rfind(std::string(v) + " ", 0) == 0) c.verdict = v;
        if (c.verdict.empty()) continue;
        rest = rest.substr(c.verdict.size() + 1);
        // the change ends before " by " (a miss) or " (way" (a prediction)
        size_t end = c.verdict == "missed" ? rest.find(" by ") : c.verdict == "predicted" ? rest.find(" (way") : rest.size();
        // For `missed "a" -> "b" by click` the change is `"a" -> "b"` and the detail is `click`: 4
        // skips " by ". Without the marker the whole rest is the change.
        if (end == std::string::npos) end = rest.size();
        c.change = Trim(rest.substr(0, end));
        if (end < rest.size()) c.detail = Trim(rest.substr(end + (c.verdict == "missed" ? 4 : 1)));
        if (c.verdict == "predicted") c.detail.clear();
        out.push_back(c);
    }
    return out;
}

bool ReadExpectedMisses(const std::string& text, const std::string& file, std::vector<ExpectedMiss>& out,
                        std::string& error) {
    out.clear();
    int n = 0;
    static const std::regex change(R"rx(^(null|"[^"]+")\s*->\s*(null|"[^"]+")$)rx");
    for (const std::string& raw : Lines(text)) {
        ++n;
        std::string why;
        const std::string l = NameAndReason(raw, why);
        if (l.empty()) continue;
        auto fail = [&](const std::string& what) {
            error = file + ":" + std::to_string(n) + ": " + what;
            return false;
        };
        std::smatch m;
        if (!std::regex_match(l, m, change))
            return fail("one view change a line, as \"FROM\" -> \"TO\" (null: the panorama), not \"" + l + "\"");
        // Rebuilt with single blanks round the arrow, so `"a"->null` becomes `"a" -> null`.
        // JudgeMisses compares plain strings, and the repeat test below relies on this form too.
        const std::string c = m[1].str() + " -> " + m[2].str();
        if (why.empty()) return fail(c + " has no reason (write " + c + "  # why it cannot be predicted)");
        for (const ExpectedMiss& e : out)
            if (e.change == c) return fail(c + " is also line " + std::to_string(e.line));
        out.push_back({c, why, n});
    }
    return true;
}

// Works in both directions: a miss that is not on the list is unexpected, and a listed change that
// was not missed in this output is stale. Unexpected misses are kept per occurrence, so each still
// carries its step.
MissJudgement JudgeMisses(const std::vector<ViewChange>& changes, const std::vector<ExpectedMiss>& expected) {
    MissJudgement j;
    std::set<std::string> missed;
    for (const ViewChange& c : changes) {
        if (c.verdict != "missed") continue;
        missed.insert(c.change);
        if (std::none_of(expected.begin(), expected.end(), [&](const ExpectedMiss& e) { return e.change == c.change; }))
            j.unexpected.push_back(c);
    }
    for (const ExpectedMiss& e : expected)
        if (!missed.count(e.change)) j.stale.push_back(e);
    return j;
}

// Sorts each kind by whether it ran and whether it is listed. One that ran despite being listed
// appears in both `ran` and `listedButRan`; one that did neither is missing. Listed names that are
// no kind are reported apart.
KindCoverage JudgeKinds(const std::set<std::string>& kinds, const std::set<std::string>& ran,
                        const std::vector<LeftOut>& list) {
    KindCoverage c;
    std::set<std::string> listed;
    for (const LeftOut& o : list) {
        listed.insert(o.kind);
        if (!kinds.count(o.kind)) c.notAKind.push_back(o.kind);
    }
    for (const std::string& k : kinds) {
        const bool r = ran.count(k) > 0, l = listed.count(k) > 0;
        if (r) c.ran.push_back(k);
        if (r && l) c.listedButRan.push_back(k);
        else if (!r && l) c.leftOut.push_back(k);
        else if (!r) c.missing.push_back(k);
    }
    return c;
}

// Takes the first line that holds the script's name followed by a number and a colon: "x.txt:12:
// no such view" gives 12 and "no such view". `line` and `message` stay untouched when nothing
// matches.
bool ParseFailure(const std::string& output, const std::string& scriptFile, int& line, std::string& message) {
    // "porcelain: FILE:LINE: message"
    for (const std::string& l : Lines(output)) {
        size_t at = l.find(scriptFile + ":");
        if (at == std::string::npos) continue;
        // The search for the next colon starts behind the file name, so a colon inside the path,
        // as after a drive letter, is not taken for the end of the number.
        size_t p = at + scriptFile.size() + 1;
        size_t colon = l.find(':', p);
        if (colon == std::string::npos) continue;
        std::string n = l.substr(p, colon - p);
        if (n.empty() || n.find_first_not_of("0123456789") != std::string::npos) continue;
        line = std::stoi(n);
        message = Trim(l.substr(colon + 1));
        return true;
    }
    return false;
}

}  // namespace walkthrough

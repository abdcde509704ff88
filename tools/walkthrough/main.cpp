// walkthrough: plays the game's walkthrough steps through the real executable, headless, in
// every order the steps' needs allow, saving at the mirror, quitting and continuing between
// them; reports the views entered and the component kinds that ran; draws the gallery.
// See the README ("The walkthrough") and tests/walkthrough/README.md.
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <regex>
#include <set>
#include <sstream>
#include <thread>
#include <tuple>

#include <nlohmann/json.hpp>

#include "Walkthrough.h"
#include "engine/sdl/Handles.h"

namespace fs = std::filesystem;
using namespace walkthrough;

namespace {

// Turns the command line into a list of Run values, plays them, and judges the outcome. Play cuts
// one order into sessions, starts the game for one after another and fills in the results; the
// sessions share a data folder, which carries the save onward. After the pool is joined, main
// merges what the runs recorded and compares views, component kinds and view changes with the
// lists kept beside the steps. Workers share the read-only options and steps, a counter that hands
// out runs and a print lock. GalleryCopy is a separate path that plays nothing.
const char* const kUsage =
    "usage: walkthrough [what to play] [options]\n"
    "  (nothing)            the canonical order, then the CI seeds (as --ci)\n"
    "  --canonical          the canonical order only (no saves between steps)\n"
    "  --ci                 the canonical order, then the fewest seeds of 1..400 that put every step\n"
    "                       before and after each step it does not depend on (at most --max-seeds);\n"
    "                       fails unless every view was entered and every component kind ran or is\n"
    "                       in tests/walkthrough/left_out with its reason (and none listed there ran)\n"
    "  --seed N             one seeded order (repeatable); --seeds A-B a range; --sweep N seeds 1..N\n"
    "  --gallery DIR        the canonical order with a picture of every view and every step's end in DIR\n"
    "  --gallery-copy SRC DST  960 x 540 copies of SRC's pictures in DST, rewritten only where the\n"
    "                       picture changed, and DST/../gallery.md listing them by area\n"
    "  --write-random-input N  print N seeded random inputs (with --seed) as script lines, and stop\n"
    "  --list               the steps and the canonical order, and stop\n"
    "  --order \"A B | C\"    exactly this order; | saves, quits and continues there\n"
    "options:\n"
    "  --saves P            chance of a save, quit and continue at each step boundary (default 0.35)\n"
    "  --random-input N     N seeded random clicks, drags and keys after the first step\n"
    "  --max-seeds M        how many seeds --ci may pick (default 12)\n"
    "  --jobs J             runs at a time (default 2)\n"
    "  --exe PATH           the game (default: porcelain beside this tool)\n"
    "  --steps DIR          the steps (default: tests/walkthrough of the source tree)\n"
    "  --out DIR            where runs are played (default: walkthrough-runs/ beside this tool); a failed\n"
    "                       run's folder is kept, the others are removed unless --keep\n"
    "  --quiet              only failures and the summary\n"
    "  --no-quarantine      also the steps tests/walkthrough/quarantine leaves out\n"
    "  --strict             a step that needs a step nobody has written is an error (otherwise it\n"
    "                       waits, left out with the steps that need it)\n";

// ParseArgs fills this once and the worker threads then only read it. The path defaults depend on
// where the tool lies, so they are set there and not here.
struct Options {
    std::string exe, steps, out, gallery, galleryCopySrc, galleryCopyDst, order;
    bool canonical = false, ci = false, keep = false, list = false, quiet = false, strict = false, noQuarantine = false;
    // Kept in the order given, duplicates included. --write-random-input reads just the first of
    // them.
    std::vector<uint64_t> seeds;
    double saves = 0.35;
    // writeInput uses -1 for "not asked", because 0 is a count the option accepts.
    int randomInput = 0, jobs = 2, maxSeeds = 12, writeInput = -1;
    std::vector<std::string> args;  // as given, for the command that plays a run again
};

// Reads the link the kernel keeps, so the path is right whatever the working directory or PATH. If
// that fails, the bare name has no parent folder and the defaults in ParseArgs become relative to
// the working directory.
std::string Self() {
    std::error_code ec;
    fs::path p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? "walkthrough" : p.string();
}

// Sets the defaults first, then walks the arguments once, so a later option overrides an earlier
// one, while seeds add up. The helpers report a bad value by throwing; the catch inside the loop
// turns that into `error` and false, and no exception for a bad argument leaves the function.
bool ParseArgs(int argc, char** argv, Options& o, std::string& error) {
    fs::path here = fs::path(Self()).parent_path();
    o.exe = (here / "porcelain").string();
    o.out = (here / "walkthrough-runs").string();
#ifdef PORCELAIN_SOURCE_DIR
    // Without this macro the steps folder stays empty until --steps names one.
    o.steps = std::string(PORCELAIN_SOURCE_DIR) + "/tests/walkthrough";
#endif
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as the option's value. It advances the loop's own `i`, so the
        // value is not read again as an option; --gallery-copy relies on this by calling it twice.
        auto value = [&](const char* what) -> std::string {
            if (i + 1 >= argc) throw std::runtime_error(a + " needs " + what);
            return argv[++i];
        };
        // Accepts a value only if strtod consumed the whole text, so "3x" is refused. The range
        // test is written as a negation so that NaN, which fails both comparisons, is refused too.
        // Callers cast the result, which drops a fraction: --jobs 2.7 gives 2.
        auto number = [&](const char* what, double lo, double hi) {
            std::string v = value(what);
            char* end = nullptr;
            double d = std::strtod(v.c_str(), &end);
            if (v.empty() || *end || !(d >= lo && d <= hi))
                throw std::runtime_error(a + " takes " + what + ", not \"" + v + "\"");
            return d;
        };
        try {
            if (a == "--canonical") o.canonical = true;
            else if (a == "--ci") o.ci = true;
            else if (a == "--keep") o.keep = true;
            else if (a == "--list") o.list = true;
            else if (a == "--quiet") o.quiet = true;
            else if (a == "--strict") o.strict = true;
            else if (a == "--no-quarantine") o.noQuarantine = true;
            else if (a == "--seed") o.seeds.push_back(uint64_t(number("a seed (1 or more)", 1, 1e12)));
            else if (a == "--sweep") {
                uint64_t n = uint64_t(number("a number of seeds", 1, 1e6));
                for (uint64_t s = 1; s <= n; ++s) o.seeds.push_back(s);
            } else if (a == "--seeds") {
                std::string v = value("A-B");
                size_t dash = v.find('-');
                uint64_t lo = 0, hi = 0;
                // The order of the tests matters, since each assigns what the next one reads. For
                // "5-9", strtoull stops at the dash and gives lo = 5, then hi = 9 from the text
                // after it. "9-5" fails on hi < lo, and "0-4" on lo < 1. The last test bounds how
                // many seeds the loop below can push.
                if (dash == std::string::npos || (lo = std::strtoull(v.c_str(), nullptr, 10)) < 1 ||
                    (hi = std::strtoull(v.c_str() + dash + 1, nullptr, 10)) < lo || hi - lo > 1000000)
                    throw std::runtime_error("--seeds takes A-B with 1 <= A <= B, not \"" + v + "\"");
                for (uint64_t s = lo; s <= hi; ++s) o.seeds.push_back(s);
            } else if (a == "--saves") o.saves = number("a chance 0..1", 0, 1);
            else if (a == "--random-input") o.randomInput = int(number("a number of inputs", 0, 100000));
            else if (a == "--write-random-input") o.writeInput = int(number("a number of inputs", 0, 100000));
            else if (a == "--max-seeds") o.maxSeeds = int(number("a number of seeds", 0, 1000));
            else if (a == "--jobs") o.jobs = int(number("a number of jobs", 1, 64));
            else if (a == "--exe") o.exe = value("the game's executable");
            else if (a == "--order") o.order = value("step names, with | where it saves, quits and continues");
            else if (a == "--steps") o.steps = value("a folder of steps");
            else if (a == "--out") o.out = value("a folder");
            else if (a == "--gallery") o.gallery = value("a folder");
            else if (a == "--gallery-copy") {
                o.galleryCopySrc = value("a folder of pictures");
                o.galleryCopyDst = value("the folder of the copies");
            } else if (a == "-h" || a == "--help") {
                std::cout << kUsage;
                std::exit(0);
            } else throw std::runtime_error("unknown argument " + a + " (see --help)");
        } catch (const std::exception& e) {
            error = e.what();
            return false;
        }
    }
    // With nothing chosen to play, the CI set is played. Options that only tune a run, such as
    // --saves or --random-input, do not count as a choice, whereas a single --seed does and leaves
    // the canonical order out.
    if (!o.canonical && !o.ci && o.seeds.empty() && o.gallery.empty() && o.order.empty()) o.ci = true;
    return true;
}

// A file that cannot be opened reads as an empty string, so callers that must tell the two apart
// test for existence first.
std::string ReadText(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Quotes one word for the shell. Inside single quotes nothing is special but the quote itself, so
// that one is written by closing, escaping and reopening: it's becomes 'it'\''s'.
std::string Shell(const std::string& w) {
    std::string q = "'";
    for (char c : w) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// ---------------------------------------------------------------- one run

struct Record {
    // Sets, so that the sessions of a run, and later all the runs, can be merged by plain
    // insertion with duplicates falling away.
    std::set<std::string> views, started, acted, viewGraph;
};

// One order to play and what came of it. main fills the upper half, Play the results. `breaks` has
// one entry less than `order`: entry i is the boundary after step i. A seed of 0 also marks the
// gallery run and the order given by --order, and several choices below test for it.
struct Run {
    std::string name;       // "canonical", "seed 17"
    uint64_t seed = 0;      // 0: the canonical order
    std::vector<int> order;
    std::vector<bool> breaks;
    std::string randomInput;
    std::string galleryDir;
    // results
    bool ok = false;
    std::string report;     // what to print
    std::vector<std::string> skipped;
    int sessions = 0;
    double gameSeconds = 0, wallSeconds = 0;
    Record record;
    std::vector<ViewChange> changes;  // every view change, whether it was among the views ahead
};

// Writes the order in the syntax --order reads, so a printed order can be given back. Order A, B,
// C with breaks {false, true} becomes "A B | C".
std::string OrderText(const StepSet& set, const Run& r) {
    std::string s;
    for (size_t i = 0; i < r.order.size(); ++i) {
        s += set.steps[r.order[i]].name;
        if (i + 1 < r.order.size()) s += i < r.breaks.size() && r.breaks[i] ? " | " : " ";
    }
    return s;
}

// Adds one session's dump to the run; Play calls it once a session, so play time sums up and the
// sets grow. A dump that is absent or does not parse adds nothing and is no error here, because
// the exit code and the log decide whether the session failed.
void Collect(const fs::path& dump, Run& r) {
    std::ifstream f(dump);
    if (!f) return;
    // The last argument turns parse exceptions off; a faulty file gives a discarded value instead,
    // and nothing is thrown in a worker thread.
    nlohmann::json j = nlohmann::json::parse(f, nullptr, false);
    if (j.is_discarded()) return;
    if (j.contains("time") && j["time"].is_number()) r.gameSeconds += j["time"].get<double>();
    // Skips a list that is not an array and entries that are not strings, so an odd dump cannot
    // throw on the conversion.
    auto add = [&](const nlohmann::json& list, std::set<std::string>& into) {
        if (!list.is_array()) return;
        for (auto& v : list)
            if (v.is_string()) into.insert(v.get<std::string>());
    };
    if (j.contains("record")) {
        const auto& rec = j["record"];
        if (rec.contains("views")) add(rec["views"], r.record.views);
        if (rec.contains("componentsStarted")) add(rec["componentsStarted"], r.record.started);
        if (rec.contains("componentsActed")) add(rec["componentsActed"], r.record.acted);
    }
    if (j.contains("game") && j["game"].contains("viewGraph")) add(j["game"]["viewGraph"], r.record.viewGraph);
}

// Plays one run from an empty data folder, session by session, and stops at the first failure,
// since each later session starts from the data the one before it left. It runs on a worker
// thread: it writes to `r` and its own folder and prints nothing, leaving the text in r.report.
void Play(const Options& o, const StepSet& set, Run& r) {
    auto t0 = std::chrono::steady_clock::now();
    // The folder is named after the kind of run, so a canonical run, a gallery run and a given
    // order played at the same time do not share a data folder.
    const fs::path dir = fs::path(o.out) / (r.seed                 ? "seed-" + std::to_string(r.seed)
                                            : !r.galleryDir.empty() ? std::string("gallery")
                                            : !o.order.empty() && r.name == "the order given" ? std::string("order")
                                                                    : std::string("canonical"));
    std::error_code ec;
    // A folder kept from an earlier failure is cleared first; otherwise the first session would
    // begin with that run's data.
    fs::remove_all(dir, ec);
    fs::create_directories(dir / "data", ec);
    SessionOptions so;
    so.viewsDir = fs::absolute(fs::path(o.steps) / "views").string();
    so.galleryDir = r.galleryDir;
    so.randomInput = r.randomInput;
    // main has refused a set without this step, so the index is not -1 here.
    so.saveStep = set.Find("mirror-save");
    // On for the canonical order, the gallery and a given order; seeded runs go without it.
    so.checkGives = r.seed == 0 && r.randomInput.empty();
    std::vector<Session> sessions = BuildSessions(set, r.order, r.breaks, so);
    r.sessions = int(sessions.size());
    std::ostringstream rep;
    for (size_t k = 0; k < sessions.size(); ++k) {
        const Session& s = sessions[k];
        const std::string stem = "session-" + std::to_string(k + 1);
        const fs::path script = dir / (stem + ".script"), out = dir / (stem + ".out"), dump = dir / (stem + ".json");
        // The temporary stream is closed at the end of this statement, so the script is complete
        // on disk before the game opens it.
        std::ofstream(script) << s.script;
        // the data folder as this session found it, to play the session alone again
        const fs::path before = dir / ("data-before-" + stem);
        // k counts from 0 and the names from 1, so number k is the session before this one: at k =
        // 2 the stem is session-3 and data-before-session-2 goes. One copy at most stays, that of
        // the session being played.
        if (k > 0) fs::remove_all(dir / ("data-before-session-" + std::to_string(k)), ec);
        // Copied before the game starts, because the game then works in `data` itself.
        fs::copy(dir / "data", before, fs::copy_options::recursive, ec);
        // a session that hangs is stopped after ten minutes of wall time (exit code 124)
        const std::string cmd = "timeout 600 " + Shell(o.exe) + " --headless --data-dir " + Shell((dir / "data").string()) + " --script " +
                                Shell(script.string()) + " --dump " + Shell(dump.string());
        // Blocks this worker until the session ends. Standard output and errors go to one file,
        // which is searched below for the marker lines and the failure message.
        int status = std::system((cmd + " > " + Shell(out.string()) + " 2>&1").c_str());
        // -1 stands for a command that did not exit by itself, for instance one ended by a signal,
        // and takes the general "exit code" branch below.
        int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // Taken before the session is judged, so a session that fails still adds its views, kinds
        // and play time.
        Collect(dump, r);
        const std::string output = ReadText(out);
        for (ViewChange& c : ViewChanges(output)) r.changes.push_back(std::move(c));
        for (size_t at = output.find("script: walkthrough: skipped "); at != std::string::npos;
             at = output.find("script: walkthrough: skipped ", at + 1)) {
            // 29 is the length of the marker searched for, so `b` is where the step's name begins.
            // The name runs to the end of the line, or to the end of the text if the log breaks
            // off there.
            size_t b = at + 29, e = output.find('\n', b);
            r.skipped.push_back(output.substr(b, e == std::string::npos ? std::string::npos : e - b));
        }
        // Exit code 0 alone does not prove the script was played through, as the game may have
        // quit early. This line in the log is the second half of the proof.
        const bool ended = output.find("script: walkthrough: session end") != std::string::npos;
        std::vector<std::string> givenAtStart;
        for (size_t at = output.find("script: walkthrough: given at the start "); at != std::string::npos;
             at = output.find("script: walkthrough: given at the start ", at + 1)) {
            // 40 is the length of this longer marker; the rest of the line is the step's name.
            size_t b = at + 40, e = output.find('\n', b);
            givenAtStart.push_back(output.substr(b, e == std::string::npos ? std::string::npos : e - b));
        }
        // Such a step fails the run even when the session itself ended well. It is tested before
        // the exit code, so this report takes precedence over another failure in the same session.
        if (!givenAtStart.empty()) {
            rep << "walkthrough: " << r.name << " FAILED: what these steps give holds already right after the first "
                << "step, so they would always be skipped:\n";
            for (auto& n : givenAtStart) {
                // The name comes from the log, so it may be no step of the set; then -1 gives
                // question marks instead of an index out of range.
                int i = set.Find(n);
                rep << "  " << n << " (" << (i >= 0 ? set.steps[i].file : "?") << "): # gives: "
                    << (i >= 0 ? set.steps[i].gives : "?") << "\n";
            }
            rep << "  (inactive X and not active X hold while an object above X is off, as a close-up is while the "
                   "player is elsewhere; on X asks X's own switch)\n";
            r.report = rep.str();
            r.ok = false;
            r.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            return;
        }
        // Both proofs are needed. Everything below in the loop handles a failure and ends in a
        // return.
        if (code == 0 && ended) continue;

        // the failure: which step, where in its file, what the game said
        int line = 0;
        std::string message;
        std::string where = "(no line named)", stepName = "?";
        if (ParseFailure(output, script.string(), line, message) && line >= 1 && line <= int(s.origin.size())) {
            const Origin& og = s.origin[line - 1];
            // The line belongs to a step, so the report names the step's own file and line, not
            // the generated script's. Lines the player wrote itself have step -1 and are named by
            // `what`.
            if (og.step >= 0) {
                const Step& st = set.steps[og.step];
                stepName = "step \"" + st.name + "\"";
                where = og.line > 0 ? st.file + ":" + std::to_string(og.line) : st.file + " (" + (og.what.empty() ? "its start" : og.what) + ")";
            } else {
                stepName = og.what;
                where = og.line > 0 ? og.what + ", line " + std::to_string(og.line) : og.what;
            }
        } else if (code == 0) {
            // The log's last 600 characters, or all of it when shorter: without the guard, the
            // subtraction would wrap round for a short log.
            message = "the game ended before the script did (did it quit?); the last lines:\n" +
                      output.substr(output.size() > 600 ? output.size() - 600 : 0);
            stepName = "the session";
        } else if (code == 124) {
            message = "the session did not end within 600 s of wall time (the game hangs, or a step never ends); the last lines:\n" +
                      output.substr(output.size() > 600 ? output.size() - 600 : 0);
        } else {
            message = "exit code " + std::to_string(code) + ":\n" + output.substr(output.size() > 1500 ? output.size() - 1500 : 0);
        }
        rep << "walkthrough: " << r.name << " FAILED in " << stepName << (where == stepName ? "" : " at " + where) << "\n"
            << "  order: " << OrderText(set, r) << "   (| : saved at the mirror, quit and continued)\n"
            << "  session " << k + 1 << " of " << sessions.size() << (s.continues ? ", continued from the save" : "")
            << "\n"
            << "  the game said: " << message << "\n"
            << "  kept: " << dir.string() << "/ (" << stem << ".script, " << stem << ".json = the dump at the failure, "
            << stem << ".out = the log, data-before-" << stem << "/ = the save it started from)\n"
            << "  again: " << Shell(Self());
        // The arguments are repeated as given, each quoted, so options that shape the run, such as
        // --saves and --random-input, stay in force.
        for (auto& a : o.args) rep << " " << Shell(a);
        if (r.seed) {
            // The seed is left out only when the command had --seed and no more than one seed. A
            // seed picked by --ci, say 17, is therefore added as --seed 17.
            if (std::find(o.args.begin(), o.args.end(), "--seed") == o.args.end() || o.seeds.size() != 1)
                rep << " --seed " << r.seed;
        } else if (std::find(o.args.begin(), o.args.end(), "--canonical") == o.args.end()) {
            rep << " --canonical";
        }
        // Works on a fresh copy of the data this session started from, so the kept folder remains
        // as evidence and the session can be repeated.
        rep << "\n  the session alone: cp -r " << Shell(before.string()) << " /tmp/again && " << Shell(o.exe)
            << " --headless --data-dir /tmp/again --script " << Shell(script.string()) << " --screenshot again.png\n";
        r.report = rep.str();
        r.ok = false;
        r.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        return;
    }
    // Reached only when the loop ended without a failure, that is, when each session passed both
    // tests.
    r.ok = true;
    r.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::ostringstream line;
    line << "walkthrough: " << r.name << " ok: " << r.order.size() << " steps";
    if (!r.skipped.empty()) {
        line << " (skipped, already given:";
        for (auto& s : r.skipped) line << " " << s;
        line << ")";
    }
    line << ", " << r.sessions << " session" << (r.sessions == 1 ? "" : "s") << ", " << std::lround(r.gameSeconds)
         << " s of play in " << std::fixed;
    line.precision(2);
    line << r.wallSeconds << " s\n";
    r.report = line.str();
    // Only a successful run gets here; the failure paths have returned, which is what keeps their
    // folders.
    if (!o.keep) fs::remove_all(dir, ec);
}

// ---------------------------------------------------------------- coverage

std::vector<std::string> ViewsOfFiles(const std::string& dir, std::map<std::string, std::string>* areaOf = nullptr) {
    // Keeps the order in which the views are first named, which the gallery uses for sorting;
    // hence a vector with a search and not a set.
    std::vector<std::string> out;
    std::error_code ec;
    std::vector<fs::path> files;
    for (auto& e : fs::directory_iterator(dir, ec))
        if (e.path().extension() == ".views") files.push_back(e.path());
    // A directory is listed in no fixed order, so sorting makes the result the same on each
    // machine.
    std::sort(files.begin(), files.end());
    // The name is either quoted, where a backslash keeps the following character from ending it,
    // or a bare word. Group 1 holds the quoted form without its quotes, with backslashes as
    // written, and group 2 the bare one.
    static const std::regex line(R"rx(^\s*view\s+(?:"((?:[^"\\]|\\.)*)"|(\S+)))rx");
    for (auto& f : files) {
        std::istringstream in(ReadText(f));
        for (std::string l; std::getline(in, l);) {
            std::smatch m;
            if (!std::regex_search(l, m, line)) continue;
            std::string v = m[1].matched ? m[1].str() : m[2].str();
            if (std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
            // The first file that names a view decides its area, which is the file's name without
            // the extension: restroom-east.views gives "restroom-east".
            if (areaOf && !areaOf->count(v)) (*areaOf)[v] = f.stem().string();
        }
    }
    return out;
}

// Asks the game itself, so the list cannot fall behind the executable. A game that cannot be
// started, or prints no heading, gives an empty set, which Coverage treats as a failure.
std::set<std::string> ComponentKinds(const std::string& exe) {
    std::set<std::string> out;
    FILE* p = ::popen((Shell(exe) + " --components 2>/dev/null").c_str(), "r");
    if (!p) return out;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, p)) {
        std::string l = buf;
        // rfind limited to position 0 is a test for "starts with". Each kind is a heading of its
        // own, and other lines are passed over.
        if (l.rfind("## ", 0) == 0) {
            l = l.substr(3);
            while (!l.empty() && (l.back() == '\n' || l.back() == '\r' || l.back() == ' ')) l.pop_back();
            out.insert(l);
        }
    }
    ::pclose(p);
    return out;
}

// Searches the text for "type" keys instead of parsing the files, so it collects the value of such
// a key at any depth. A folder that cannot be read gives an empty set.
std::set<std::string> KindsInScene(const fs::path& sceneDir) {
    std::set<std::string> out;
    std::error_code ec;
    static const std::regex type(R"rx("type"\s*:\s*"([A-Za-z0-9_]+)")rx");
    for (auto& e : fs::directory_iterator(sceneDir, ec)) {
        std::string text = ReadText(e.path());
        for (std::sregex_iterator it(text.begin(), text.end(), type), end; it != end; ++it) out.insert((*it)[1].str());
    }
    return out;
}

// An empty list reads "none", so the report's lines do not end in nothing.
std::string List(const std::vector<std::string>& v) {
    std::string s;
    for (auto& x : v) s += (s.empty() ? "" : ", ") + x;
    return s.empty() ? "none" : s;
}

// The views entered and the component kinds that ran, against the view graph, every kind of
// the game and the left-out list. False when a view was never entered or a kind neither ran
// nor is listed (or is listed and ran): with every step played, as --ci plays them, that is a
// fault of the steps or of the list.
bool Coverage(const Options& o, const Record& rec, const std::vector<LeftOut>& leftOut, const std::string& leftOutFile) {
    // views: the way-back table and the views files; "null" is the panorama
    std::set<std::string> known = rec.viewGraph;
    // The views files add to the table the game dumped, so a view named only there must be entered
    // as well.
    for (auto& v : ViewsOfFiles((fs::path(o.steps) / "views").string())) known.insert(v);
    known.insert("null");
    std::vector<std::string> missing, extra;
    for (auto& v : known)
        if (!rec.views.count(v)) missing.push_back(v);
    // Known views are counted apart from the rest, so this number plus the never-entered ones is
    // the known total. A view that is in no list is reported but fails nothing.
    int entered = 0;
    for (auto& v : rec.views) {
        if (known.count(v)) ++entered;
        else extra.push_back(v);
    }
    std::cout << "views entered: " << entered << " of " << known.size() << " (the way-back table, the views files, the panorama)\n"
              << "  never entered: " << List(missing) << "\n"
              << "  also passed (events' own views): " << List(extra) << "\n";
    std::set<std::string> all = ComponentKinds(o.exe);
    // Without the list of kinds there would be nothing to find wanting, and the judgement would
    // pass on no evidence.
    if (all.empty()) {
        std::cout << "component kinds: " << o.exe << " --components named none\n";
        return false;
    }
    // Acting counts as running, even for a kind that was not recorded as started.
    std::set<std::string> ran = rec.started;
    ran.insert(rec.acted.begin(), rec.acted.end());
    KindCoverage kc = JudgeKinds(all, ran, leftOut);
    // Goes up from tests/walkthrough to the root of the source tree. The scene's kinds feed only
    // the report; the verdict does not use them.
    std::set<std::string> scene = KindsInScene(fs::path(o.steps).parent_path().parent_path() / "assets/scenes/Game");
    int acted = 0;
    std::vector<std::string> notInScene;
    // Walks the game's kinds and not the recorded ones, so a recorded name the game does not list
    // cannot raise the count.
    for (auto& k : all) {
        if (rec.acted.count(k)) ++acted;
        if (!scene.count(k)) notInScene.push_back(k);
    }
    std::cout << "component kinds (porcelain --components): " << all.size() << ", " << all.size() - notInScene.size()
              << " in the scene Game\n"
              << "  ran (started in a run): " << kc.ran.size() << ", of which acted (a press, click or drag, a sequence, "
              << "a scheduled call): " << acted << "\n"
              << "  left out (" << leftOutFile << "): " << kc.leftOut.size() << ": " << List(kc.leftOut) << "\n"
              << "  in no scene file of Game: " << List(notInScene) << "\n";
    if (!kc.missing.empty())
        std::cout << "  neither ran nor left out: " << List(kc.missing)
                  << " (play them in a step, or list them in " << leftOutFile << " with the reason)\n";
    if (!kc.listedButRan.empty())
        std::cout << "  left out, yet they ran: " << List(kc.listedButRan) << " (take their lines out of " << leftOutFile
                  << ")\n";
    if (!kc.notAKind.empty())
        std::cout << "  left out, but the game has no such kind: " << List(kc.notAKind) << " (take their lines out of "
                  << leftOutFile << ")\n";
    return missing.empty() && kc.ok();
}

// ---------------------------------------------------------------- the gallery's copies

// A 960 x 540 copy: each pixel the mean of a 2 x 2 block of the full picture, without alpha
// (the screen is opaque; the files are a quarter smaller).
engine::SurfacePtr HalfSize(SDL_Surface* full) {
    // RGBA32 is four bytes a pixel in the order red, green, blue, alpha on any machine, which the
    // byte arithmetic below relies on whatever format the file had.
    engine::SurfacePtr src(SDL_ConvertSurfaceFormat(full, SDL_PIXELFORMAT_RGBA32, 0));
    if (!src) return nullptr;
    // An odd width or height loses its last column or row, which keeps the block's second pixel
    // inside the picture.
    int w = src->w / 2, h = src->h / 2;
    engine::SurfacePtr dst(SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24));
    if (!dst) return nullptr;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // `a` is the block's upper left pixel and `b` the one below it. Rows are stepped by
            // pitch and not by width, because a surface may pad its rows.
            const Uint8* a = static_cast<const Uint8*>(src->pixels) + (2 * y) * src->pitch + (2 * x) * 4;
            const Uint8* b = a + src->pitch;
            Uint8* d = static_cast<Uint8*>(dst->pixels) + y * dst->pitch + x * 3;
            // Adding 2 before dividing by 4 rounds to the nearest value: 10, 11, 11 and 11 sum to
            // 43, and 45 / 4 gives 11, where plain division would give 10. The sum is an int, so
            // it does not overflow a byte.
            for (int c = 0; c < 3; ++c) d[c] = Uint8((a[c] + a[4 + c] + b[c] + b[4 + c] + 2) / 4);
        }
    return dst;
}

// Brings both pictures to one format first, since a file read back may be laid out differently
// from the surface it was saved from. A null picture, another size or a failed conversion counts
// as different, so the copy is rewritten.
bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h) return false;
    engine::SurfacePtr x(SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_RGBA32, 0));
    engine::SurfacePtr y(SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_RGBA32, 0));
    bool same = x && y;
    // Compares row by row over the visible width alone; the padding behind a row can hold
    // anything.
    for (int r = 0; same && r < x->h; ++r)
        same = std::memcmp(static_cast<Uint8*>(x->pixels) + r * x->pitch, static_cast<Uint8*>(y->pixels) + r * y->pitch,
                           size_t(x->w) * 4) == 0;
    return same;
}

// The file name of a view's picture, as the game's `gallery` command writes it.
std::string Slug(const std::string& view) {
    // Runs of other characters become a single dash, with none at either end: "Sink (Close Up)"
    // gives "sink-close-up". The casts are needed because isalnum and tolower are undefined for a
    // negative char. Gallery files are found by this name, so a change here must go along with the
    // game's own naming.
    std::string s;
    for (char c : view) {
        if (std::isalnum(static_cast<unsigned char>(c))) s += char(std::tolower(static_cast<unsigned char>(c)));
        else if (!s.empty() && s.back() != '-') s += '-';
    }
    while (!s.empty() && s.back() == '-') s.pop_back();
    return s;
}

// Collects the pictures, sorts them into reading order, halves each and writes it if it changed,
// then deletes copies without a source and writes the list. The result is the process's exit code.
// A picture that cannot be read or written ends the work before the deletion and the list.
int GalleryCopy(const Options& o, const StepSet& set) {
    const fs::path src = o.galleryCopySrc, dst = o.galleryCopyDst;
    std::error_code ec;
    fs::create_directories(dst, ec);
    int written = 0, same = 0;
    // The copies that belong to this round, as absolute paths; any other .png under dst is deleted
    // later.
    std::set<fs::path> keep;
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> byArea;  // area -> (title, rel path)
    std::map<std::string, std::string> areaOfView;
    std::vector<std::string> views = ViewsOfFiles((fs::path(o.steps) / "views").string(), &areaOfView);
    std::vector<fs::path> pics;
    for (auto& e : fs::recursive_directory_iterator(src, ec))
        if (e.path().extension() == ".png") pics.push_back(e.path());
    // in the order the views files name the views, then the canonical order of the steps
    // a step's own pictures in the order its `screenshot` lines take them, its end picture last
    auto within = [&](const Step& st, const std::string& stem) -> size_t {
        for (size_t l = 0; l < st.lines.size(); ++l) {
            std::string t = st.lines[l];
            // For a blank line the search finds nothing and the erase empties the whole string,
            // which the next test passes over.
            t.erase(0, t.find_first_not_of(" \t"));
            if (t.rfind("screenshot ", 0) != 0) continue;
            // 11 is the length of "screenshot " with its space. Quotes, trailing blanks and a .png
            // ending are then stripped, so the name can be compared with the file's stem.
            std::string name = t.substr(11);
            name.erase(std::remove(name.begin(), name.end(), '"'), name.end());
            while (!name.empty() && (name.back() == ' ' || name.back() == '\r')) name.pop_back();
            if (name.size() > 4 && name.substr(name.size() - 4) == ".png") name.resize(name.size() - 4);
            // Pictures a step takes itself are named after the step: in a step "sink", the line
            // `screenshot wet.png` belongs to sink-wet.
            if (stem == st.name + "-" + name) return l;
        }
        // One past the last line index, so a picture no line names, such as the end picture, sorts
        // behind the others of its step.
        return st.lines.size();
    };
    const std::vector<int> canonicalOrder = CanonicalOrder(set);
    // Pictures sort by group, then place, then line. The panorama is group -1, views named in the
    // views files 0, other views 1, step pictures 2 and the remainder 3. The first step in
    // canonical order that fits the name claims a picture.
    auto rank = [&](const fs::path& p) {
        using Rank = std::tuple<int, size_t, size_t>;
        // The first folder below src is the area, or "views" for pictures of views.
        const std::string area = fs::relative(p, src, ec).begin()->string(), stem = p.stem().string();
        if (area == "views") {
            for (size_t i = 0; i < views.size(); ++i)
                if (Slug(views[i]) == stem) return Rank(0, i, 0);
            return Rank(stem == "panorama" ? -1 : 1, 0, 0);
        }
        for (size_t i = 0; i < canonicalOrder.size(); ++i) {
            const Step& st = set.steps[canonicalOrder[i]];
            if (st.name == stem || st.shot == stem || stem.rfind(st.name + "-", 0) == 0) return Rank(2, i, within(st, stem));
        }
        return Rank(3, 0, 0);
    };
    // Equal ranks keep the order in which the folder walk found them. The sort fixes the order of
    // the headings too, since byArea is filled in this sequence.
    std::stable_sort(pics.begin(), pics.end(), [&](const fs::path& a, const fs::path& b) { return rank(a) < rank(b); });
    for (auto& p : pics) {
        fs::path rel = fs::relative(p, src, ec);
        fs::path out = dst / rel;
        fs::create_directories(out.parent_path(), ec);
        // Recorded even when the copy turns out unchanged, as it must survive the deletion below.
        // Both sides of that comparison are made absolute from dst, so the paths are spelled
        // alike.
        keep.insert(fs::absolute(out));
        engine::SurfacePtr half;
        // The full picture is freed at the end of this statement, so only the half-size one stays
        // in memory. If loading fails, `half` stays null and the next test reports it.
        if (engine::SurfacePtr full{IMG_Load(p.string().c_str())}) half = HalfSize(full.get());
        if (!half) {
            std::cerr << "walkthrough: cannot read " << p << ": " << IMG_GetError() << "\n";
            return 1;
        }
        // No copy yet, or one that cannot be read, gives null and leads to writing.
        engine::SurfacePtr old(fs::exists(out) ? IMG_Load(out.string().c_str()) : nullptr);
        if (old && SamePixels(old.get(), half.get())) {
            ++same;
        } else {
            if (IMG_SavePNG(half.get(), out.string().c_str()) != 0) {
                std::cerr << "walkthrough: cannot write " << out << ": " << IMG_GetError() << "\n";
                return 1;
            }
            ++written;
        }
        std::string area = rel.begin()->string(), title = p.stem().string();
        if (area == "views") {
            // its name is the view whose slug it is; it is listed with the area of its views file
            std::string slug = title;
            // Stands when no views file names the view: the slug itself becomes the title and the
            // picture stays in the "views" section.
            title = slug == "panorama" ? "the panorama" : slug;
            area = "views";
            for (auto& v : views)
                if (Slug(v) == slug) {
                    title = "the view \"" + v + "\"";
                    area = areaOfView[v];
                }
            // "restroom-east.views" belongs to the area "restroom"
            for (auto& st : set.steps)
                if (area != st.area && (area.rfind(st.area + "-", 0) == 0 || area.rfind(st.area + "_", 0) == 0))
                    area = st.area;
        }
        // The list is written beside dst, so its links begin with dst's own folder name: for
        // docs/gallery a link reads gallery/views/sink.png.
        byArea[area].push_back({title, (fs::path(dst.filename()) / rel).string()});
    }
    // pictures of views or steps that are gone
    int removed = 0;
    for (auto& e : fs::recursive_directory_iterator(dst, ec))
        if (e.path().extension() == ".png" && !keep.count(fs::absolute(e.path()))) {
            // Only .png files are touched; other files and emptied folders stay.
            fs::remove(e.path(), ec);
            ++removed;
        }
    // the list, by area, in the order the canonical walkthrough meets them
    std::vector<std::string> areas = {"views"};
    // Adds each area at its first step. "views" is already in front, for view pictures that found
    // no area.
    for (int i : CanonicalOrder(set))
        if (std::find(areas.begin(), areas.end(), set.steps[i].area) == areas.end()) areas.push_back(set.steps[i].area);
    // Picks up areas that have pictures but no step, so no copied picture is left out of the list.
    // They follow in the map's alphabetical order.
    for (auto& [a, list] : byArea)
        if (std::find(areas.begin(), areas.end(), a) == areas.end()) areas.push_back(a);
    std::ostringstream md;
    md << "# Gallery\n\n"
          "Every view of the game (the canonical walkthrough reaches them all) and the end of every step,\n"
          "as the game draws them headless (960 × 540 copies of the 1920 × 1080 pictures). Made by\n"
          "`scripts/gallery` from the walkthrough's steps (tests/walkthrough/); a picture is rewritten only\n"
          "when its pixels change.\n";
    for (auto& a : areas) {
        if (!byArea.count(a)) continue;
        md << "\n## " << a << "\n\n";
        for (auto& [title, path] : byArea[a]) md << "### " << title << "\n\n![" << title << "](" << path << ")\n\n";
    }
    std::ofstream(dst.parent_path() / (dst.filename().string() + ".md")) << md.str();
    std::cout << "gallery: " << written << " written, " << same << " unchanged, " << removed << " removed; "
              << (dst.parent_path() / (dst.filename().string() + ".md")).string() << "\n";
    return 0;
}

}  // namespace

// Exit codes: 2 for arguments or input files that cannot be used, 1 for a failed run or check, 0
// otherwise. The checks that need no play come first, so a faulty set of steps is refused before
// any game starts.
int main(int argc, char** argv) {
    Options o;
    std::string error;
    if (!ParseArgs(argc, argv, o, error)) {
        std::cerr << "walkthrough: " << error << "\n";
        return 2;
    }
    for (int i = 1; i < argc; ++i) o.args.push_back(argv[i]);
    // Handled before the steps are read, so it works without a steps folder. The seed is 1 unless
    // one was given.
    if (o.writeInput >= 0) {
        std::cout << RandomInput(o.seeds.empty() ? 1 : o.seeds.front(), o.writeInput);
        return 0;
    }
    StepSet set;
    if (!ReadSteps(o.steps, set, error, o.strict)) {
        std::cerr << "walkthrough: " << error << "\n";
        return 2;
    }
    const fs::path quarantine = fs::path(o.steps) / "quarantine";
    // Done before any order is made, because runs hold indices into the set. The tests
    // short-circuit: with --no-quarantine, or without the file, the set stays as it was read.
    if (!o.noQuarantine && fs::exists(quarantine) && !Quarantine(set, ReadText(quarantine), quarantine.string(), error)) {
        std::cerr << "walkthrough: " << error << "\n";
        return 2;
    }
    if (!set.waiting.empty())
        std::cout << "walkthrough: left out: " << List(set.waiting) << "\n";
    // the component kinds the world leaves out on purpose, each with its reason
    const fs::path leftOutFile = fs::path(o.steps) / "left_out";
    std::vector<LeftOut> leftOut;
    if (fs::exists(leftOutFile) && !ReadLeftOut(ReadText(leftOutFile), leftOutFile.string(), leftOut, error)) {
        std::cerr << "walkthrough: " << error << "\n";
        return 2;
    }
    // Returns before the save step and the inventory are checked, since copying pictures plays
    // nothing.
    if (!o.galleryCopySrc.empty()) return GalleryCopy(o, set);
    if (set.Find("mirror-save") < 0) {
        std::cerr << "walkthrough: no step \"mirror-save\": it is how a run saves before it quits and continues\n";
        return 2;
    }
    // the ten slots can fill in some order with nothing left to use up: no order finishes
    if (std::string dead = InventoryDeadEnd(set); !dead.empty()) {
        std::cerr << "walkthrough: the inventory can fill with no step left that uses an item up (see the steps' "
                     "\"slots\"): "
                  << dead << "\n";
        return 1;
    }
    if (o.list) {
        for (auto& s : set.steps)
            std::cout << s.name << "  (" << s.file << ")  needs: " << List(s.needs)
                      << "  gives: " << (s.gives.empty() ? "-" : s.gives)
                      << (s.slots ? "  slots: " + std::to_string(s.slots) : std::string()) << "\n";
        std::cout << "canonical order:";
        for (int i : CanonicalOrder(set)) std::cout << " " << set.steps[i].name;
        std::cout << "\n";
        return 0;
    }

    std::vector<Run> runs;
    auto canonical = [&] {
        Run r;
        r.name = "canonical order";
        r.order = CanonicalOrder(set);
        // The guard matters for an empty set: size() - 1 is unsigned and would wrap to a huge
        // count.
        r.breaks.assign(r.order.empty() ? 0 : r.order.size() - 1, false);
        return r;
    };
    if (!o.gallery.empty()) {
        Run r = canonical();
        r.name = "gallery";
        // Made absolute because the path is handed on to the sessions' scripts.
        r.galleryDir = fs::absolute(o.gallery).string();
        // Deletes all that the given folder holds, so afterwards it contains pictures of this run
        // alone, and the later check for each view's picture cannot be met by an old file.
        fs::remove_all(r.galleryDir);
        fs::create_directories(r.galleryDir + "/views");
        for (auto& st : set.steps) fs::create_directories(r.galleryDir + "/" + st.area);
        runs.push_back(r);
    }
    if (o.canonical || o.ci) runs.push_back(canonical());
    if (!o.order.empty()) {
        Run r;
        r.name = "the order given";
        std::istringstream in(o.order);
        for (std::string w; in >> w;) {
            if (w == "|") {
                // A bar marks the boundary after the step just read. "A B | C" builds {false,
                // false}, turns the second to true, adds false for C, and the pop below leaves
                // {false, true}. A bar before the first step is ignored, and one after the last
                // goes with the pop.
                if (!r.order.empty()) r.breaks.back() = true;
                continue;
            }
            int k = set.Find(w);
            if (k < 0) {
                std::cerr << "walkthrough: --order names \"" << w << "\", which no step is (or it waits)\n";
                return 2;
            }
            r.order.push_back(k);
            r.breaks.push_back(false);
        }
        // Nothing follows the last step, so its entry is dropped, leaving one less than the steps.
        if (!r.breaks.empty()) r.breaks.pop_back();
        runs.push_back(r);
    }
    std::vector<uint64_t> seeds = o.seeds;
    if (o.ci) {
        std::set<std::pair<int, int>> missing;
        // Pairs still uncovered are only reported; they do not fail the command.
        std::vector<uint64_t> picked = PickSeeds(set, o.maxSeeds, 400, &missing);
        seeds.insert(seeds.end(), picked.begin(), picked.end());
        if (!o.quiet) {
            std::cout << "walkthrough: " << set.steps.size() << " steps; seeds";
            for (auto s : picked) std::cout << " " << s;
            std::cout << " put every step before and after each step it does not depend on";
            if (!missing.empty()) std::cout << ", but for " << missing.size() << " orders (raise --max-seeds)";
            std::cout << "\n";
        }
    }
    for (uint64_t s : seeds) {
        Run r;
        r.seed = s;
        r.name = "seed " + std::to_string(s);
        r.order = RandomOrder(set, s);
        // The order, the breaks and the random input all derive from the one seed, so the seed
        // with the same --saves and --random-input repeats the run.
        r.breaks = SaveBreaks(r.order.size(), s, o.saves);
        if (o.randomInput > 0) r.randomInput = RandomInput(s, o.randomInput);
        runs.push_back(r);
    }

    // `runs` must not grow from here on, as the workers hold references into it.
    std::atomic<size_t> next{0};
    std::mutex print;
    auto worker = [&] {
        // The increment is atomic, so no two workers get the same run, and a worker stops once its
        // number lies past the end.
        for (size_t i; (i = next++) < runs.size();) {
            Play(o, set, runs[i]);
            // Taken after Play, so runs proceed in parallel and only the printing waits. Reports
            // come out whole, in the order the runs finish.
            std::lock_guard<std::mutex> l(print);
            if (!runs[i].ok || !o.quiet) std::cout << runs[i].report << std::flush;
        }
    };
    std::vector<std::thread> pool;
    // No more threads than runs, as the surplus ones would find nothing to do.
    for (int j = 0; j < std::min<int>(o.jobs, int(runs.size())); ++j) pool.emplace_back(worker);
    // The results are read without a lock below, which is valid only after all the workers have
    // ended.
    for (auto& t : pool) t.join();

    // Failed runs are merged as well, so the figures show what was reached even when something
    // broke.
    Record all;
    int failed = 0;
    double game = 0, wall = 0;
    for (auto& r : runs) {
        failed += r.ok ? 0 : 1;
        game += r.gameSeconds;
        wall += r.wallSeconds;
        all.views.insert(r.record.views.begin(), r.record.views.end());
        all.started.insert(r.record.started.begin(), r.record.started.end());
        all.acted.insert(r.record.acted.begin(), r.record.acted.end());
        all.viewGraph.insert(r.record.viewGraph.begin(), r.record.viewGraph.end());
    }
    // the gallery has a picture of every view (go draws the views it reaches; a view a step
    // enters by its own clicks gets one with a `go` to it there)
    int galleryMissing = 0;
    // Skipped after a failure, because a run that stopped early has not drawn the later views.
    if (!o.gallery.empty() && failed == 0) {
        std::set<std::string> known = all.viewGraph;
        for (auto& v : ViewsOfFiles((fs::path(o.steps) / "views").string())) known.insert(v);
        std::vector<std::string> missing;
        // The panorama's picture is called panorama and not null, so it is taken out here and
        // looked for by its own name below.
        known.erase("null");
        for (auto& v : known)
            if (!fs::exists(fs::path(o.gallery) / "views" / (Slug(v) + ".png"))) missing.push_back(v);
        if (!fs::exists(fs::path(o.gallery) / "views" / "panorama.png")) missing.push_back("null (the panorama)");
        galleryMissing = int(missing.size());
        if (!missing.empty())
            std::cout << "gallery: no picture of the views " << List(missing)
                      << " (go draws the views it reaches: a step that enters one by its own clicks can go there)\n";
    }
    // with --ci every step has been played: every view must have been entered and every kind
    // must have run or be left out with a reason (otherwise the figures are only reported)
    bool covered = true;
    if (!o.quiet || o.ci) {
        // With --quiet and --ci together, what Coverage prints is caught here and shown only if it
        // fails. cout must get its own buffer back before this stream goes out of scope, or it
        // would write into a destroyed one.
        std::ostringstream quiet;
        std::streambuf* was = o.quiet ? std::cout.rdbuf(quiet.rdbuf()) : nullptr;
        std::error_code ec;
        // Shown relative to the source tree when it lies inside; a path that would climb out with
        // ".." is printed in full.
        std::string shown = fs::relative(leftOutFile, fs::path(o.steps).parent_path().parent_path(), ec).string();
        if (ec || shown.empty() || shown.rfind("..", 0) == 0) shown = leftOutFile.string();
        covered = Coverage(o, all, leftOut, shown);
        if (was) std::cout.rdbuf(was);
        if (o.quiet && !covered) std::cout << quiet.str();
    }
    // every view change against the views ahead of the view left: a miss no line of
    // lookahead_misses accepts fails the run, and so (with every step played) does a line
    // no run needed
    bool lookaheadFails = false;
    // After a failed run the view changes are incomplete, and an accepted miss could look unneeded
    // merely because its step was not reached.
    if (failed == 0) {
        const fs::path missFile = fs::path(o.steps) / "lookahead_misses";
        std::vector<ExpectedMiss> expected;
        if (fs::exists(missFile) && !ReadExpectedMisses(ReadText(missFile), missFile.string(), expected, error)) {
            std::cerr << "walkthrough: " << error << "\n";
            return 2;
        }
        // Hides the Record of the same name for the rest of this block.
        std::vector<ViewChange> all;
        for (auto& r : runs) {
            size_t predicted = 0, inPlace = 0, missed = 0;
            for (auto& c : r.changes) {
                all.push_back(c);
                // Each comparison adds 0 or 1, so one pass counts all three verdicts.
                predicted += c.verdict == "predicted";
                inPlace += c.verdict == "in place";
                missed += c.verdict == "missed";
            }
            if (o.quiet && r.seed) continue;
            std::cout << "lookahead, " << r.name << ": " << r.changes.size() << " view changes, " << predicted
                      << " among the views ahead, " << inPlace << " in place, " << missed << " missed\n";
            // Seeded runs print their counts only; runs without a seed also name each missed
            // change.
            if (r.seed) continue;
            for (auto& c : r.changes)
                if (c.verdict == "missed") std::cout << "  step " << c.step << ": " << c.change << " by " << c.detail << "\n";
        }
        // Judged over all runs together: one miss in any run is enough to keep a line of the list
        // in use.
        MissJudgement j = JudgeMisses(all, expected);
        for (auto& c : j.unexpected)
            std::cout << "lookahead: MISSED in step " << c.step << ": " << c.change << " by " << c.detail
                      << " (predict it, or list it in " << missFile.string() << " with the reason)\n";
        if (o.ci)
            for (auto& e : j.stale)
                std::cout << "lookahead: " << missFile.string() << ":" << e.line << ": " << e.change
                          << " was never missed: take the line away\n";
        // A list line nobody needed fails only with --ci, because a single order or seed may
        // simply not meet the change.
        lookaheadFails = !j.unexpected.empty() || (o.ci && !j.stale.empty());
    }
    // Other selections need not reach each view, so for them the coverage above is information
    // only.
    const bool coverageFails = o.ci && failed == 0 && !covered;
    // The seconds of runs are summed over the runs, so with several jobs they can exceed the time
    // that passed. Multiplying by 100, rounding and dividing leaves two decimals.
    std::cout << "walkthrough: " << runs.size() - size_t(failed) << " of " << runs.size() << " runs ok; "
              << std::lround(game) << " s of play in " << std::lround(wall * 100) / 100.0 << " s of runs"
              << (failed ? "; FAILED" : "") << (coverageFails ? "; coverage FAILED (see above)" : "")
              << (lookaheadFails ? "; lookahead FAILED (see above)" : "") << "\n";
    // The conditional binds last, so any one of the four makes the exit code 1, a gallery picture
    // not found included.
    return failed || coverageFails || lookaheadFails || galleryMissing ? 1 : 0;
}

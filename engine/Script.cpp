/*
 * Turns the text of a script into a flat list of commands and plays that list against a World,
 * frame by frame. ParseScript cuts a line into words and ParseLine makes one or more commands of
 * them; an "if" stores the index to jump to when its condition fails. ScriptPlayer::BeforeFrame
 * runs commands until one has to wait for a frame, and puts key and pointer changes into a
 * RawInput, whose ApplyTo hands them to the game's Input. Conditions and game commands come from
 * two shared registries; a game command must be registered before a script that uses it is parsed.
 * The task behind a game command answers with script text, which goes through the same parser and
 * the same Run.
 */
#include "engine/Script.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

// Keeps both the latest state and the ordered list of changes. A press and release between two
// ApplyTo calls therefore both reach the game, though the state ends where it began. A negative
// key means the pointer; a number from Key::Count up is dropped without a change.
void RawInput::Press(int key, bool held, Vec2 at) {
    if (key < 0) {
        pointer = at;
        button = held;
    } else if (key < static_cast<int>(Key::Count)) {
        keys[key] = held;
    } else {
        return;
    }
    changes.push_back({key, held, at});
}

// Goes through Press so that the releases are queued like other changes. The button is let go at
// the pointer's present place, so this moves nothing.
void RawInput::ReleaseAll() {
    for (int i = 0; i < static_cast<int>(Key::Count); ++i)
        if (keys[i]) Press(i, false);
    if (button) Press(-1, false, pointer);
}

void RawInput::ApplyTo(Input& in) {
    for (const Change& c : changes) {
        if (c.key < 0) in.SetPointer(c.at, c.held);
        else in.SetKey(static_cast<Key>(c.key), c.held);
    }
    changes.clear();
    // The final state is set again after the replay, because a script's move writes pointer
    // directly and queues no change; without this the game would not see it.
    for (int i = 0; i < static_cast<int>(Key::Count); ++i) in.SetKey(static_cast<Key>(i), keys[i]);
    in.SetPointer(pointer, button);
}

// ---------------------------------------------------------------- named conditions

namespace {
// A static inside a function is built on first use, so code that registers while other statics are
// being set up finds the map ready. The same goes for Commands.
std::map<std::string, ScriptConditionWords>& Conditions() {
    static std::map<std::string, ScriptConditionWords> c;
    return c;
}
std::map<std::string, ScriptTaskMaker>& Commands() {
    static std::map<std::string, ScriptTaskMaker> c;
    return c;
}
}  // namespace

void RegisterCondition(const std::string& name, ScriptCondition fn) {
    // Wraps a one-word condition in the form that takes a list, so the registry holds a single
    // type. No argument reaches fn as an empty string; two or more set bad, which Holds treats as
    // fatal. Registering a name again replaces the earlier entry.
    Conditions()[name] = [name, fn = std::move(fn)](const std::vector<std::string>& args) {
        ConditionResult r;
        if (args.size() > 1) {
            r.bad = true;
            r.seen = "\"" + name + "\" takes one word, not " + std::to_string(args.size());
            return r;
        }
        r.holds = fn(args.empty() ? std::string() : args[0]);
        return r;
    };
}
void RegisterConditionWords(const std::string& name, ScriptConditionWords fn) { Conditions()[name] = std::move(fn); }
void UnregisterCondition(const std::string& name) { Conditions().erase(name); }
bool HasCondition(const std::string& name) { return Conditions().count(name) != 0; }

void RegisterScriptCommand(const std::string& verb, ScriptTaskMaker make) { Commands()[verb] = std::move(make); }
void UnregisterScriptCommand(const std::string& verb) { Commands().erase(verb); }
bool HasScriptCommand(const std::string& verb) { return Commands().count(verb) != 0; }

// Looks at the parsed list alone: a screenshot inside an "if" counts whether or not it will run,
// and text a game command's task gives during play is not in this list.
bool Script::usesScreenshots() const {
    for (auto& c : commands)
        if (c.op == ScriptCommand::Screenshot) return true;
    return false;
}

// ---------------------------------------------------------------- parsing

namespace {

// Thrown by the word and line parsing below and caught in SplitScriptWords and ParseScript. It
// carries the bare message; ParseScript adds file and line.
struct ParseError {
    std::string msg;
};

// Splits a line into words; "double quoted" words may hold spaces, \" and \\.
// A # outside quotes starts a comment.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> out;
    size_t i = 0, n = line.size();
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        // The # is looked for just where a word would start, so a#b is one word, while a #b is the
        // word a and a comment.
        if (i >= n || line[i] == '#') break;
        std::string w;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < n) {
                char c = line[i++];
                // A backslash takes the next character as it is: \" gives a quote and \n gives the
                // letter n. Outside quotes a backslash is an ordinary character.
                if (c == '\\' && i < n) {
                    w += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    w += c;
                }
            }
            if (!closed) throw ParseError{"unterminated quoted text"};
        } else {
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') w += line[i++];
        }
        // A quoted "" is kept as an empty word, so a script can pass an empty argument.
        out.push_back(std::move(w));
    }
    return out;
}

// The whole word has to be a number: 3s is refused because strtod stops at the s. The finite test
// refuses inf and nan, which strtod would accept.
double Number(const std::string& w, const char* what) {
    if (w.empty()) throw ParseError{std::string("expected ") + what};
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // make a good number fail.
    errno = 0;
    double v = std::strtod(w.c_str(), &end);
    if (*end != '\0' || errno == ERANGE || !std::isfinite(v))
        throw ParseError{std::string("expected ") + what + ", got \"" + w + "\""};
    return v;
}

float Float(const std::string& w, const char* what) {
    Number(w, what);  // the checks
    // Reading the word again rounds it once, straight to float, instead of first to double and
    // then to float.
    return std::strtof(w.c_str(), nullptr);
}

// Accepts 0 to 1e9, which fits an int. 2.0 and 1e3 pass, 2.5 does not. Callers that need at least
// 1 test that themselves.
int Count(const std::string& w, const char* what) {
    double v = Number(w, what);
    if (v < 0 || v != std::floor(v) || v > 1e9)
        throw ParseError{std::string("expected ") + what + " (a whole number), got \"" + w + "\""};
    return static_cast<int>(v);
}

// A cursor over the words of one line. Its methods read from the cursor, step past what they took
// and throw ParseError when a needed word is missing. Call end() after the last word, or extra
// words go unnoticed.
class LineParser {
public:
    LineParser(std::vector<std::string> w) : w_(std::move(w)) {}
    bool more() const { return i_ < w_.size(); }
    const std::string& peek() const {
        // The empty string is static so that the returned reference stays valid. A quoted "" looks
        // the same here, so ask more() to tell the end of the line.
        static const std::string none;
        return more() ? w_[i_] : none;
    }
    std::string next(const char* what) {
        if (!more()) throw ParseError{std::string("expected ") + what};
        return w_[i_++];
    }
    // Leaves the cursor in place when the word differs, so optional words can be tried one after
    // another.
    bool accept(const char* word) {
        if (more() && w_[i_] == word) {
            ++i_;
            return true;
        }
        return false;
    }
    void end() {
        if (more()) throw ParseError{"unexpected \"" + w_[i_] + "\""};
    }
    // PATH | at world X Y | at screen X Y
    ScriptTarget target() {
        // Just records what was written: "at world 3 -2" gives kind World and point (3, -2).
        // Whether an object path exists is found out during play, since objects can come and go.
        ScriptTarget t;
        if (accept("at")) {
            std::string space = next("\"world\" or \"screen\"");
            if (space == "world") t.kind = ScriptTarget::World;
            else if (space == "screen") t.kind = ScriptTarget::Screen;
            else throw ParseError{"expected \"world\" or \"screen\" after \"at\", got \"" + space + "\""};
            t.point.x = Float(next("an x coordinate"), "an x coordinate");
            t.point.y = Float(next("a y coordinate"), "a y coordinate");
        } else {
            t.kind = ScriptTarget::Object;
            t.path = next("an object path or \"at world X Y\" or \"at screen X Y\"");
        }
        return t;
    }
    Key key() {
        std::string k = next("a key name");
        Key out;
        if (!KeyFromName(k, out)) {
            std::string names;
            for (int i = 0; i < static_cast<int>(Key::Count); ++i)
                names += std::string(i ? ", " : "") + KeyName(static_cast<Key>(i));
            throw ParseError{"unknown key \"" + k + "\" (keys: " + names + ")"};
        }
        return out;
    }
    ScriptCond cond() {
        ScriptCond c;
        // Marks where the condition begins, so that describe below can include each "not".
        size_t first = i_;
        while (accept("not")) c.negate = !c.negate;  // "not not X" (a wrapped "not X") is X
        std::string kind = next("a condition");
        if (kind == "active" || kind == "inactive") {
            c.kind = kind == "active" ? ScriptCond::Active : ScriptCond::Inactive;
            c.path = next("an object path");
        } else if (kind == "text") {
            // The word timeout ends the condition: in "wait until text Ready timeout 5" Ready is
            // searched on the whole screen, while "text Title Ready" looks in the object Title.
            std::string a = next("a text");
            // "text Z": on screen; "text PATH Z": that object's text
            if (more() && peek() != "timeout") {
                c.kind = ScriptCond::ObjectText;
                c.path = a;
                c.text = next("a text");
            } else {
                c.kind = ScriptCond::ScreenText;
                c.text = a;
            }
        } else if (kind == "position") {
            c.kind = ScriptCond::Position;
            c.path = next("an object path");
            c.point.x = Float(next("an x coordinate"), "an x coordinate");
            c.point.y = Float(next("a y coordinate"), "a y coordinate");
            if (accept("within")) {
                c.tolerance = Float(next("a tolerance"), "a tolerance");
                if (c.tolerance < 0) throw ParseError{"a tolerance cannot be negative"};
            }
        } else {
            // Any other word is taken as the name of a registered condition, without a look in the
            // registry; an unknown name fails when it is evaluated. The "is" is optional: "view is
            // Mirror" and "view Mirror" give the same name and argument.
            c.kind = ScriptCond::Named;
            c.name = kind;
            accept("is");
            while (more() && peek() != "timeout") c.args.push_back(next("an argument"));
            if (!c.args.empty()) c.text = c.args[0];
        }
        // Rebuilds the condition's words for messages. Quotes were lost in Words, so words that
        // need them get them back; a timeout is not included, as the cursor still stands before
        // it.
        for (size_t k = first; k < i_; ++k) c.describe += (k > first ? " " : "") + QuoteScriptWord(w_[k]);
        return c;
    }

private:
    std::vector<std::string> w_;
    size_t i_ = 0;
};

// Adds the commands of one line to s. Each branch finishes its checks before its first add, so a
// faulty line leaves no commands behind. openIfs holds the indexes of the "if" commands still
// without an "end", the innermost last.
void ParseLine(LineParser& p, const std::string& rawLine, int line, Script& s, bool& started,
               std::vector<size_t>& openIfs) {
    std::string verb = p.next("a command");
    // All commands made from one line carry that line's number for error messages. The first add
    // also closes the top of the script, where scene and seed are allowed.
    auto add = [&](ScriptCommand c) {
        c.line = line;
        s.commands.push_back(std::move(c));
        started = true;
    };
    // the frame a click, drag or key tap waits between its parts, and the release of a pointer
    auto addFrame = [&] {
        ScriptCommand w;
        w.op = ScriptCommand::WaitFrames;
        w.frames = 1;
        add(w);
    };
    auto addRelease = [&] {
        ScriptCommand r;
        r.op = ScriptCommand::Release;
        add(r);
    };
    ScriptCommand c;
    if (verb == "scene" || verb == "seed") {
        // scene and seed don't go through add, so they can follow each other in either order.
        if (started) throw ParseError{"\"" + verb + "\" belongs at the top of the script, before any other command"};
        if (verb == "scene") s.scene = p.next("a scene name");
        else {
            double v = Number(p.next("a seed"), "a seed");
            // The range is tested before the cast; a double holds each whole number up to
            // 4294967295 exactly, so no seed is rounded.
            if (v < 0 || v > 4294967295.0 || v != std::floor(v)) throw ParseError{"a seed is a whole number 0..4294967295"};
            s.seed = static_cast<uint32_t>(v);
        }
        p.end();
        return;
    }
    if (verb == "press" || verb == "click" || verb == "move") {
        c.op = verb == "move" ? ScriptCommand::Move : ScriptCommand::Press;
        c.target = p.target();
        p.end();
        add(c);
        // A click becomes press, one frame, release, one frame. The game thus gets a frame with
        // the button down and one with it up before the next command runs.
        if (verb == "click") {
            addFrame();
            addRelease();
            addFrame();
        }
    } else if (verb == "release") {
        c.op = ScriptCommand::Release;
        if (p.more()) c.target = p.target();
        p.end();
        add(c);
    } else if (verb == "drag") {
        c.op = ScriptCommand::Press;
        c.target = p.target();
        if (!p.accept("to")) throw ParseError{"expected \"to\" and where the drag ends"};
        // "drag A to B frames 5" becomes five commands: press on A, wait one frame, move from A to
        // B in 5 steps, release, wait one frame.
        ScriptCommand m;
        m.op = ScriptCommand::Move;
        m.target = c.target;
        m.to = p.target();
        m.steps = 10;
        if (p.accept("frames")) {
            m.steps = Count(p.next("a number of frames"), "a number of frames");
            // Zero steps must not get through, because Run takes a move with steps 0 as a jump to
            // target and would ignore to.
            if (m.steps < 1) throw ParseError{"a drag lasts at least 1 frame"};
        }
        p.end();
        add(c);
        addFrame();
        add(m);
        addRelease();
        addFrame();
    } else if (verb == "key") {
        std::string how = p.next("\"down\", \"up\" or \"tap\"");
        if (how != "down" && how != "up" && how != "tap")
            throw ParseError{"expected \"down\", \"up\" or \"tap\" after \"key\", got \"" + how + "\""};
        c.key = p.key();
        p.end();
        // "down" and "tap" both start with KeyDown; a tap then adds a frame, a KeyUp copied from
        // the same command, and another frame.
        c.op = how == "up" ? ScriptCommand::KeyUp : ScriptCommand::KeyDown;
        add(c);
        if (how == "tap") {
            addFrame();
            ScriptCommand u = c;
            u.op = ScriptCommand::KeyUp;
            add(u);
            addFrame();
        }
    } else if (verb == "wait") {
        if (p.accept("until")) {
            c.op = ScriptCommand::WaitUntil;
            c.cond = p.cond();
            // Without a timeout the wait gives up after 10 seconds of world time.
            c.seconds = 10;
            if (p.accept("timeout")) {
                c.seconds = Number(p.next("a timeout in seconds"), "a timeout in seconds");
                if (c.seconds < 0) throw ParseError{"a timeout cannot be negative"};
            }
        } else if (p.accept("frame")) {
            c.op = ScriptCommand::WaitFrames;
            c.frames = 1;
        } else {
            // The amount stays a word until its unit is known, since frames must be whole and
            // seconds need not be: "wait 2.5 frames" is refused, "wait 2.5" waits two and a half
            // seconds.
            std::string n = p.next("seconds, frames or \"until\"");
            if (p.accept("frames") || p.accept("frame")) {
                c.op = ScriptCommand::WaitFrames;
                c.frames = Count(n, "a number of frames");
            } else {
                // Steps past an optional unit; the result doesn't matter, because a bare number
                // means seconds too.
                p.accept("seconds") || p.accept("s");
                c.op = ScriptCommand::WaitSeconds;
                c.seconds = Number(n, "seconds");
                if (c.seconds < 0) throw ParseError{"cannot wait a negative time"};
            }
        }
        p.end();
        add(c);
    } else if (verb == "step") {
        c.op = ScriptCommand::Step;
        c.dt = Float(p.next("a frame time in seconds"), "a frame time in seconds");
        // Float rounds the written number as the literal is rounded, so a step of exactly 0.0001
        // passes.
        if (!(c.dt >= 0.0001f) || c.dt > 10) throw ParseError{"a frame time is 0.0001 s to 10 s"};
        p.end();
        add(c);
    } else if (verb == "screen") {
        c.op = ScriptCommand::Screen;
        c.width = Count(p.next("a width"), "a width");
        c.height = Count(p.next("a height"), "a height");
        if (c.width < 1 || c.height < 1) throw ParseError{"a screen is at least 1 x 1 pixels"};
        p.end();
        add(c);
    } else if (verb == "expect") {
        c.op = ScriptCommand::Expect;
        c.cond = p.cond();
        p.end();
        add(c);
    } else if (verb == "dump" || verb == "screenshot") {
        c.op = verb == "dump" ? ScriptCommand::Dump : ScriptCommand::Screenshot;
        c.text = p.next("a file name");
        p.end();
        add(c);
    } else if (verb == "log") {
        c.op = ScriptCommand::LogLine;
        // Takes the text from the raw line, since the words have lost their spacing and quotes; a
        // # and what follows it are logged too. The line has still been through Words, so an
        // unclosed quoted word is an error here as well.
        size_t at = rawLine.find("log");
        std::string rest = rawLine.substr(at + 3);
        size_t b = rest.find_first_not_of(" \t");
        size_t e = rest.find_last_not_of(" \t\r");
        c.text = b == std::string::npos ? "" : rest.substr(b, e - b + 1);
        add(c);
    } else if (verb == "if") {
        c.op = ScriptCommand::If;
        c.cond = p.cond();
        p.end();
        // Taken before add, the size is the index this "if" is about to get.
        openIfs.push_back(s.commands.size());
        add(c);
    } else if (verb == "end") {
        p.end();
        if (openIfs.empty()) throw ParseError{"\"end\" without an \"if\""};
        c.op = ScriptCommand::End;
        add(c);
        // The "end" is already in the list, so the size is the index just after it. With the "if"
        // at 2 and the "end" at 4, jump is 5. This can equal the number of commands, which ends
        // the script.
        s.commands[openIfs.back()].jump = s.commands.size();
        openIfs.pop_back();
    } else if (HasScriptCommand(verb)) {
        // Reached after all built-in verbs, so a registered command with a built-in name is not
        // used.
        c.op = ScriptCommand::Custom;
        c.text = verb;
        while (p.more()) c.words.push_back(p.next("a word"));
        std::string why;
        // Makes a task just to learn whether the words are accepted, and drops it at once.
        // BeforeFrame calls the maker again when the command's turn comes, so a maker must bear
        // being called more than once for a line.
        if (!Commands()[verb](c.words, why)) throw ParseError{why.empty() ? "\"" + verb + "\" cannot take these words" : why};
        add(c);
    } else {
        throw ParseError{"unknown command \"" + verb + "\""};
    }
}

}  // namespace

// Gives callers outside the parser a bool in place of the exception. When it fails, words keeps
// its old content.
bool SplitScriptWords(const std::string& line, std::vector<std::string>& words, std::string& error) {
    try {
        words = Words(line);
        return true;
    } catch (const ParseError& e) {
        error = e.msg;
        return false;
    }
}

// The reverse of Words for a word without line breaks: what comes out is read back as the same
// word. a b becomes "a b", an empty word becomes "", and a#b stays plain because # matters just at
// the start.
std::string QuoteScriptWord(const std::string& w) {
    bool plain = !w.empty() && w[0] != '#';
    for (char ch : w)
        if (ch == ' ' || ch == '\t' || ch == '"' || ch == '\\' || ch == '\r') plain = false;
    if (plain) return w;
    std::string q = "\"";
    for (char ch : w) {
        if (ch == '"' || ch == '\\') q += '\\';
        q += ch;
    }
    return q + "\"";
}

// out is reset first and, on failure, holds the commands of the lines before the faulty one, so
// use it only after true.
bool ParseScript(const std::string& text, const std::string& file, Script& out, std::string& error) {
    out = Script{};
    out.file = file;
    std::istringstream in(text);
    std::string line;
    int n = 0;
    bool started = false;
    std::vector<size_t> openIfs;
    while (std::getline(in, line)) {
        // Blank and comment lines are counted too, so that reported numbers match the file.
        ++n;
        try {
            if (line.find('\n') != std::string::npos) continue;
            LineParser p(Words(line));
            if (!p.more()) continue;
            ParseLine(p, line, n, out, started, openIfs);
        } catch (const ParseError& e) {
            error = file + ":" + std::to_string(n) + ": " + e.msg;
            return false;
        }
    }
    // With several left open, the message names the innermost one.
    if (!openIfs.empty()) {
        error = file + ":" + std::to_string(out.commands[openIfs.back()].line) + ": this \"if\" has no \"end\"";
        return false;
    }
    return true;
}

bool LoadScript(const std::string& path, Script& out, std::string& error) {
    std::string text;
    if (!ReadAllText(path, text)) {
        error = path + ": cannot read the script";
        return false;
    }
    return ParseScript(text, path, out, error);
}

// ---------------------------------------------------------------- playing

ScriptPlayer::ScriptPlayer(World& world, const Script& script, RawInput& input, Hooks hooks)
    : world_(world), script_(script), input_(input), hooks_(std::move(hooks)) {}

// Always returns false, so a bool method can return it directly. Commands from a task are numbered
// within the task's own text, hence the outer line, and the prefix shows the game command's words.
// Call it while task_ is still set, or both are lost.
bool ScriptPlayer::Fail(const ScriptCommand& cmd, const std::string& msg) {
    // a command a game command gave is reported at the game command's line
    int line = task_ && pc_ < script_.commands.size() ? script_.commands[pc_].line : cmd.line;
    error_ = script_.file + ":" + std::to_string(line) + ": " + (task_ ? taskPrefix_ : "") + msg;
    return false;
}

// Turns a target into screen coordinates as things stand at this moment. On failure it has already
// stored the error, so callers just return Exec::Error. An inactive object is a valid target.
bool ScriptPlayer::Resolve(const ScriptTarget& t, Vec2& screen, const ScriptCommand& cmd) {
    switch (t.kind) {
        case ScriptTarget::None:
            screen = input_.pointer;
            return true;
        case ScriptTarget::Screen:
            screen = t.point;
            return true;
        case ScriptTarget::World:
            screen = world_.WorldToScreen({t.point.x, t.point.y, 0});
            return true;
        case ScriptTarget::Object: {
            GameObject* o = world_.Get(world_.Find(t.path));
            if (!o) return Fail(cmd, "no object \"" + t.path + "\"");
            screen = world_.WorldToScreen(o->position());
            return true;
        }
    }
    return false;
}

// Returns the answer with any "not" applied, while why tells the state as found. fatal marks a
// condition that can't be evaluated at all, so that a wait stops at once instead of running into
// its timeout.
bool ScriptPlayer::Holds(const ScriptCond& c, std::string* why, bool* fatal) const {
    if (fatal) *fatal = false;
    bool r = false;
    std::string state;
    switch (c.kind) {
        case ScriptCond::Active:
        case ScriptCond::Inactive: {
            GameObject* o = world_.Get(world_.Find(c.path));
            // A missing object counts as not active, so "inactive X" holds when there is no X.
            bool active = o && o->activeInHierarchy();
            r = c.kind == ScriptCond::Active ? active : !active;
            state = !o ? "there is no object \"" + c.path + "\"" : c.path + (active ? " is active" : " is inactive");
            break;
        }
        case ScriptCond::ScreenText: {
            std::string seen;
            for (ObjRef ref : world_.AllObjects()) {
                GameObject* o = world_.Get(ref);
                // Leaves out texts a player could not see: inactive objects, empty texts and those
                // with an alpha of 0 or less.
                if (!o->text || !o->activeInHierarchy() || o->text->text.empty() || o->text->color.a <= 0) continue;
                if (o->text->text.find(c.text) != std::string::npos) r = true;
                // Collects for the message and goes on after a match. No text is added once 300
                // characters are reached, though the last one added may run past that.
                if (seen.size() < 300) seen += (seen.empty() ? "" : " | ") + o->text->text;
            }
            state = "texts on screen: " + (seen.empty() ? std::string("none") : seen);
            break;
        }
        case ScriptCond::ObjectText: {
            GameObject* o = world_.Get(world_.Find(c.path));
            // Here r stays false, so "not text X Z" holds when X is missing or has no text.
            if (!o || !o->text) {
                state = !o ? "there is no object \"" + c.path + "\"" : c.path + " has no text";
            } else {
                // Part of the text is enough: "Score" is found in "Score: 10". An empty text is
                // found in any.
                r = o->text->text.find(c.text) != std::string::npos;
                state = c.path + " shows \"" + o->text->text + "\"";
            }
            break;
        }
        case ScriptCond::Position: {
            GameObject* o = world_.Get(world_.Find(c.path));
            if (!o) {
                state = "there is no object \"" + c.path + "\"";
            } else {
                Vec3 p = o->position();
                // Measures the straight distance in x and y and leaves z out. The limit itself
                // counts: an object at (3, 4) is within 5 of 0 0.
                r = Length(p.xy() - c.point) <= c.tolerance;
                std::ostringstream s;
                s << c.path << " is at " << p.x << " " << p.y;
                state = s.str();
            }
            break;
        }
        case ScriptCond::Named: {
            auto& all = Conditions();
            auto i = all.find(c.name);
            if (i == all.end()) {
                std::string names;
                for (auto& [n, f] : all) names += (names.empty() ? "" : ", ") + n;
                state = "no condition \"" + c.name + "\" is registered (registered: " +
                        (names.empty() ? "none" : names) + ")";
                if (why) *why = state;
                if (fatal) *fatal = true;
                return false;  // never holds, negated or not
            }
            ConditionResult res = i->second(c.args);
            // Returns before the negation below, so a "not" can't turn wrong arguments into a
            // condition that holds.
            if (res.bad) {
                if (why) *why = res.seen;
                if (fatal) *fatal = true;
                return false;
            }
            r = res.holds;
            // said of the condition itself: "view is Mirror does not hold", also under a "not"
            std::string bare = c.describe;
            while (bare.rfind("not ", 0) == 0) bare = bare.substr(4);
            state = bare + (r ? " holds" : " does not hold") + (res.seen.empty() ? "" : ": " + res.seen);
            break;
        }
    }
    if (c.negate) r = !r;
    if (why) *why = state;
    return r;
}

// Next lets the following command run in the same frame. Yield ends the work for this frame, and
// the same command is called again before the next one. waiting_ tells a first call from a later
// one, so a command must clear it before it returns Next or Error; otherwise the next waiting
// command would think it had already begun.
ScriptPlayer::Exec ScriptPlayer::Run(const ScriptCommand& c) {
    switch (c.op) {
        case ScriptCommand::Press:
        case ScriptCommand::Release: {
            Vec2 p;
            if (!Resolve(c.target, p, c)) return Exec::Error;
            input_.Press(-1, c.op == ScriptCommand::Press, p);  // a press and release in a row: both seen
            inputDirty_ = true;
            break;
        }
        case ScriptCommand::Move: {
            Vec2 p;
            if (c.steps == 0) {
                if (!Resolve(c.target, p, c)) return Exec::Error;
                input_.pointer = p;
                inputDirty_ = true;
                break;
            }
            // a glide from `target` to `to`: one point per frame, the last one on `to`
            // (both ends are taken when it starts: a dragged object moves away)
            if (!waiting_) {
                if (!Resolve(c.target, glideFrom_, c) || !Resolve(c.to, glideTo_, c)) return Exec::Error;
                waiting_ = true;
                moveStep_ = 0;
            }
            // From 0 to 100 in 10 steps the pointer is at 10, 20 and so on up to 100. The last
            // step yields too, so the game sees the end point before the following command, such
            // as a drag's release, runs.
            if (moveStep_ < c.steps) {
                ++moveStep_;
                input_.pointer = glideFrom_ + (glideTo_ - glideFrom_) * (float(moveStep_) / float(c.steps));
                inputDirty_ = true;
                return Exec::Yield;
            }
            waiting_ = false;
            moveStep_ = 0;
            break;
        }
        case ScriptCommand::KeyDown:
        case ScriptCommand::KeyUp:
            input_.Press(static_cast<int>(c.key), c.op == ScriptCommand::KeyDown);
            inputDirty_ = true;
            break;
        case ScriptCommand::WaitSeconds:
            if (!waiting_) {
                waiting_ = true;
                waitEnd_ = world_.time() + c.seconds;
                waitFrame_ = world_.frame() + 1;  // even a wait of 0 lasts one frame
                return Exec::Yield;
            }
            // The small allowance is for rounding in a summed clock: ten additions of 0.1 come to
            // just under 1 in a double, and without it a wait of 1 second would take a frame more.
            if (world_.frame() < waitFrame_ || world_.time() + 1e-9 < waitEnd_) return Exec::Yield;
            waiting_ = false;
            break;
        case ScriptCommand::WaitFrames:
            if (!waiting_) {
                if (c.frames == 0) break;
                waiting_ = true;
                // Begun at frame 40, a wait of 3 frames goes on once frame() is 43. A wait of 0
                // frames, unlike one of 0 seconds, does not yield.
                waitFrame_ = world_.frame() + static_cast<uint64_t>(c.frames);
                return Exec::Yield;
            }
            if (world_.frame() < waitFrame_) return Exec::Yield;
            waiting_ = false;
            break;
        case ScriptCommand::WaitUntil: {
            // Goes on to test the condition in the same call, so one that already holds costs no
            // frame.
            if (!waiting_) {
                waiting_ = true;
                waitEnd_ = world_.time() + c.seconds;
            }
            std::string why;
            bool fatal = false;
            if (Holds(c.cond, &why, &fatal)) {
                waiting_ = false;
                break;
            }
            if (fatal) {
                waiting_ = false;
                Fail(c, why);
                return Exec::Error;
            }
            // Tested after the condition, so a condition that comes true right at the time limit
            // still passes, and a timeout of 0 gives it one try.
            if (world_.time() + 1e-9 >= waitEnd_) {
                waiting_ = false;
                std::ostringstream s;
                s << "timed out after " << c.seconds << " s waiting until " << c.cond.describe << " (" << why << ")";
                Fail(c, s.str());
                return Exec::Error;
            }
            return Exec::Yield;
        }
        case ScriptCommand::Step:
            if (!waiting_) {
                waiting_ = true;
                // Holds for the one frame this yield lets through; the next BeforeFrame resets it.
                stepDt_ = c.dt;
                return Exec::Yield;
            }
            waiting_ = false;
            break;
        case ScriptCommand::Screen:
            world_.setScreenSize(c.width, c.height);
            break;
        case ScriptCommand::Expect: {
            std::string why;
            // Needs no fatal flag: a condition that can't be evaluated returns false even under
            // "not", and why then holds the reason.
            if (!Holds(c.cond, &why)) {
                Fail(c, "expected " + c.cond.describe + ", but " + why);
                return Exec::Error;
            }
            break;
        }
        case ScriptCommand::Dump:
            // A hook that was not given counts as a failed write, so the script stops instead of
            // passing without its file. Screenshots work the same way.
            if (!hooks_.dump || !hooks_.dump(c.text)) {
                Fail(c, "could not write the dump " + c.text);
                return Exec::Error;
            }
            break;
        case ScriptCommand::Screenshot:
            if (!hooks_.screenshot || !hooks_.screenshot(c.text))
                {
                Fail(c, "could not write the screenshot " + c.text);
                return Exec::Error;
            }
            break;
        case ScriptCommand::LogLine:
            Log("script: " + c.text);
            break;
        case ScriptCommand::Custom:
            // BeforeFrame handles a game command of the script itself and never passes it here, so
            // this case comes from a task's text. There is one task_ slot, which the outer command
            // is using.
            Fail(c, "\"" + c.text + "\" cannot run inside another game command");
            return Exec::Error;
        case ScriptCommand::If: {
            bool fatal = false;
            std::string why;
            // BeforeFrame reads skip_ straight after this to choose between jump and the next
            // command. A fatal condition also gives false, so the error check below keeps it from
            // passing as a plain skip.
            skip_ = !Holds(c.cond, &why, &fatal);
            if (fatal) {
                Fail(c, why);
                return Exec::Error;
            }
            break;
        }
        case ScriptCommand::End:
            break;
    }
    return Exec::Next;
}

// Call it before each frame. It runs commands until one yields or the script ends, and returns
// false just on failure; once the script is done it keeps returning true and does nothing.
bool ScriptPlayer::BeforeFrame() {
    if (failed()) return false;
    inputDirty_ = false;  // a frame has seen the input set before it
    stepDt_.reset();
    // Counts over the whole frame, not per game command. The 101st ask fails, which stops a task
    // whose commands never yield from holding this loop forever.
    int asks = 0;  // the answers of a game command within this frame
    while (pc_ < script_.commands.size()) {
        const ScriptCommand& c = script_.commands[pc_];
        if (c.op != ScriptCommand::Custom) {
            Exec r = Run(c);
            if (r == Exec::Error) return false;
            if (r == Exec::Yield) return true;
            // skip_ keeps its value from an earlier "if", so it is read only when this command is
            // one.
            pc_ = c.op == ScriptCommand::If && skip_ ? c.jump : pc_ + 1;
            continue;
        }
        // a game command: its task gives commands until it is done
        if (!task_) {
            std::string why;
            // Looks the verb up again, since it may have been unregistered after parsing. The
            // count test comes first because [] on a missing name would add an empty maker to the
            // registry.
            task_ = Commands().count(c.text) ? Commands()[c.text](c.words, why) : nullptr;
            if (!task_) return Fail(c, why.empty() ? "\"" + c.text + "\" is not a registered command" : why);
            taskPrefix_ = c.text;
            for (auto& w : c.words) taskPrefix_ += " " + QuoteScriptWord(w);
            taskPrefix_ += ": ";
            // An empty script makes the test below fall through, so the new task is asked for its
            // first commands right away.
            taskScript_ = Script{};
            taskPc_ = 0;
        }
        // The commands of one answer run to their end before the task is asked again. Their jumps
        // are indexes into taskScript_, so they move taskPc_ while pc_ stays on the game command.
        if (taskPc_ < taskScript_.commands.size()) {
            const ScriptCommand& t = taskScript_.commands[taskPc_];
            Exec r = Run(t);
            if (r == Exec::Error) return false;
            if (r == Exec::Yield) return true;
            taskPc_ = t.op == ScriptCommand::If && skip_ ? t.jump : taskPc_ + 1;
            continue;
        }
        if (++asks > 100) return Fail(c, "it kept giving commands that take no time");
        std::string text, why;
        ScriptTask::Status st = task_->Next(world_, text, why);
        if (st == ScriptTask::Status::Failed) return Fail(c, why);
        if (st == ScriptTask::Status::Done) {
            // The task is dropped before pc_ moves on, so the next game command makes its own and
            // later errors don't carry this one's prefix.
            task_.reset();
            ++pc_;
            continue;
        }
        if (text.empty()) return true;  // asked again before the next frame
        std::string perr;
        // Each answer is parsed on its own and replaces the one before, so an "if" and its "end"
        // have to come in the same text.
        if (!ParseScript(text, script_.file, taskScript_, perr)) return Fail(c, "it gave a faulty command: " + perr);
        taskPc_ = 0;
    }
    return true;
}

}  // namespace engine

// Input scripts: timed input, waits, conditions, checks and marks that drive a run.
// The format is described in docs/scripting.md. A script is parsed whole before the run
// starts; a faulty line is reported with its file and line number.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"

namespace engine {

class World;

// The raw input the runner feeds into the world before each frame: what the player (or a
// script) holds right now. Screen points are in pixels, y up from the bottom.
struct RawInput {
    std::array<bool, static_cast<int>(Key::Count)> keys{};
    bool button = false;
    Vec2 pointer{};
    // The presses and releases since the last frame, in order (a window's events), so that one
    // that is undone before the frame still reaches the game. key -1 is the pointer button.
    struct Change { int key; bool held; Vec2 at; };
    std::vector<Change> changes;
    void Press(int key, bool held, Vec2 at = {});  // sets the state and keeps the change
    // Gives the world's input every change, then the state; the changes are used up.
    void ApplyTo(Input& in);
    void ReleaseAll();
};

// Named conditions the game offers to scripts ("view is Restroom" calls the condition
// "view" with "Restroom"). Registering a name again replaces it.
using ScriptCondition = std::function<bool(const std::string& arg)>;
void RegisterCondition(const std::string& name, ScriptCondition fn);
void UnregisterCondition(const std::string& name);
bool HasCondition(const std::string& name);

// A condition of several words ("slot 3 is Cheese" calls "slot" with {"3", "is", "Cheese"};
// a leading "is" is dropped) that also says what it saw, for the failure messages. `bad` marks
// arguments the condition cannot take: a wait on it fails at once instead of timing out.
struct ConditionResult {
    bool holds = false;
    std::string seen;  // "the view is \"Mirror\"": what was found instead
    bool bad = false;
};
using ScriptConditionWords = std::function<ConditionResult(const std::vector<std::string>& args)>;
void RegisterConditionWords(const std::string& name, ScriptConditionWords fn);

struct ScriptCommand;
class World;

// A command the game adds to the script language that may last many frames ("go Mirror").
// Whenever the commands it last gave have run, the player asks it again before a frame: it
// answers with more commands (script text, run at once: clicks, waits, checks), with nothing
// for now (a frame passes and it is asked again), that it is done, or that it failed.
class ScriptTask {
public:
    enum class Status { More, Done, Failed };
    virtual ~ScriptTask() = default;
    // `commands`: script text for More (empty: let one frame pass); `error` for Failed.
    virtual Status Next(World& world, std::string& commands, std::string& error) = 0;
};
// Makes the task of one run of the command from its words (after the verb). Called once when
// the script is parsed, to check the words (an empty result with `error` set is a faulty line),
// and again each time the command runs.
using ScriptTaskMaker =
    std::function<std::unique_ptr<ScriptTask>(const std::vector<std::string>& args, std::string& error)>;
void RegisterScriptCommand(const std::string& verb, ScriptTaskMaker make);
void UnregisterScriptCommand(const std::string& verb);
bool HasScriptCommand(const std::string& verb);

// Where a pointer command points: an object (at its world position), a world point or a
// screen point.
struct ScriptTarget {
    enum Kind { None, Object, World, Screen } kind = None;
    std::string path;
    Vec2 point{};
};

// A condition of `wait until` and `expect`.
struct ScriptCond {
    enum Kind { Active, Inactive, ScreenText, ObjectText, Position, Named } kind = Active;
    bool negate = false;
    std::string path;   // Active, Inactive, ObjectText, Position
    std::string text;   // ScreenText, ObjectText; the argument of a named condition
    std::string name;   // Named
    std::vector<std::string> args;  // Named: the words after the name (a leading "is" dropped)
    Vec2 point{};       // Position
    float tolerance = 1;
    std::string describe;  // as written, for messages
};

struct ScriptCommand {
    enum Op {
        Press, Release, Move,        // pointer
        KeyDown, KeyUp,
        WaitSeconds, WaitFrames, WaitUntil,
        Step,                        // one frame with a given frame time (recorded scripts)
        Screen,                      // the window size in pixels (recorded scripts)
        Expect, Dump, Screenshot, LogLine,
        Custom,                      // a command the game registered (RegisterScriptCommand)
        If, End,                     // if COND ... end: the lines between run only when COND holds
    } op = WaitFrames;
    int line = 0;
    ScriptTarget target;        // Press, Move (Release: optional)
    ScriptTarget to;            // drag end (Move with steps)
    int steps = 0;              // Move: frames over which the pointer glides from `target` to `to`
    Key key = Key::Escape;
    double seconds = 0;         // WaitSeconds; WaitUntil timeout
    int frames = 0;             // WaitFrames
    float dt = 0;               // Step
    int width = 0, height = 0;  // Screen
    ScriptCond cond;            // WaitUntil, Expect
    std::string text;           // Dump/Screenshot file, log message; Custom: the verb
    std::vector<std::string> words;  // Custom: the words after the verb
    size_t jump = 0;            // If: the command after its end
};

struct Script {
    std::string file;  // for messages
    std::optional<std::string> scene;  // header lines: defaults for --scene and --seed
    std::optional<uint32_t> seed;
    std::vector<ScriptCommand> commands;
    bool usesScreenshots() const;
};

// Parses a script. On failure returns false and `error` reads "FILE:LINE: message".
bool ParseScript(const std::string& text, const std::string& file, Script& out, std::string& error);
bool LoadScript(const std::string& path, Script& out, std::string& error);

// Splits a line into the words of the script format ("double quoted" words may hold spaces,
// # starts a comment). False with `error` set for an unterminated quote.
bool SplitScriptWords(const std::string& line, std::vector<std::string>& words, std::string& error);

// Quotes a word for a script line when it needs it.
std::string QuoteScriptWord(const std::string& w);

// Plays a script against a world: before every frame the runner calls BeforeFrame, which
// runs the commands due before that frame and sets the raw input.
class ScriptPlayer {
public:
    struct Hooks {
        std::function<bool(const std::string& file)> dump;        // false: could not write
        std::function<bool(const std::string& file)> screenshot;
    };
    ScriptPlayer(World& world, const Script& script, RawInput& input, Hooks hooks);

    // Runs the commands due before the next frame. False when the run failed (see error()).
    bool BeforeFrame();
    // The frame time a recorded step asks for, for the next frame.
    std::optional<float> frameDt() const { return stepDt_; }
    // Every command ran and the input it last set has been seen by a frame.
    bool finished() const { return pc_ >= script_.commands.size() && !inputDirty_; }
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

    // Evaluates a condition now (also for tests). `fatal` is set when waiting on it can never
    // succeed (an unknown condition, arguments it cannot take).
    bool Holds(const ScriptCond& c, std::string* why = nullptr, bool* fatal = nullptr) const;

private:
    enum class Exec { Next, Yield, Error };
    Exec Run(const ScriptCommand& c);
    bool Resolve(const ScriptTarget& t, Vec2& screen, const ScriptCommand& cmd);
    bool Fail(const ScriptCommand& cmd, const std::string& msg);

    World& world_;
    const Script& script_;
    RawInput& input_;
    Hooks hooks_;
    size_t pc_ = 0;
    bool inputDirty_ = false;
    std::optional<float> stepDt_;
    // the command in progress
    bool waiting_ = false;
    double waitEnd_ = 0;
    uint64_t waitFrame_ = 0;
    int moveStep_ = 0;
    Vec2 glideFrom_{}, glideTo_{};
    std::string error_;
    // the game command in progress and the commands it gave last
    std::unique_ptr<ScriptTask> task_;
    Script taskScript_;
    size_t taskPc_ = 0;
    std::string taskPrefix_;  // "go Mirror: " before the messages of its commands
    bool skip_ = false;       // the last "if" did not hold
};

}  // namespace engine

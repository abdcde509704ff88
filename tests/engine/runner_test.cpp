// The runner: flags, input scripts, recorded replays, the web-address guard and atomic writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "TestSupport.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Registry.h"
#include "engine/Replay.h"
#include "engine/Runner.h"
#include "engine/Script.h"
#include "engine/World.h"
#include "engine/sdl/Events.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Shared by the probes of every world, in the order the events arrive. The tests compare the whole
// list, so an extra, lost or swapped event fails them. As a global it outlives a test, which is
// why the ScriptRun fixture empties it first.
std::vector<std::string> g_seen;

// Writes down the pointer events and keys it gets.
struct ScriptProbe : Component {
    static void Describe(Schema<ScriptProbe>&) {}
    void OnPointerDown() override { g_seen.push_back(gameObject().name() + ":down"); }
    void OnClick() override { g_seen.push_back(gameObject().name() + ":click"); }
    void OnPointerUp() override { g_seen.push_back(gameObject().name() + ":up"); }
    void OnPointerDrag() override { g_seen.push_back(gameObject().name() + ":drag"); }
    // Keys are polled once a frame instead of arriving as a callback. The two checks are
    // independent, so a frame that sees both edges of a key writes the press before the release.
    void Update() override {
        if (world().input().GetKeyDown(Key::Escape)) g_seen.push_back("escape-down");
        if (world().input().GetKeyUp(Key::Escape)) g_seen.push_back("escape-up");
    }
};
PORCELAIN_COMPONENT(ScriptProbe)

// Shows the door half a second after the button is clicked, and says so on screen.
struct ScriptDoorOpener : Component {
    // Tiny::Build fills both after adding the component. Open() follows them without a check, so
    // both have to name objects that still exist when its wait ends, and the label needs a text
    // part.
    ObjRef door, label;
    static void Describe(Schema<ScriptDoorOpener>& s) {
        s.field("door", &ScriptDoorOpener::door);
        s.field("label", &ScriptDoorOpener::label);
    }
    void OnClick() override {
        // The handler returns at once and the rest of Open() runs in later frames. A second click
        // starts another sequence, which does no harm because both set the same values.
        StartSequence(Open());
    }
    Seq Open() {
        // At 1/60 s a frame this is about 30 frames. Several tests count on this half second, so
        // changing it means changing their timeouts and expected times.
        co_await Wait(0.5);
        // Nothing waits between this line and the next, so a script that has seen the door become
        // active can check the label's text straight away.
        door->SetActive(true);
        label->text->text = "The door is open";
    }
};
PORCELAIN_COMPONENT(ScriptDoorOpener)

std::string TempDir(const std::string& name) { return enginetest::FreshTempDir("porcelain-runner", name); }

// Parses a script the test expects to be valid. EXPECT is used because gtest's ASSERT macros need
// a function returning void, so after a failed parse the caller still gets whatever the parser
// left in s. The name given here is the one the expected messages start with, as in "t.script:2:".
Script MustParse(const std::string& text) {
    Script s;
    std::string err;
    EXPECT_TRUE(ParseScript(text, "t.script", s, err)) << err;
    return s;
}

// A tiny scene: a camera, a button at (300, 200), a hidden door, a label.
struct Tiny {
    // Filled by Build() and meaningful just for the world it was given.
    ObjRef button, door, label;
    void Build(World& w) {
        // Comes before any object is made. DumpMarksWriteTheStateAndRunsRepeatExactly builds a
        // second world while the fixture's is still alive, and this call switches over to it.
        w.makeCurrent();
        w.setScreenSize(1920, 1080);
        ObjRef cam = w.CreateObject("Camera");
        w.Get(cam)->camera = CameraPart{};
        w.Get(cam)->setLocalPosition({0, 0, -10});
        // Gives the button the two-part path "Panel/Button" that the scripts use. The panel stays
        // at its default place, so the button's local position is also the world position (300,
        // 200) the scripts check.
        ObjRef panel = w.CreateObject("Panel");
        button = w.CreateObject("Button", panel);
        w.Get(button)->setLocalPosition({300, 200, 0});
        // The clickable area around (300, 200). The scripts rely on the world point (380, 280)
        // being inside it and on (-300, -200) and the screen point (10, 10) being outside.
        w.Get(button)->setArea(ClickArea::Box(200, 200));
        w.Get(button)->AddComponent<ScriptProbe>();
        door = w.CreateObject("Door");
        // Hidden from the start, so "active Door" becomes true just through the opener, half a
        // second after a click.
        w.Get(door)->SetActive(false);
        label = w.CreateObject("Label");
        // An empty text part: the opener writes into it, and a failed text check before that
        // reports that the label shows "".
        w.Get(label)->text = TextElement{};
        auto* opener = w.Get(button)->AddComponent<ScriptDoorOpener>();
        opener->door = door;
        opener->label = label;
    }
};

// Runs a script to its end and gives back the exit code. The options are taken by value, so
// forcing headless leaves the caller's copy alone. The script is a local passed by pointer, which
// is enough because the run is over before this returns.
int RunOn(World& w, const std::string& text, std::string& error, RunOptions o = {}) {
    Script s = MustParse(text);
    o.headless = true;
    return RunHeadless(w, o, &s, error);
}

// gtest makes a new fixture for each test, so every test starts with a fresh world and scene.
// Within one test the world lives on between calls of Run(): frame count, time and an opened door
// carry over to the next script.
class ScriptRun : public ::testing::Test {
protected:
    void SetUp() override {
        // The list and the log are global and would otherwise still hold what an earlier test left
        // in them.
        g_seen.clear();
        ClearLog();
        SetLogToStderr(false);
        tiny.Build(w);
    }
    // Runs even when an ASSERT ends the test early. That matters for "doorCount", whose callbacks
    // hold references to locals of the test and must not stay registered after it.
    void TearDown() override {
        SetLogToStderr(true);
        UnregisterCondition("doorCount");
    }
    int Run(const std::string& text, std::string& error, RunOptions o = {}) { return RunOn(w, text, error, o); }
    World w;
    Tiny tiny;
};

}  // namespace

// ---------------------------------------------------------------- flags

TEST(RunnerFlags, ReadsEveryFlag) {
    RunOptions o;
    std::string err;
    // Both spellings are covered: the value as the next argument, and joined with an equals sign
    // as in "--frames=90".
    ASSERT_TRUE(ParseArgs({"--scene", "Demo", "--headless", "--seconds", "2.5", "--frames=90", "--dt", "0.02",
                           "--seed", "42", "--data-dir", "/tmp/x", "--script", "a.script", "--dump", "d.json",
                           "--screenshot", "s.png", "--size", "640x360"},
                          o, err))
        << err;
    EXPECT_EQ(o.scene, "Demo");
    EXPECT_TRUE(o.sceneGiven);
    EXPECT_TRUE(o.headless);
    // These four are optionals, so a flag that was not given can be told from one given as zero.
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(*o.frames, 90u);
    EXPECT_FLOAT_EQ(*o.dt, 0.02f);
    EXPECT_EQ(*o.seed, 42u);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.script, "a.script");
    EXPECT_EQ(o.dump, "d.json");
    EXPECT_EQ(o.screenshot, "s.png");
    EXPECT_EQ(o.width, 640);
    EXPECT_EQ(o.height, 360);
    // Parses into the options just filled above. The scene must go back to "Game" and headless to
    // false, so nothing of an earlier call may survive a new one.
    ASSERT_TRUE(ParseArgs({}, o, err));
    EXPECT_EQ(o.scene, "Game");
    EXPECT_FALSE(o.headless);
}

TEST(RunnerFlags, BadFlagsAreNamed) {
    struct Case {
        std::vector<std::string> args;
        // A piece of text the error has to contain. The rest of the wording is free to change.
        std::string mentions;
    };
    // The kinds of mistake: an unknown flag, a missing or empty value, one that is no number, one
    // out of range, a value for a switch that takes none, a stray word, and two flags that do not
    // go together.
    const Case cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--seconds"}, "--seconds"},
        {{"--seconds", "soon"}, "--seconds"},
        {{"--seconds", "-1"}, "--seconds"},
        {{"--frames", "1.5"}, "--frames"},
        {{"--dt", "0"}, "--dt"},
        {{"--dt", "1e-30"}, "--dt"},  // a run of one second would never end
        {{"--dt", "--headless"}, "--dt"},
        {{"--seed", "-3"}, "--seed"},
        {{"--size", "640"}, "--size"},
        {{"--size", "0x0"}, "--size"},
        {{"--headless=yes"}, "--headless"},
        {{"--scene="}, "--scene"},
        {{"Demo"}, "\"Demo\""},
        {{"--headless", "--record", "r.script"}, "--record"},
    };
    for (const auto& c : cases) {
        // New options for every case, so no case can lean on what the one before it had set.
        RunOptions o;
        std::string err;
        EXPECT_FALSE(ParseArgs(c.args, o, err)) << c.args[0];
        EXPECT_NE(err.find(c.mentions), std::string::npos) << "error \"" << err << "\" should name " << c.mentions;
    }
}

// ---------------------------------------------------------------- script parsing

TEST(ScriptParse, ErrorsNameTheLine) {
    struct Case {
        std::string text;
        std::string error;  // expected to start the message
    };
    const Case cases[] = {
        {"jump Door", "t.script:1: unknown command \"jump\""},
        {"# fine\n\nclick", "t.script:3: expected an object path"},
        {"click at sky 1 2", "t.script:1: expected \"world\" or \"screen\""},
        {"press at world 1", "t.script:1: expected a y coordinate"},
        {"wait 1\nwait soon", "t.script:2: expected seconds, got \"soon\""},
        {"wait -1", "t.script:1: cannot wait a negative time"},
        {"wait 2.5 frames", "t.script:1: expected a number of frames (a whole number)"},
        {"wait until active Door timeout x", "t.script:1: expected a timeout in seconds"},
        {"key press Escape", "t.script:1: expected \"down\", \"up\" or \"tap\""},
        {"key tap F5", "t.script:1: unknown key \"F5\""},
        {"log \"ok\"\nexpect text \"open", "t.script:2: unterminated quoted text"},
        {"drag A B", "t.script:1: expected \"to\""},
        {"click Door\nseed 3", "t.script:2: \"seed\" belongs at the top"},
        {"step 0", "t.script:1: a frame time is 0.0001 s"},
        {"step 1e-30", "t.script:1: a frame time is 0.0001 s"},
        {"dump", "t.script:1: expected a file name"},
        {"expect position Door 1 2 within", "t.script:1: expected a tolerance"},
        {"click Door now", "t.script:1: unexpected \"now\""},
    };
    for (const auto& c : cases) {
        Script s;
        std::string err;
        EXPECT_FALSE(ParseScript(c.text, "t.script", s, err)) << c.text;
        // Searching backwards from position 0 can match just at the very start, so this tests for
        // a prefix. The message may go on after the expected part.
        EXPECT_EQ(err.rfind(c.error, 0), 0u) << "for \"" << c.text << "\" got \"" << err << "\"";
    }
}

TEST(ScriptParse, HeaderQuotedWordsAndComments) {
    // Covers in one text what the parser does before and inside commands: header lines, a comment
    // after a command, a quoted path with a space, escaped quotes, and a log text without quotes.
    Script s = MustParse(
        "scene Demo  # the test scene\n"
        "seed 7\n"
        "click \"Panel/Big Button\"\n"
        "expect text \"say \\\"hi\\\" # not a comment\"\n"
        "log  the door opens  \n");
    EXPECT_EQ(*s.scene, "Demo");
    EXPECT_EQ(*s.seed, 7u);
    // Four commands for the click, one for the check and one for the log. The scene and seed lines
    // go into fields of the script and make no command.
    ASSERT_EQ(s.commands.size(), 6u);  // click = press, one frame, release, one frame
    EXPECT_EQ(s.commands[0].op, ScriptCommand::Press);
    EXPECT_EQ(s.commands[0].target.path, "Panel/Big Button");
    EXPECT_EQ(s.commands[1].op, ScriptCommand::WaitFrames);
    EXPECT_EQ(s.commands[2].op, ScriptCommand::Release);
    EXPECT_EQ(s.commands[3].op, ScriptCommand::WaitFrames);
    EXPECT_EQ(s.commands[4].cond.kind, ScriptCond::ScreenText);
    // The backslashes are gone, and the # stays because it stands inside the quotes.
    EXPECT_EQ(s.commands[4].cond.text, "say \"hi\" # not a comment");
    // Takes the rest of the line as it is, inner spaces included, but without the spaces around
    // it.
    EXPECT_EQ(s.commands[5].text, "the door opens");
    // The line in the text, not the place in the command list. The two agree here by chance: two
    // header lines made no command, while the click made four.
    EXPECT_EQ(s.commands[5].line, 5);
}

// ---------------------------------------------------------------- scripted runs

TEST_F(ScriptRun, ClickOnAnObjectByPathIsRoutedToIt) {
    std::string err;
    // The tap comes after the click has finished, so the probe's key entries follow its pointer
    // entries. On release the click is delivered before the up.
    ASSERT_EQ(Run("click Panel/Button\nwait 2 frames\nkey tap Escape\n", err), kExitOk) << err;
    EXPECT_EQ(g_seen, (std::vector<std::string>{"Button:down", "Button:click", "Button:up", "escape-down", "escape-up"}));
}

TEST_F(ScriptRun, ClickOnAWorldPointMissesOrHits) {
    std::string err;
    // The first point is on the far side of the origin and hits nothing. The second is 80 units
    // right of and above the button's position. One set of events in the list therefore means one
    // miss and one hit.
    ASSERT_EQ(Run("click at world -300 -200\nclick at world 380 280\n", err), kExitOk) << err;
    EXPECT_EQ(g_seen, (std::vector<std::string>{"Button:down", "Button:click", "Button:up"}));
}

TEST_F(ScriptRun, DragOffTheObjectReleasesWithoutAClick) {
    std::string err;
    // Three frames of dragging give three drag events. The release happens at (10, 10), away from
    // the button, so the button still hears the up but gets no click.
    ASSERT_EQ(Run("drag Panel/Button to at screen 10 10 frames 3\n", err), kExitOk) << err;
    // pressed, then dragged every frame it is held (wherever the pointer is), no click off it
    EXPECT_EQ(g_seen, (std::vector<std::string>{"Button:down", "Button:drag", "Button:drag", "Button:drag", "Button:up"}));
    // The pointer stays where the drag ended.
    EXPECT_FLOAT_EQ(w.input().pointer().x, 10);
}

TEST_F(ScriptRun, WaitUntilAConditionThenCheck) {
    std::string err;
    // Text checks look for a part of the text: "door is open" is found in "The door is open"
    // anywhere on screen, and the form with an object's name looks at that label alone.
    ASSERT_EQ(Run("expect inactive Door\n"
                  "click Panel/Button\n"
                  "wait until active Door timeout 2\n"
                  "expect text \"door is open\"\n"
                  "expect text Label open\n"
                  "expect position Panel/Button 300 200\n",
                  err),
              kExitOk)
        << err;
    // the door shows half a second after the click
    EXPECT_NEAR(w.time(), 0.5 + 1.0 / 60, 1.5 / 60);
}

TEST_F(ScriptRun, WaitUntilTimesOutAndFailsTheRun) {
    std::string err;
    // Nothing clicks the button here, so the door stays hidden and the wait has to run into its
    // timeout, about 15 frames at 1/60 s.
    int code = Run("log waiting\nwait until active Door timeout 0.25\nlog never\n", err);
    EXPECT_EQ(code, kExitFailed);
    // The message repeats the condition as it was written. What was found instead follows later in
    // it, which the next check looks for.
    EXPECT_EQ(err.rfind("t.script:2: timed out after 0.25 s waiting until active Door", 0), 0u) << err;
    EXPECT_NE(err.find("Door is inactive"), std::string::npos) << err;
    EXPECT_NEAR(w.time(), 0.25, 1.0 / 60);
    // the run stopped there
    for (auto& l : LogLines()) EXPECT_NE(l, "script: never");
}

TEST_F(ScriptRun, FailedChecksSayWhatWasFound) {
    struct Case {
        std::string script;
        std::string error;
    };
    const Case cases[] = {
        {"expect active Door", "t.script:1: expected active Door, but Door is inactive"},
        {"wait 1 frame\nexpect text Label Hello", "t.script:2: expected text Label Hello, but Label shows \"\""},
        {"expect position Panel/Button 0 0 within 5", "t.script:1: expected position Panel/Button 0 0 within 5, but Panel/Button is at 300 200"},
        {"click Nowhere", "t.script:1: no object \"Nowhere\""},
        {"wait until weather is sunny", "t.script:1: no condition \"weather\" is registered"},
    };
    // All cases run in the same world, one after the other. None of them gets as far as clicking
    // the button, so the door stays hidden and the label empty, and their order does not matter.
    for (const auto& c : cases) {
        std::string err;
        EXPECT_EQ(Run(c.script, err), kExitFailed) << c.script;
        EXPECT_EQ(err.rfind(c.error, 0), 0u) << "got \"" << err << "\"";
    }
}

TEST_F(ScriptRun, RegisteredConditionsTakeTheirArgument) {
    int doors = 0;
    // The callback reads doors by reference, so changing the variable between runs changes the
    // answer. It gets the bare value: "doorCount is 0" arrives here as "0", without the "is".
    RegisterCondition("doorCount", [&](const std::string& arg) { return std::to_string(doors) == arg; });
    std::string err;
    ASSERT_EQ(Run("expect doorCount is 0\nexpect not doorCount 1\n", err), kExitOk) << err;
    doors = 1;
    // One door is not two, so this waits the full 0.1 s and then fails.
    EXPECT_EQ(Run("wait until doorCount is 2 timeout 0.1\n", err), kExitFailed);
    EXPECT_NE(err.find("doorCount is 2 does not hold"), std::string::npos) << err;
}

TEST_F(ScriptRun, ConditionsOfSeveralWordsSayWhatTheySaw) {
    std::vector<std::string> got;
    // This form gets all the words and answers in three ways: the condition holds, it does not
    // hold, or the words make no sense (bad). The text in seen ends up in the error message, as
    // what was found or as how to write it.
    RegisterConditionWords("doorCount", [&](const std::vector<std::string>& a) {
        got = a;
        ConditionResult r;
        // The count is tested first, so a[1] is not read when there are fewer words, as with
        // "doorCount shut".
        if (a.size() != 3 || a[1] != "is") {
            r.bad = true;
            r.seen = "write doorCount N is open";
            return r;
        }
        r.holds = a[0] == "1" && a[2] == "open";
        r.seen = "one door, open";
        return r;
    });
    std::string err;
    ASSERT_EQ(Run("expect doorCount 1 is \"open\"\n", err), kExitOk) << err;
    // Quotes are taken off before the words are handed over, and unlike the one-argument form "is"
    // stays in the list.
    EXPECT_EQ(got, (std::vector<std::string>{"1", "is", "open"}));
    EXPECT_EQ(Run("wait until doorCount 2 is open timeout 0.1\n", err), kExitFailed);
    EXPECT_NE(err.find("doorCount 2 is open does not hold: one door, open"), std::string::npos) << err;
    // words it cannot take fail the wait at once instead of when it times out
    double t0 = w.time();
    EXPECT_EQ(Run("wait until doorCount shut timeout 5\n", err), kExitFailed);
    EXPECT_NE(err.find("write doorCount N is open"), std::string::npos) << err;
    // The bound is far below the 5 s timeout, so a wait that tried again every frame would fail
    // here.
    EXPECT_LT(w.time() - t0, 0.1);
}

namespace {
// A game command that clicks the button `n` times, one click an answer, then checks the door.
struct ClickTimes : ScriptTask {
    // Counts down and also says which step comes next: above zero there are clicks to give, at
    // zero one frame is left idle, below zero the door is checked.
    int left;
    explicit ClickTimes(int n) : left(n) {}
    // Each answer is either commands to run before the next call, nothing for one frame, or the
    // end. With n = 2 the calls give a click, a click, an idle frame, the wait for the door, and
    // then Done.
    Status Next(World& w, std::string& commands, std::string& error) override {
        if (left > 0) {
            --left;
            commands = "click Panel/Button\n";
            return Status::More;
        }
        if (left == 0) {
            // Moves on to -1, so the idle frame is given once.
            --left;
            return Status::More;  // nothing for now: one frame passes
        }
        // The door may still be hidden, as the clicks take less than its half second. After the
        // wait this is asked again, and by then the door is active. If the wait failed instead,
        // the run would end there.
        if (!w.Get(w.Find("Door"))->activeSelf()) {
            commands = "wait until active Door timeout 1\n";
            // Any value below zero would do. It keeps the two branches above from running again.
            left = -100;
            return Status::More;
        }
        (void)error;
        return Status::Done;
    }
};
// Gives up at its first call. The task supplies the bare reason, and the runner puts the line and
// the command's name in front of it.
struct Refuses : ScriptTask {
    Status Next(World&, std::string&, std::string& error) override {
        error = "the button is gone";
        return Status::Failed;
    }
};
}  // namespace

TEST_F(ScriptRun, GameCommandsRunTheCommandsTheyGiveOverManyFrames) {
    // Called while the script is parsed, with the words after the command's name. A null result
    // with error set turns the line down, so "clicks many" is a parse error and not a failure in
    // the middle of a run.
    RegisterScriptCommand("clicks", [](const std::vector<std::string>& a, std::string& error) -> std::unique_ptr<ScriptTask> {
        // Letting just digits through keeps std::stoi from throwing on a word and rules out a
        // negative count. The empty word needs its own test: find_first_not_of finds nothing wrong
        // in it, yet stoi would throw.
        if (a.size() != 1 || a[0].empty() || a[0].find_first_not_of("0123456789") != std::string::npos) {
            error = "clicks takes a number";
            return nullptr;
        }
        return std::make_unique<ClickTimes>(std::stoi(a[0]));
    });
    RegisterScriptCommand("refuse", [](const std::vector<std::string>&, std::string&) -> std::unique_ptr<ScriptTask> {
        return std::make_unique<Refuses>();
    });
    std::string err;
    ASSERT_EQ(Run("clicks 2\nlog after\n", err), kExitOk) << err;
    EXPECT_EQ(g_seen, (std::vector<std::string>{"Button:down", "Button:click", "Button:up", "Button:down",
                                                "Button:click", "Button:up"}));
    // the command ended only once the door showed, half a second after the first click
    EXPECT_GE(w.time(), 0.5);

    // its words are checked when the script is read
    Script s;
    EXPECT_FALSE(ParseScript("wait 1\nclicks many\n", "t.script", s, err));
    EXPECT_EQ(err, "t.script:2: clicks takes a number");
    // a failure, and a command it gave that fails, name the line and the command
    EXPECT_EQ(Run("wait 1 frame\nrefuse\n", err), kExitFailed);
    EXPECT_EQ(err, "t.script:2: refuse: the button is gone");
    // Registered commands are not tied to the fixture's world, and TearDown takes back just
    // "doorCount".
    UnregisterScriptCommand("clicks");
    UnregisterScriptCommand("refuse");
}

TEST_F(ScriptRun, APressAndReleaseInARowAreBothSeen) {
    std::string err;
    // A "click" puts a frame between press and release, but these two lines have none between
    // them. Both must still arrive, in order, in the frame that follows.
    ASSERT_EQ(Run("press Panel/Button\nrelease\nwait 2 frames\n", err), kExitOk) << err;
    EXPECT_EQ(g_seen, (std::vector<std::string>{"Button:down", "Button:click", "Button:up"}));
}

// Both a button and a key go down and come up again before a frame is recorded. Their state at the
// end equals the state before, so comparing states would miss the tap.
TEST(Recording, ATapBetweenTwoFramesIsRecordedAndParses) {
    std::string dir = TempDir("record-tap");
    Recorder r;
    ASSERT_TRUE(r.Open(dir + "/tap.script", "Demo", 1));
    RawInput raw;
    // The code -1 means the pointer button. Other codes are Key values, and they come without a
    // position.
    raw.Press(-1, true, {100, 200});
    raw.Press(-1, false, {100, 200});
    raw.Press(static_cast<int>(Key::Escape), true);
    raw.Press(static_cast<int>(Key::Escape), false);
    // Records one frame, so everything above has to be written before a single "step".
    r.Frame(raw, 640, 360, 0.02f);
    ASSERT_TRUE(r.Close());
    std::string text;
    ASSERT_TRUE(ReadAllText(dir + "/tap.script", text));
    size_t press = text.find("press at screen 100 200"), release = text.find("release at screen 100 200");
    size_t down = text.find("key down Escape"), up = text.find("key up Escape"), step = text.find("step ");
    ASSERT_NE(press, std::string::npos) << text;
    ASSERT_NE(release, std::string::npos) << text;
    ASSERT_NE(down, std::string::npos) << text;
    ASSERT_NE(up, std::string::npos) << text;
    EXPECT_LT(press, release);
    EXPECT_LT(down, up);
    // A step line ends a frame, so input written after it would be replayed one frame late. The
    // order between the button and the key is left open.
    EXPECT_LT(std::max(release, up), step);
    Script s;
    std::string err;
    EXPECT_TRUE(ParseScript(text, "tap.script", s, err)) << err;
    fs::remove_all(dir);
}

TEST_F(ScriptRun, IfRunsItsLinesOnlyWhenItsConditionHolds) {
    std::string err;
    // The door starts hidden, so the first block is skipped. The second clicks and waits until the
    // door is active, which makes the third hold. The double "not" in the last one cancels out to
    // "inactive Door", which is false by then.
    ASSERT_EQ(Run("if active Door\n"
                  "  click Panel/Button\n"
                  "  if inactive Door\n"  // nested, skipped with the outer one
                  "    log never\n"
                  "  end\n"
                  "end\n"
                  "if not active Door\n"
                  "  click Panel/Button\n"
                  "  wait until active Door timeout 1\n"
                  "end\n"
                  "if active Door\n"
                  "  log the door is open\n"
                  "end\n"
                  "if not not inactive Door\n"  // a wrapped "not inactive Door"
                  "  log never\n"
                  "end\n",
                  err),
              kExitOk)
        << err;
    // one click: the first block was skipped, the second ran
    EXPECT_EQ(g_seen, (std::vector<std::string>{"Button:down", "Button:click", "Button:up"}));
    auto log = LogLines();
    EXPECT_NE(std::find(log.begin(), log.end(), "script: the door is open"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "script: never"), log.end());

    Script s;
    EXPECT_FALSE(ParseScript("wait 1\nend\n", "t.script", s, err));
    EXPECT_EQ(err, "t.script:2: \"end\" without an \"if\"");
    EXPECT_FALSE(ParseScript("if active Door\nif active Door\nend\n", "t.script", s, err));
    EXPECT_EQ(err, "t.script:1: this \"if\" has no \"end\"");
}

TEST_F(ScriptRun, WaitsLastTheirTimeInFrames) {
    std::string err;
    RunOptions o;
    // Makes the half second come to whole frames. The nearest float lies slightly above 0.1, so
    // five steps do reach 0.5 and no sixth is needed.
    o.dt = 0.1f;
    ASSERT_EQ(Run("wait 0\nwait 3 frames\nwait 0.5\n", err, o), kExitOk) << err;
    // 1 frame for the wait of 0, 3 frames, then 5 frames of 0.1 s
    EXPECT_EQ(w.frame(), 9u);
}

TEST_F(ScriptRun, LimitsStopARunAndStepsSetTheFrameTime) {
    std::string err;
    RunOptions o;
    // Reaching the limit is a normal end: the run returns kExitOk although its wait of 100 s is
    // far from over.
    o.frames = 4;
    ASSERT_EQ(Run("wait 100\n", err, o), kExitOk) << err;
    EXPECT_EQ(w.frame(), 4u);
    double t4 = w.time();
    // Runs on in the same world without the frame limit. Each step is one frame of the given
    // length, so the count goes from 4 to 6 and the time grows by 0.75 s.
    ASSERT_EQ(Run("step 0.25\nstep 0.5\n", err), kExitOk) << err;
    EXPECT_EQ(w.frame(), 6u);
    EXPECT_DOUBLE_EQ(w.time(), t4 + 0.75);
}

TEST_F(ScriptRun, DumpMarksWriteTheStateAndRunsRepeatExactly) {
    std::string dir = TempDir("dumpmarks");
    std::string script = "click Panel/Button\ndump " + dir + "/a.json\nwait until active Door\ndump " + dir + "/b.json\n";
    std::string err;
    // The log is part of a dump, so both runs that are compared have to begin with an empty one.
    ClearLog();
    ASSERT_EQ(Run(script, err), kExitOk) << err;
    std::string a, b;
    ASSERT_TRUE(ReadAllText(dir + "/a.json", a));
    ASSERT_TRUE(ReadAllText(dir + "/b.json", b));
    auto ja = nlohmann::json::parse(a), jb = nlohmann::json::parse(b);
    EXPECT_EQ(ja["frame"], 2);  // the press frame and the release frame
    EXPECT_EQ(jb["texts"][0]["text"], "The door is open");
    // log lines that name the data folder name it alike whatever folder a run was given
    std::string before = DataDir();
    // A folder other than the current one, to show that the dump replaces whatever path is set by
    // the same placeholder. The setting is global and is put back right after the run.
    SetDataDir(dir + "/data");
    Log("saved " + DataDir() + "/save1");
    ASSERT_EQ(Run("dump " + dir + "/c.json\n", err), kExitOk) << err;
    SetDataDir(before);
    std::string c;
    ASSERT_TRUE(ReadAllText(dir + "/c.json", c));
    EXPECT_EQ(nlohmann::json::parse(c)["log"].back(), "saved <data-dir>/save1");
    ClearLog();
    // a second world through the same script gives the same bytes
    ClearLog();
    // A new world, because frame count and time go on within one. The script names the same files
    // and overwrites them, which is why the first results were read into a and b beforehand.
    World other;
    Tiny again;
    again.Build(other);
    ASSERT_EQ(RunOn(other, script, err), kExitOk) << err;
    std::string b2;
    ASSERT_TRUE(ReadAllText(dir + "/b.json", b2));
    // Compares the text itself and not the parsed values, so the order of keys and the way numbers
    // are written must repeat as well.
    EXPECT_EQ(b2, b);
    fs::remove_all(dir);
}

// ---------------------------------------------------------------- recording and replay

TEST(Replay, RecordedFramesReplayTheSameInputAndFrameTimes) {
    // what a player did, frame by frame, with uneven real frame times
    struct Frame {
        // The state held during this frame. The fields are set directly and not through Press(),
        // so the recorded changes have to come from comparing one frame with the one before.
        RawInput in;
        int w, h;
        float dt;
    };
    std::vector<Frame> frames;
    RawInput in;
    // Many digits on purpose: written as text and read back, the number must give the same float
    // again.
    in.pointer = {100.123456f, 33.3f};
    frames.push_back({in, 1280, 720, 0.0166666675f});
    in.button = true;
    frames.push_back({in, 1280, 720, 0.0171234f});
    in.pointer = {640.5f, 719.99f};
    in.keys[static_cast<int>(Key::Left)] = true;
    frames.push_back({in, 1600, 900, 0.1f});
    in.button = false;
    in.keys[static_cast<int>(Key::Left)] = false;
    in.keys[static_cast<int>(Key::Escape)] = true;
    // The shortest frame time a script accepts, so a recording at this limit must still parse.
    frames.push_back({in, 1600, 900, 1e-4f});
    // The input and size are those of the frame before. Escape has to stay held without being
    // written again.
    frames.push_back({in, 1600, 900, 0.033333335f});

    std::string text = "scene Demo\nseed 9\n";
    RawInput prev;
    // No real size matches 0 x 0, so the first frame differs from it and its size gets written.
    int pw = 0, ph = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        // Each call writes what changed since prev, so prev, pw and ph must be moved on after
        // every frame. The header above is added by hand because these lines cover frames alone.
        text += Recorder::FrameLines(prev, frames[i].in, i == 0, pw, ph, frames[i].w, frames[i].h, frames[i].dt);
        prev = frames[i].in;
        pw = frames[i].w;
        ph = frames[i].h;
    }
    Script s = MustParse(text);
    World w;
    w.makeCurrent();
    RawInput replay;
    ScriptPlayer p(w, s, replay, {});
    for (const auto& f : frames) {
        // Carries out the script up to its next step line and puts the input into replay and the
        // size into the world. It has to come before Step(), which then runs the frame with the
        // time the step gave.
        ASSERT_TRUE(p.BeforeFrame()) << p.error();
        ASSERT_TRUE(p.frameDt().has_value());
        // Exact equality, with no tolerance: a frame time off by one bit could let a replay drift
        // away from what was recorded.
        EXPECT_EQ(*p.frameDt(), f.dt);
        EXPECT_EQ(replay.pointer, f.in.pointer);
        EXPECT_EQ(replay.button, f.in.button);
        EXPECT_EQ(replay.keys, f.in.keys);
        EXPECT_EQ(w.screenWidth(), f.w);
        EXPECT_EQ(w.screenHeight(), f.h);
        w.Step(*p.frameDt());
    }
    // One more call after the last step finds nothing left to do. That is a success, and just then
    // does the player count as finished.
    ASSERT_TRUE(p.BeforeFrame());
    EXPECT_TRUE(p.finished());
}

// ---------------------------------------------------------------- the executable

namespace {
using enginetest::Exe;
// The env text goes in front of the command, so it can set variables, remove them with "env -u" or
// wrap the program in another one. Errors are sent to the same stream as the output because the
// tests look for their messages in out.
Exe RunExe(const std::string& args, const std::string& env = "") {
    return enginetest::RunCommand(env + " '" PORCELAIN_EXE "' " + args + " 2>&1");
}
}  // namespace

TEST(RunnerExe, BadUsageExitsWithTwoAndNamesTheFlag) {
    Exe r = RunExe("--frames many");
    EXPECT_EQ(r.code, kExitUsage);
    EXPECT_NE(r.out.find("--frames"), std::string::npos) << r.out;
    std::string dir = TempDir("badscript");
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // program starts.
    std::ofstream(dir + "/bad.script") << "wait 1\nclick\n";
    r = RunExe("--headless --data-dir " + dir + " --script " + dir + "/bad.script");
    EXPECT_EQ(r.code, kExitUsage);
    EXPECT_NE(r.out.find("bad.script:2: expected an object path"), std::string::npos) << r.out;
    fs::remove_all(dir);
}

TEST(RunnerExe, WithoutADisplayWindowedPlayPointsToHeadless) {
    std::string dir = TempDir("nodisplay");
    // Removes the variables that would lead to a display, so the test behaves the same on a
    // desktop as on a machine without one.
    Exe r = RunExe("--data-dir " + dir, "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_NE(r.code, 0);
    EXPECT_NE(r.out.find("--headless"), std::string::npos) << r.out;
    fs::remove_all(dir);
}

// The headless platform needs neither a display nor a sound device: with neither to be had
// (no display, drivers that do not exist) a run still plays, screenshots at its size and never
// asks for a sound device.
TEST(RunnerExe, AHeadlessRunNeedsNoVideoNorSoundDevice) {
    std::string dir = TempDir("novideo");
    std::ofstream(dir + "/run.script") << "wait 0.5\nscreenshot " + dir + "/mid.png\nwait 0.5\n";
    Exe r = RunExe("--headless --size 320x200 --data-dir " + dir + "/data --script " + dir + "/run.script --screenshot " +
                       dir + "/end.png",
                   "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=no-such-driver SDL_AUDIODRIVER=no-such-driver");
    ASSERT_EQ(r.code, 0) << r.out;
    for (const char* shot : {"/mid.png", "/end.png"}) {
        // A PNG starts with an 8-byte signature, then the length and type of its first chunk (8
        // bytes), then width and height as 4 bytes each. These 24 bytes are therefore enough to
        // learn the size.
        std::ifstream f(dir + shot, std::ios::binary);
        unsigned char h[24] = {};
        f.read(reinterpret_cast<char*>(h), sizeof h);
        // Also fails when the file is missing or shorter than 24 bytes.
        ASSERT_TRUE(f) << shot;
        // Puts four bytes together with the highest first: 0, 0, 1, 64 gives 256 + 64 = 320.
        auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
        EXPECT_EQ(be(16), 320) << shot;
        EXPECT_EQ(be(20), 200) << shot;
    }
    std::string log;
    ASSERT_TRUE(ReadAllText(dir + "/data/porcelain.log", log));
    EXPECT_EQ(log.find("no sound"), std::string::npos) << log;
    EXPECT_EQ(log.find("no display"), std::string::npos) << log;
    fs::remove_all(dir);
}

TEST(RunnerExe, SameScriptTwiceGivesIdenticalDumps) {
    if (AssetPath("scenes/Demo/scene.json").empty()) GTEST_SKIP() << "no Demo scene yet";
    std::string dir = TempDir("replay");
    std::ofstream(dir + "/run.script") << "seed 5\n"
                                          "move at world 0 0\n"
                                          "wait 0.5\n"
                                          "click at world 0 0\n"
                                          "drag at screen 100 100 to at screen 1800 900 frames 20\n"
                                          "key tap Escape\n"
                                          "dump " + dir + "/mid.json\n"
                                          "screenshot " + dir + "/mid.png\n"
                                          "wait 2\n";
    std::string mid[2], end[2];
    for (int i = 0; i < 2; ++i) {
        // Each run has its own data folder, so nothing the first one saved can influence the
        // second. The dumps go to the same paths both times and are read before the next run
        // replaces them.
        std::string d = dir + "/data" + std::to_string(i);
        Exe r = RunExe("--headless --scene Demo --size 640x360 --data-dir " + d + " --script " + dir +
                       "/run.script --dump " + dir + "/end.json");
        ASSERT_EQ(r.code, 0) << r.out;
        ASSERT_TRUE(ReadAllText(dir + "/mid.json", mid[i]));
        ASSERT_TRUE(ReadAllText(dir + "/end.json", end[i]));
        // the log of the run went to the data folder as well
        EXPECT_TRUE(FileExists(d + "/porcelain.log"));
        // the screenshot mark drew the frame of that moment
        std::string png;
        ASSERT_TRUE(ReadAllText(dir + "/mid.png", png));
        EXPECT_EQ(png.substr(1, 3), "PNG");
        EXPECT_GT(png.size(), 2000u);
        // Without this the second run could pass on the picture left by the first.
        fs::remove(dir + "/mid.png");
    }
    // Two empty dumps would be equal as well.
    EXPECT_FALSE(end[0].empty());
    EXPECT_EQ(mid[0], mid[1]);
    EXPECT_EQ(end[0], end[1]);
    // The two waits make 2.5 s and the other commands 26 frames at 1/60 s, about 2.93 s together.
    // One and a half frames either way are allowed.
    EXPECT_NEAR(nlohmann::json::parse(end[0])["time"].get<double>(), 0.5 + 2 + 26.0 / 60, 1.5 / 60);
    fs::remove_all(dir);
}

TEST(RunnerExe, WindowedRecordingReplaysHeadlessToTheSameState) {
    if (AssetPath("scenes/Demo/scene.json").empty()) GTEST_SKIP() << "no Demo scene yet";
    if (!FileExists("/usr/bin/xvfb-run")) GTEST_SKIP() << "no xvfb-run";
    std::string dir = TempDir("record");
    // the script plays in a real window at real frame times; the recording keeps what it did
    std::ofstream(dir + "/play.script") << "wait 0.2\n"
                                           "click Button\n"
                                           "wait until text \"spins: 1\" timeout 5\n"
                                           "drag at screen 300 200 to at screen 900 500 frames 8\n"
                                           "key tap Escape\n"
                                           "wait 0.3\n";
    // Plays in a virtual display of its own: -a picks a free display number, and the timeout ends
    // a run that hangs after 120 s. The dummy driver stands in for a sound device, and the leak
    // check of AddressSanitizer is switched off for this run.
    Exe win = RunExe("--scene Demo --data-dir " + dir + "/data --script " + dir + "/play.script --record " + dir +
                         "/rec.script --dump " + dir + "/win.json",
                     "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 timeout 120 xvfb-run -a -s '-screen 0 1280x800x24'");
    ASSERT_EQ(win.code, 0) << win.out;
    // No scene is given here, because the recording names it in its header.
    Exe rep = RunExe("--headless --data-dir " + dir + "/data --script " + dir + "/rec.script --dump " + dir + "/rep.json");
    ASSERT_EQ(rep.code, 0) << rep.out;
    std::string a, b;
    ASSERT_TRUE(ReadAllText(dir + "/win.json", a));
    ASSERT_TRUE(ReadAllText(dir + "/rep.json", b));
    auto ja = nlohmann::json::parse(a), jb = nlohmann::json::parse(b);
    // the log differs (the window and the sound device have their say); the state does not
    ja.erase("log");
    jb.erase("log");
    // Together with the sound below this shows that something really happened, so the comparison
    // is not between two idle runs.
    EXPECT_GT(ja["frame"].get<int>(), 20);
    EXPECT_EQ(ja["sounds"]["played"].size(), 1u);
    EXPECT_EQ(ja.dump(1), jb.dump(1));
    fs::remove_all(dir);
}

// ---------------------------------------------------------------- web addresses

TEST(WebAddress, OnlyPlainHttpAndHttpsAreSafe) {
    struct Case {
        const char* url;
        bool safe;
    };
    // The scheme has to be in small letters. The host may be neither empty nor start with a
    // hyphen, and a port has to be a number. Spaces, control characters and backquotes are refused
    // anywhere, while ?, &, = and # are ordinary parts of an address.
    const Case cases[] = {
        {"https://example.org", true},
        {"http://example.org/path?q=1&r=two#frag", true},
        {"https://shop.example.com:8443/a/b", true},
        {"HTTPS://example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-flag", false},
        {"--help https://example.org", false},
        {"https://exa mple.org", false},
        {"https://example.org/\nrm -rf /", false},
        {"https://example.org/\r", false},
        {"https://example.org/`id`", false},
        {"https://", false},
        {"https:///path", false},
        {"https://-evil.org", false},
        {"https://example.org:port", false},
        {"mailto:someone@example.org", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSafeWebAddress(c.url), c.safe) << c.url;
}

TEST(WebAddress, UnsafeAddressesAreRefusedAndLogged) {
    ClearLog();
    SetLogToStderr(false);
    EXPECT_FALSE(OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(OpenUrl("https://example.org/\nxterm"));
    // Switched back before the ASSERT, which would leave the test early and keep the log silent
    // for those that follow.
    SetLogToStderr(true);
    ASSERT_EQ(LogLines().size(), 2u);
    EXPECT_NE(LogLines()[0].find("refused to open \"file:///etc/passwd\""), std::string::npos);
    // a control character never reaches the log as such
    EXPECT_NE(LogLines()[1].find("\\x0a"), std::string::npos) << LogLines()[1];
    EXPECT_EQ(LogLines()[1].find('\n'), std::string::npos);
}

// ---------------------------------------------------------------- atomic writes

TEST(AtomicWrite, ReplacesWholeAndLeavesNoTemporary) {
    std::string dir = TempDir("atomic");
    std::string save = dir + "/save1";
    ASSERT_TRUE(WriteAllTextAtomic(save, "old"));
    // a temporary left by a crash mid-write is neither read nor in the way
    std::ofstream(save + ".tmp") << "half a sa";
    std::string text;
    ASSERT_TRUE(ReadAllText(save, text));
    EXPECT_EQ(text, "old");
    ASSERT_TRUE(WriteAllTextAtomic(save, "new content"));
    ASSERT_TRUE(ReadAllText(save, text));
    EXPECT_EQ(text, "new content");
    // the write leaves no temporary of its own: only the save and the crash's leftover
    int entries = 0;
    for (auto& e : fs::directory_iterator(dir)) {
        ++entries;
        EXPECT_TRUE(e.path().filename() == "save1" || e.path().filename() == "save1.tmp") << e.path();
    }
    // The leftover save1.tmp is still there after a successful write, so the write must have used
    // a temporary of another name and left the old one alone.
    EXPECT_EQ(entries, 2);
    fs::remove_all(dir);
}

TEST(AtomicWrite, AFailedReplaceKeepsTheOldContent) {
    std::string dir = TempDir("atomicfail");
    // the target is a folder: the temporary cannot be renamed over it
    std::string target = dir + "/save0";
    fs::create_directories(target);
    // Puts something inside, so the test can tell that the folder came through the failed write
    // with its content.
    ASSERT_TRUE(WriteAllTextAtomic(target + "/inner", "kept"));
    SetLogToStderr(false);
    EXPECT_FALSE(WriteAllTextAtomic(target, "replacement"));
    std::string text;
    ASSERT_TRUE(ReadAllText(target + "/inner", text));
    EXPECT_EQ(text, "kept");
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_FALSE(fs::exists(target + ".tmp"));
    // and where the temporary cannot even be made, nothing changes either
    EXPECT_FALSE(WriteAllTextAtomic(dir + "/missing/save0", "x"));
    SetLogToStderr(true);
    EXPECT_FALSE(fs::exists(dir + "/missing"));
    fs::remove_all(dir);
}

// ---------------------------------------------------------------- window events

// A tilt of a gamepad's left stick along one axis.
static WindowEvent PadStick(int axis, int value) {
    WindowEvent e;
    e.type = WindowEvent::PadStick;
    e.pad = axis;
    e.x = value;
    return e;
}

// A gamepad's left stick moves the pointer (up is up), within its dead zone not at all; its
// buttons arrive as the keys they stand for (see PadKeyOf).
TEST(WindowEvents, TheGamepadsStickMovesThePointer) {
    using E = WindowEvent;
    EventPump pump;
    // Needed before mouse events arrive: the pump turns their y, counted from the top, into one
    // counted from the bottom.
    pump.setWindowHeight(720);
    RawInput raw;
    raw.pointer = {400, 300};
    pump.Handle(PadStick(0, 3000), raw, true);  // inside the dead zone
    // Handle() just remembers the tilt, and this call is what moves the pointer. It returns
    // whether it did.
    EXPECT_FALSE(pump.MoveByStick(raw));
    EXPECT_EQ(raw.pointer.x, 400);
    pump.Handle(PadStick(0, 32767), raw, true);   // full right
    pump.Handle(PadStick(1, -32767), raw, true);  // full up (SDL's y grows downwards)
    EXPECT_TRUE(pump.MoveByStick(raw));
    // Tests the direction alone, so the speed of the pointer can be tuned freely.
    EXPECT_GT(raw.pointer.x, 400);
    EXPECT_GT(raw.pointer.y, 300);
    // Both axes have to be brought back, since each keeps its last tilt until an event of its own.
    pump.Handle(PadStick(0, 0), raw, true);
    pump.Handle(PadStick(1, 0), raw, true);
    EXPECT_FALSE(pump.MoveByStick(raw));
    // a pad button is a key: the right shoulder pages down
    E b;
    b.type = E::KeyDown;
    b.key = E::PageDown;
    pump.Handle(b, raw, true);
    EXPECT_TRUE(raw.keys[static_cast<int>(Key::PageDown)]);
}

// A gamepad unplugged with its stick tilted and a button down leaves nothing behind: the pointer
// stops drifting and the key the button stood for is up again; the mouse's button stays held.
TEST(WindowEvents, AnUnpluggedGamepadLetsGoOfTheStickAndItsButtons) {
    using E = WindowEvent;
    EventPump pump;
    pump.setWindowHeight(720);
    RawInput raw;
    raw.pointer = {400, 300};
    pump.Handle(PadStick(0, 32767), raw, true);
    E down;
    down.type = E::KeyDown;
    down.key = E::Left;
    pump.Handle(down, raw, true);
    raw.Press(-1, true, raw.pointer);  // a drag with the mouse, under way
    ASSERT_TRUE(raw.keys[static_cast<int>(Key::Left)]);
    E gone;
    gone.type = E::PadRemoved;
    gone.pad = 7;  // no pad of that id is open: nothing to close, the rest still holds
    pump.Handle(gone, raw, true);
    EXPECT_FALSE(pump.MoveByStick(raw));
    EXPECT_EQ(raw.pointer.x, 400);
    EXPECT_FALSE(raw.keys[static_cast<int>(Key::Left)]);
    // The press came from the mouse, so it is not the gamepad's to release. Losing the window is
    // different: that lets go of the button too.
    EXPECT_TRUE(raw.button);
    EXPECT_EQ(pump.padsOpen(), 0u);
}

TEST(WindowEvents, KeysButtonAndPointerReachTheGameButFullScreenKeysDoNot) {
    using E = WindowEvent;
    using A = EventPump::Action;
    EventPump pump;
    pump.setWindowHeight(720);
    RawInput raw;
    auto key = [](E::Type t, E::KeyCode k, bool alt = false, bool repeat = false) {
        E e;
        e.type = t;
        e.key = k;
        e.alt = alt;
        e.repeat = repeat;
        return e;
    };
    // Positions are given as the window reports them, with y counted from the top.
    auto mouse = [](E::Type t, int x, int y, bool primary = true) {
        E e;
        e.type = t;
        e.x = x;
        e.y = y;
        e.primary = primary;
        return e;
    };
    const int kReturn = static_cast<int>(Key::Return), kEscape = static_cast<int>(Key::Escape);

    EXPECT_EQ(pump.Handle(key(E::KeyDown, E::F11), raw, true), A::ToggleFullScreen);
    // A held key sends repeats. Were they taken, the window would switch back and forth for as
    // long as F11 is down.
    EXPECT_EQ(pump.Handle(key(E::KeyDown, E::F11, false, true), raw, true), A::None);  // held: once
    EXPECT_EQ(pump.Handle(key(E::KeyUp, E::F11), raw, true), A::None);
    EXPECT_EQ(pump.Handle(key(E::KeyDown, E::Return, true), raw, true), A::ToggleFullScreen);
    // The Return of Alt+Enter is used up by the switch and must not reach the game as well.
    EXPECT_FALSE(raw.keys[kReturn]);
    pump.Handle(key(E::KeyUp, E::Return), raw, true);  // the end of Alt+Enter
    // a plain Return reaches the game
    pump.Handle(key(E::KeyDown, E::Return), raw, true);
    EXPECT_TRUE(raw.keys[kReturn]);
    pump.Handle(key(E::KeyUp, E::Return), raw, true);
    EXPECT_FALSE(raw.keys[kReturn]);

    pump.Handle(key(E::KeyDown, E::Escape), raw, true);
    EXPECT_TRUE(raw.keys[kEscape]);
    // while a script plays the player's keys are not taken, but full screen still toggles
    pump.Handle(key(E::KeyUp, E::Escape), raw, false);
    EXPECT_TRUE(raw.keys[kEscape]);
    EXPECT_EQ(pump.Handle(key(E::KeyDown, E::F11), raw, false), A::ToggleFullScreen);

    // the pointer in screen pixels, y up from the bottom; only the primary button counts
    pump.Handle(mouse(E::MouseMove, 100, 20), raw, true);
    // 720 - 20 = 700, counted from the bottom.
    EXPECT_EQ(raw.pointer, Vec2(100, 700));
    pump.Handle(mouse(E::ButtonDown, 110, 30, false), raw, true);
    EXPECT_FALSE(raw.button);
    // Another button is ignored altogether: it does not even move the pointer to where it was
    // pressed.
    EXPECT_EQ(raw.pointer, Vec2(100, 700));
    pump.Handle(mouse(E::ButtonDown, 120, 40), raw, true);
    EXPECT_TRUE(raw.button);
    // A primary press brings its own position, 720 - 40 = 680, so it lands in the right place
    // without a move before it.
    EXPECT_EQ(raw.pointer, Vec2(120, 680));
    // losing the window lets go of everything held
    E lost;
    lost.type = E::FocusLost;
    pump.Handle(lost, raw, true);
    EXPECT_FALSE(raw.button);
    EXPECT_FALSE(raw.keys[kEscape]);
    E close;
    close.type = E::Close;
    // The pump reports the wish to close and leaves acting on it to its caller.
    EXPECT_EQ(pump.Handle(close, raw, true), A::Close);
}

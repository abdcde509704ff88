/*
 * Takes a run from its command line to its exit code. RunMain parses the flags, answers the
 * informational ones at once, then sets up platform, data folder, log, world and scene in that
 * order, and hands over to a Session. Its Loop turns script or player input into world steps, and
 * its Finish writes the dump and the screenshot and closes the recording. RunHeadless puts the
 * same Session around a world the caller has already prepared. Session holds references to world,
 * options and platform, so these must outlive it.
 */
#include "engine/Runner.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/Files.h"
#include "engine/HeadlessPlatform.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/PointerAssist.h"
#include "engine/Replay.h"
#include "engine/SceneLoader.h"
#include "engine/Script.h"
#include "engine/World.h"
#include "engine/sdl/SdlPlatform.h"

namespace engine {

const char* VersionText() { return "porcelain 0.1.0"; }

std::string UsageText() {
    return "Usage: porcelain [options]\n"
           "\n"
           "Plays Porcelain in a window, or runs it without one for tests and checks.\n"
           "\n"
           "  --scene NAME          the scene to start (default: Game)\n"
           "  --headless            no window and no sound device; fixed frame time\n"
           "  --seconds S           stop after S seconds of game time\n"
           "  --frames N            stop after N frames\n"
           "  --dt DT               fixed frame time in seconds, 0.0001 to 1 (default 1/60 headless;\n"
           "                        windowed play uses the real time)\n"
           "  --seed N              seed of the game's random numbers\n"
           "  --data-dir DIR        per-user data folder (saves, log) instead of the usual one\n"
           "  --script FILE         drive the game's input from a script (docs/scripting.md)\n"
           "  --dump FILE           write the game state as JSON at the end\n"
           "  --screenshot FILE     write a PNG of the last frame at the end\n"
           "  --size WxH            headless picture size (default 1920x1080); window size\n"
           "  --record FILE         windowed: write the player's input as a replayable script\n"
           "  --check-scene NAME    only check the scene's data and report every error\n"
           "  --components          list every component with its fields\n"
           "  --verbose             in a window, also write the log to the terminal\n"
           "  --help                this text\n"
           "  --version             the version\n"
           "\n"
           "Exit codes: 0 done, 1 the run failed (scene errors, a script wait or check), 2 bad usage.\n";
}

// ---------------------------------------------------------------- flags

namespace {

// The end pointer must reach the terminating zero, so "5s" is refused although strtod reads the 5.
// The finite check turns away "inf", "nan" and numbers too large for a double, such as 1e999.
bool ParseDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return *end == '\0' && std::isfinite(out);
}

// Only digits pass, so a sign or a space is refused. Nineteen digits reach at most
// 9999999999999999999, which is below 2^64, so strtoull cannot overflow and the comparison with
// max is made on the true number.
bool ParseWhole(const std::string& s, uint64_t max, uint64_t& out) {
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos || s.size() > 19) return false;
    out = std::strtoull(s.c_str(), nullptr, 10);
    return out <= max;
}

}  // namespace

bool ParseArgs(const std::vector<std::string>& args, RunOptions& o, std::string& error) {
    o = RunOptions{};
    auto bad = [&](const std::string& msg) {
        error = msg;
        return false;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i], value;
        bool inlineValue = false;
        if (flag.rfind("--", 0) == 0) {
            size_t eq = flag.find('=');
            if (eq != std::string::npos) {
                value = flag.substr(eq + 1);
                flag = flag.substr(0, eq);
                inlineValue = true;
            }
        } else {
            return bad("unexpected argument \"" + flag + "\" (flags start with --; see --help)");
        }
        // Fills value from the following argument unless it came after an =. Since ++i consumes
        // that argument, the outer loop does not take it for a flag. A following argument that
        // starts with -- counts as the next flag, not as the value; --dump=--x is the way to write
        // such a value.
        auto needValue = [&](const char* what) {
            if (inlineValue) return true;
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                error = flag + " needs a value: " + what;
                return false;
            }
            value = args[++i];
            return true;
        };
        auto noValue = [&]() {
            if (inlineValue) {
                error = flag + " takes no value";
                return false;
            }
            return true;
        };
        if (flag == "--headless") {
            if (!noValue()) return false;
            o.headless = true;
        } else if (flag == "--verbose") {
            if (!noValue()) return false;
            o.verbose = true;
        } else if (flag == "--components") {
            if (!noValue()) return false;
            o.components = true;
        } else if (flag == "--help" || flag == "-h") {
            if (!noValue()) return false;
            o.help = true;
        } else if (flag == "--version") {
            if (!noValue()) return false;
            o.version = true;
        } else if (flag == "--scene") {
            if (!needValue("a scene name")) return false;
            if (value.empty()) return bad("--scene needs a scene name");
            o.scene = value;
            o.sceneGiven = true;
        } else if (flag == "--seconds") {
            if (!needValue("a number of seconds")) return false;
            double v;
            if (!ParseDouble(value, v) || v < 0) return bad("--seconds: \"" + value + "\" is not a number of seconds >= 0");
            o.seconds = v;
        } else if (flag == "--frames") {
            if (!needValue("a number of frames")) return false;
            uint64_t v;
            if (!ParseWhole(value, 1ull << 40, v)) return bad("--frames: \"" + value + "\" is not a whole number of frames");
            o.frames = v;
        } else if (flag == "--dt") {
            if (!needValue("a frame time in seconds")) return false;
            double v;
            // at least 0.1 ms (a window never steps less either), so a run of seconds ends
            if (!ParseDouble(value, v) || !(v >= 0.0001) || v > 1)
                return bad("--dt: \"" + value + "\" is not a frame time in seconds (0.0001 to 1)");
            o.dt = static_cast<float>(v);
        } else if (flag == "--seed") {
            if (!needValue("a whole number")) return false;
            uint64_t v;
            if (!ParseWhole(value, 0xFFFFFFFFull, v)) return bad("--seed: \"" + value + "\" is not a whole number 0..4294967295");
            o.seed = static_cast<uint32_t>(v);
        } else if (flag == "--size") {
            if (!needValue("WIDTHxHEIGHT, e.g. 1920x1080")) return false;
            // 1920x1080 splits at the first x into 1920 and 1080. A second x ends up in the height
            // part, where ParseWhole refuses it as a non-digit.
            size_t x = value.find('x');
            uint64_t w = 0, h = 0;
            if (x == std::string::npos || !ParseWhole(value.substr(0, x), 16384, w) ||
                !ParseWhole(value.substr(x + 1), 16384, h) || w < 16 || h < 16)
                return bad("--size: \"" + value + "\" is not WIDTHxHEIGHT (e.g. 1920x1080, 16..16384 each)");
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
        } else if (flag == "--data-dir" || flag == "--script" || flag == "--dump" || flag == "--screenshot" ||
                   flag == "--record" || flag == "--check-scene") {
            if (!needValue(flag == "--data-dir" ? "a folder" : flag == "--check-scene" ? "a scene name" : "a file"))
                return false;
            if (value.empty()) return bad(flag + " needs a non-empty value");
            std::string* dst = flag == "--data-dir"     ? &o.dataDir
                               : flag == "--script"     ? &o.script
                               : flag == "--dump"       ? &o.dump
                               : flag == "--screenshot" ? &o.screenshot
                               : flag == "--record"     ? &o.record
                                                        : &o.checkScene;
            *dst = value;
        } else {
            return bad("unknown flag " + flag + " (see --help)");
        }
    }
    // Checked once all flags are read, because the two may come in either order.
    if (o.headless && !o.record.empty())
        return bad("--record records the player's input in a window; it does not go with --headless");
    return true;
}

// ---------------------------------------------------------------- the loop

namespace {

constexpr float kDefaultDt = 1.0f / 60.0f;
constexpr float kMaxRealDt = 0.1f;  // a hitch never jumps the game further than this

int ShotWidth(const RunOptions& o) { return o.width > 0 ? o.width : 1920; }
int ShotHeight(const RunOptions& o) { return o.height > 0 ? o.height : 1080; }

struct Session {
    World& w;
    const RunOptions& o;
    Platform& platform;  // a window, or none
    RawInput raw;
    Recorder recorder;
    PointerAssist assist;  // Tab, Shift+Tab and Return: play without a mouse

    Session(World& world, const RunOptions& opts, Platform& p) : w(world), o(opts), platform(p) {}

    bool WriteDump(const std::string& file) {
        nlohmann::json j;
        w.DumpState(j);
        // the data folder differs between runs that are otherwise the same: log lines name it
        // by a placeholder, so such runs still dump the same bytes
        const std::string& data = DataDir();
        // A one-character folder such as / is left alone, since replacing it would change every
        // slash in the log.
        if (j.contains("log") && j["log"].is_array() && data.size() > 1)
            for (auto& line : j["log"])
                if (line.is_string()) {
                    std::string l = line.get<std::string>();
                    // The placeholder is 10 characters long, so the search goes on just behind it.
                    // A folder name that occurs in the placeholder itself, such as data, is thus
                    // not replaced over and over.
                    for (size_t at = l.find(data); at != std::string::npos; at = l.find(data, at + 10))
                        l.replace(at, data.size(), "<data-dir>");
                    line = l;
                }
        return WriteAllTextAtomic(file, j.dump(2) + "\n");
    }

    bool WriteScreenshot(const std::string& file) { return platform.Screenshot(w, file); }

    int Loop(const Script* script, std::string& error);
    int Finish(std::string& error);
};

// Each turn goes through events, stop conditions, script commands, pointer assist, frame time,
// recording and the step, in that order. The limits are tested before the step, so --frames 0
// advances nothing and --frames 3 ends the fourth turn before it steps. The result is kExitFailed
// only when the script player reports an error; a stop by PumpEvents or quitting() is a normal
// end.
int Session::Loop(const Script* script, std::string& error) {
    std::unique_ptr<ScriptPlayer> player;
    if (script)
        player = std::make_unique<ScriptPlayer>(
            w, *script, raw,
            ScriptPlayer::Hooks{[this](const std::string& f) { return WriteDump(f); },
                                [this](const std::string& f) { return WriteScreenshot(f); }});
    const bool limited = o.seconds.has_value() || o.frames.has_value();
    // Limits count from here, not from zero, because RunHeadless may be given a world that has
    // already run for a while.
    const uint64_t startFrame = w.frame();
    const double startTime = w.time();
    const bool windowed = platform.interactive();
    auto last = std::chrono::steady_clock::now();
    bool firstFrame = true;
    for (;;) {
        if (!platform.PumpEvents(w, raw, !player || player->finished())) break;
        if (platform.quitting()) break;
        if (o.frames && w.frame() - startFrame >= *o.frames) break;
        // Frame times added up can land a hair under the limit; the 1e-9 counts that as reached,
        // so rounding does not add one more frame.
        if (o.seconds && w.time() - startTime + 1e-9 >= *o.seconds) break;
        // Without a limit the run ends as soon as the script does, before another step. With one,
        // finished() sends later turns past this branch, and frames go on without further commands
        // until the limit.
        if (player && !player->finished()) {
            if (!player->BeforeFrame()) {
                error = player->error();
                return kExitFailed;
            }
            if (player->finished() && !limited) break;
        } else if (!limited && !windowed && (player || w.frame() - startFrame >= 1)) {
            break;  // headless without a script or a limit: one frame
        }
        if (assist.BeforeFrame(w, raw)) platform.WarpPointer(raw.pointer);
        // A frame time set by the script comes first, then --dt, then the measured time in a
        // window or 1/60 headless.
        float dt = o.dt ? *o.dt : kDefaultDt;
        if (player && player->frameDt()) {
            dt = *player->frameDt();
        } else if (windowed && !o.dt) {
            auto now = std::chrono::steady_clock::now();
            float real = std::chrono::duration<float>(now - last).count();
            last = now;
            // The first frame has no earlier one to measure from, so it takes 1/60. After that the
            // time is held to 0.0001..0.1: a hitch of 0.25 s steps the game by 0.1.
            dt = firstFrame ? kDefaultDt : std::min(std::max(real, 0.0001f), kMaxRealDt);
        }
        firstFrame = false;
        // With no recording open this returns at once. It comes after the assist and the choice of
        // dt, so the file gets the input and the time that the step really uses.
        recorder.Frame(raw, w.screenWidth(), w.screenHeight(), dt);  // before the changes are used up
        raw.ApplyTo(w.input());
        w.Step(dt);
        if (windowed) {
            platform.Present(w);
            // where presenting does not wait for the display, do not spin faster than 500 frames a second
            auto drawn = std::chrono::steady_clock::now();
            if (drawn - last < std::chrono::milliseconds(2)) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    return kExitOk;
}

// Tries each output even when an earlier one failed, so a bad dump path does not cost the
// screenshot or the recording. The recording closes here, since only then is it known whether it
// was written.
int Session::Finish(std::string& error) {
    int code = kExitOk;
    if (!o.dump.empty() && !WriteDump(o.dump)) {
        error = "could not write the dump " + o.dump;
        code = kExitFailed;
    }
    if (!o.screenshot.empty()) {
        if (!WriteScreenshot(o.screenshot)) {
            error = "could not write the screenshot " + o.screenshot;
            code = kExitFailed;
        }
    }
    if (!recorder.Close()) {
        error = "could not write the recording " + o.record;
        code = kExitFailed;
    }
    return code;
}

// A recorded script sets the window size first; the scene then loads at that size.
void ApplyLeadingScreen(World& w, const Script* s) {
    if (!s) return;
    // Only LogLine commands may stand before the Screen command: the search ends at the first
    // other one, because a size set later in the script belongs to its own moment and is left to
    // the player.
    for (auto& c : s->commands) {
        if (c.op == ScriptCommand::Screen) {
            w.setScreenSize(c.width, c.height);
            return;
        }
        if (c.op != ScriptCommand::LogLine) return;
    }
}

}  // namespace

int RunHeadless(World& w, const RunOptions& o, const Script* script, std::string& error) {
    HeadlessPlatform headless(ShotWidth(o), ShotHeight(o));
    // The headless platform lives on this stack frame, so the world's earlier one is kept to be
    // put back before returning.
    Platform* before = w.platform();
    w.setPlatform(&headless);
    Session s(w, o, headless);
    int code = s.Loop(script, error);
    std::string finishError;
    // Finish runs after a failed loop too, so the dump shows the state at the failure. The loop's
    // error then stays the one reported, being the cause.
    int fin = s.Finish(finishError);
    if (code == kExitOk && fin != kExitOk) {
        error = finishError;
        code = fin;
    }
    w.setPlatform(before);  // this run's platform goes with it
    return code;
}

// ---------------------------------------------------------------- main

namespace {

int Fail(const std::string& msg, int code) {
    std::fprintf(stderr, "porcelain: %s\n", msg.c_str());
    return code;
}

// An empty variable counts as unset. SDL_VIDEODRIVER is accepted by itself, since SDL can be told
// to use a driver that needs no display, such as dummy.
bool HaveDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    const char* drv = std::getenv("SDL_VIDEODRIVER");
    return (x && *x) || (wl && *wl) || (drv && *drv);
}

}  // namespace

int RunMain(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    RunOptions o;
    std::string error;
    if (!ParseArgs(args, o, error)) {
        std::fprintf(stderr, "porcelain: %s\nTry: porcelain --help\n", error.c_str());
        return kExitUsage;
    }
    if (o.help) {
        std::fputs(UsageText().c_str(), stdout);
        return kExitOk;
    }
    if (o.version) {
        std::printf("%s\n", VersionText());
        return kExitOk;
    }
    if (o.components) {
        std::fputs(DescribeComponents().c_str(), stdout);
        return kExitOk;
    }
    if (!o.checkScene.empty()) {
        std::vector<SceneError> errors;
        bool ok = CheckScene(o.checkScene, errors);
        for (auto& e : errors) std::fprintf(stderr, "%s\n", e.ToString().c_str());
        if (!ok) return Fail("the scene \"" + o.checkScene + "\" has errors", kExitFailed);
        std::printf("scene \"%s\": no errors\n", o.checkScene.c_str());
        return kExitOk;
    }

    Script script;
    bool haveScript = !o.script.empty();
    if (haveScript && !LoadScript(o.script, script, error)) return Fail(error, kExitUsage);
    // --scene wins over the script's scene, and the script's over the default Game. The script has
    // to be loaded before this for that reason.
    std::string scene = o.sceneGiven || !script.scene ? o.scene : *script.scene;

    if (!o.headless && !HaveDisplay())
        return Fail("there is no display to open a window on (DISPLAY is not set). To run without a window, use "
                    "--headless (e.g. porcelain --headless --seconds 5 --dump state.json).",
                    kExitFailed);

    // what the run plays on: opened below, once the log is set up (it goes after the world)
    std::unique_ptr<Platform> platform;
    // A second, non-owning pointer to the platform, null when headless. It gives access to Open,
    // and its being set is what selects the window branch further down.
    SdlPlatform* window = nullptr;
    if (o.headless) {
        platform = std::make_unique<HeadlessPlatform>(ShotWidth(o), ShotHeight(o));
    } else {
        auto sdl = std::make_unique<SdlPlatform>();
        window = sdl.get();
        platform = std::move(sdl);
    }

    // the data folder and the log
    std::string dataDir = o.dataDir;
    // The usual folder comes from the platform, which is why that is made before the log is set
    // up.
    if (dataDir.empty()) dataDir = platform->UserDataDir();
    if (dataDir.empty()) return Fail("cannot find the per-user data folder; give one with --data-dir DIR", kExitFailed);
    SetDataDir(dataDir);
    // a window's play keeps the terminal quiet (the log file has every line); runs without a
    // window, which tests and tools drive, and --verbose also write the log to stderr
    SetLogToStderr(o.headless || o.verbose);
    // one copy of the game writes a data folder at a time: a second one plays but saves nothing
    // there (nor its log), and says so
    std::string lockWhy;
    // A failed lock by itself does not give the folder up: if it can still be written, this run
    // uses it. Only when both fail does the log go to stderr instead of the file.
    const bool ownData = TryLockDataDir(lockWhy) || DataDirWritable();
    if (ownData) SetLogFile(DataDir() + "/porcelain.log");
    else SetLogToStderr(true);
    if (!lockWhy.empty()) Log(lockWhy + (ownData ? "" : "; this copy will not save anything"));
    {
        std::string dirs;
        for (auto& d : AssetDirs()) dirs += (dirs.empty() ? "" : ", ") + d;
        Log("assets from " + dirs);
    }

    // Order of choice: --seed, the script's seed, then 1 headless so that plain runs repeat, or
    // the clock in a window so that games differ. The chosen number also goes into a recording,
    // which lets its replay start from the same seed.
    uint32_t seed = o.seed ? *o.seed
                    : script.seed ? *script.seed
                    : o.headless  ? 1u
                                  : static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());

    World w;
    w.makeCurrent();
    w.Seed(seed);
    InstallSceneLoader(w);
    w.setPlatform(platform.get());
    Session s(w, o, *platform);
    int code = kExitOk;

    if (window) {
        SdlPlatform::Window win;
        win.width = o.width > 0 ? o.width : 1280;
        win.height = o.height > 0 ? o.height : 720;
        win.sizeFixed = o.width > 0;  // a size given on the command line holds, whatever the options say
        win.openLinks = !haveScript;   // a run a script drives (a replay, a test) starts no browser
        if (!window->Open(w, win, error)) return Fail(error, kExitFailed);
        // The recording gets the scene and seed as finally chosen, not as given in the flags. It
        // opens after the window, so a window that fails to open leaves an existing file
        // untouched.
        if (!o.record.empty() && !s.recorder.Open(o.record, scene, seed))
            return Fail("cannot write the recording " + o.record, kExitFailed);
    } else {
        w.setScreenSize(ShotWidth(o), ShotHeight(o));
    }
    w.setAudioBackend(platform->OpenAudio());  // none headless: the silent one

    ApplyLeadingScreen(w, haveScript ? &script : nullptr);
    w.setScripted(haveScript);
    // A scene that does not load skips Loop and Finish, so no dump or screenshot is written, but
    // the teardown below still runs.
    if (!w.LoadSceneNow(scene)) {
        code = Fail("the scene \"" + scene + "\" did not load (see the errors above); it does not start", kExitFailed);
    } else {
        code = s.Loop(haveScript ? &script : nullptr, error);
        if (code != kExitOk) Fail(error, code);
        else w.NotifyQuit();
        std::string finishError;
        if (s.Finish(finishError) != kExitOk) {
            Fail(finishError, kExitFailed);
            if (code == kExitOk) code = kExitFailed;
        }
    }
    // the sound and the window close before the log does
    w.setAudioBackend(nullptr);
    // The world outlives the platform here, being destroyed only on return, so its pointer is
    // cleared before reset() frees the object.
    w.setPlatform(nullptr);
    platform.reset();
    SetLogFile("");
    return code;
}

}  // namespace engine

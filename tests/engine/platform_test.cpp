// The platform seam: SDL is seen only under engine/sdl/, and a run reaches the window, the
// browser and quitting only through the platform the runner gives the world.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/HeadlessPlatform.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Runner.h"
#include "engine/World.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The source with its comments and string literals blanked, so that a comment naming an SDL
// call or an environment variable ("SDL_VIDEODRIVER") is not taken for a use.
std::string CodeOnly(const std::string& src) {
    std::string out = src;
    enum { Code, Line, Block, Str, Chr } st = Code;
    for (size_t i = 0; i < out.size(); ++i) {
        char c = out[i], n = i + 1 < out.size() ? out[i + 1] : '\0';
        switch (st) {
            case Code:
                if (c == '/' && n == '/') st = Line;
                else if (c == '/' && n == '*') st = Block;
                else if (c == '"') st = Str;
                else if (c == '\'') st = Chr;
                break;
            case Line:
                if (c == '\n') st = Code;
                else out[i] = ' ';
                break;
            case Block:
                if (c == '*' && n == '/') {
                    out[i] = out[i + 1] = ' ';
                    ++i;
                    st = Code;
                } else if (c != '\n') {
                    out[i] = ' ';
                }
                break;
            case Str:
            case Chr:
                if (c == '\\') {
                    out[i] = ' ';
                    if (i + 1 < out.size()) out[++i] = ' ';
                } else if (c == (st == Str ? '"' : '\'')) {
                    st = Code;
                } else {
                    out[i] = ' ';
                }
                break;
        }
    }
    return out;
}

bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// What an #include line names ("SDL.h", "engine/sdl/Renderer.h"); empty for another line.
std::string Included(const std::string& line) {
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return {};
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return {};
    i = line.find_first_of("<\"", i + 7);
    if (i == std::string::npos) return {};
    size_t end = line.find_first_of(">\"", i + 1);
    return end == std::string::npos ? std::string() : line.substr(i + 1, end - i - 1);
}

// Whether the code calls a function of SDL or of one of its libraries (SDL_Delay(2), Mix_Quit ()).
bool CallsSdl(const std::string& code) {
    for (const char* prefix : {"SDL_", "Mix_", "TTF_", "IMG_"}) {
        for (size_t at = code.find(prefix); at != std::string::npos; at = code.find(prefix, at + 1)) {
            if (at > 0 && IsIdentChar(code[at - 1])) continue;
            size_t i = at + 4;
            while (i < code.size() && IsIdentChar(code[i])) ++i;
            while (i < code.size() && (code[i] == ' ' || code[i] == '\t')) ++i;
            if (i > at + 4 && i < code.size() && code[i] == '(') return true;
        }
    }
    return false;
}

// Every line of the engine (outside engine/sdl/) and of the game that includes an SDL header
// or calls SDL or one of its libraries, and every include of engine/sdl/ from the game.
std::vector<std::string> SdlOutsideItsFolder() {
    const fs::path root = PORCELAIN_SOURCE_DIR;
    std::vector<std::string> found;
    for (const char* top : {"engine", "game"}) {
        for (auto& e : fs::recursive_directory_iterator(root / top)) {
            if (!e.is_regular_file()) continue;
            std::string ext = e.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            std::string rel = fs::relative(e.path(), root).generic_string();
            if (rel.rfind("engine/sdl/", 0) == 0) continue;
            const bool game = rel.rfind("game/", 0) == 0;
            std::ifstream f(e.path());
            std::stringstream ss;
            ss << f.rdbuf();
            std::string raw = ss.str();
            std::istringstream rawLines(raw), codeLines(CodeOnly(raw));
            std::string rawLine, codeLine;
            for (int n = 1; std::getline(rawLines, rawLine) && std::getline(codeLines, codeLine); ++n) {
                std::string inc = Included(rawLine);
                bool bad = inc.rfind("SDL", 0) == 0 || (game && inc.rfind("engine/sdl/", 0) == 0) || CallsSdl(codeLine);
                if (bad) found.push_back(rel + ":" + std::to_string(n) + ": " + rawLine);
            }
        }
    }
    return found;
}

TEST(PlatformSeam, OnlyTheSdlFolderSeesSdl) {
    std::vector<std::string> found = SdlOutsideItsFolder();
    std::string all;
    for (auto& f : found) all += "  " + f + "\n";
    EXPECT_TRUE(found.empty()) << "SDL outside engine/sdl/ (put it behind engine::Platform):\n" << all;
}

TEST(PlatformSeam, TheCheckSeesACallAndAnIncludeButNotAComment) {
    // the blanking the check relies on: code stays, comments and strings go
    std::string src = "#include <SDL.h>\n"
                      "int a = SDL_GetTicks(); // SDL_Delay(2)\n"
                      "const char* v = \"SDL_VIDEODRIVER(\"; /* SDL_Quit() */ Mix_Quit ();\n";
    std::string code = CodeOnly(src);
    EXPECT_NE(code.find("SDL_GetTicks("), std::string::npos);
    EXPECT_NE(code.find("Mix_Quit ("), std::string::npos);
    EXPECT_EQ(code.find("SDL_Delay"), std::string::npos);
    EXPECT_EQ(code.find("SDL_VIDEODRIVER"), std::string::npos);
    EXPECT_EQ(code.find("SDL_Quit"), std::string::npos);
    EXPECT_EQ(std::count(code.begin(), code.end(), '\n'), 3);
    // what counts as a use
    EXPECT_TRUE(CallsSdl("    if (x) SDL_Delay(2);"));
    EXPECT_TRUE(CallsSdl("Mix_Quit ();"));
    EXPECT_FALSE(CallsSdl("MY_SDL_Delay(2);"));      // another name that ends so
    EXPECT_FALSE(CallsSdl("SDL_Window* window();"));  // a type, not a call
    EXPECT_EQ(Included("#include <SDL.h>"), "SDL.h");
    EXPECT_EQ(Included("  #  include \"SDL_mixer.h\""), "SDL_mixer.h");
    EXPECT_EQ(Included("#include \"engine/sdl/Renderer.h\""), "engine/sdl/Renderer.h");
    EXPECT_EQ(Included("int include = 1;"), "");
}

// What the game asks of the platform, seen from a component: it quits at half a second and
// notes which platform it found.
std::vector<Platform*> g_platformsSeen;
struct QuitsAtHalfASecond : Component {
    static void Describe(Schema<QuitsAtHalfASecond>&) {}
    void Update() override {
        g_platformsSeen.push_back(world().platform());
        if (world().time() >= 0.5 && world().platform()) world().platform()->Quit();
    }
};
PORCELAIN_COMPONENT(QuitsAtHalfASecond)

struct OwnPlatform : HeadlessPlatform {
    int quits = 0;
    void Quit() override { ++quits; }
};

TEST(PlatformSeam, AHeadlessRunGivesTheWorldItsOwnPlatformAndEndsWhenTheGameQuits) {
    World w;
    w.makeCurrent();
    OwnPlatform mine;
    w.setPlatform(&mine);
    ObjRef o = w.CreateObject("Quitter");
    w.Get(o)->AddComponent<QuitsAtHalfASecond>();
    g_platformsSeen.clear();
    ClearLog();

    RunOptions opts;
    opts.headless = true;
    opts.seconds = 10;
    opts.dt = 0.1f;
    std::string error;
    ASSERT_EQ(RunHeadless(w, opts, nullptr, error), kExitOk) << error;

    // the run ended in the frame the game quit, not at its limit of 10 s
    EXPECT_NEAR(w.time(), 0.5, 1e-4);
    const auto& log = LogLines();
    EXPECT_NE(std::find(log.begin(), log.end(), "quit"), log.end());
    // during the run the game saw the run's platform, never the one the world had before,
    // which it gets back afterwards untouched
    ASSERT_FALSE(g_platformsSeen.empty());
    for (Platform* p : g_platformsSeen) {
        EXPECT_NE(p, nullptr);
        EXPECT_NE(p, &mine);
    }
    EXPECT_EQ(w.platform(), &mine);
    EXPECT_EQ(mine.quits, 0);
}

}  // namespace

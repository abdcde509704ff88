// What a click or the pointer finds in the restroom's plain screens, in the real scene: only what
// is on screen answers (at the panorama's two pan ends, and in "Turn Around" while a turn's last
// slide still leaves the camera short of its wall, where the picture shows the new wall's corner
// but the old wall's click area would still reach in), and the things that react to the pointer
// (the portrait's eyes, the ghost behind your reflection) do.
#include "real_scene_fixture.h"

#include <cmath>
#include <set>
#include <sstream>

#include "engine/Files.h"
#include "game/navigation/GoCommand.h"

namespace {

using gametest::RealScene;

class RestroomScreens : public RealScene {
protected:
    void SetUp() override {
        Load();
        ToPanorama();
    }
    void Run(const std::string& lines) { ASSERT_EQ(PlayLines(lines, "screens"), ""); }
    // Every object a click anywhere on the screen would hit now (a grid of points 48 px apart),
    // whose path does not start with one of `allowed`.
    std::set<std::string> StrayHits(const std::vector<std::string>& allowed) {
        std::set<std::string> out;
        for (float x = 4; x < 1920; x += 48)
            for (float y = 4; y < 1080; y += 48) {
                engine::ObjRef hit = w.HitTest(w.ScreenToWorld({x, y}).xy());
                if (hit.isNone()) continue;
                const std::string p = hit->path();
                bool ok = false;
                for (const std::string& a : allowed) ok = ok || p.rfind(a, 0) == 0;
                if (!ok) out.insert(p);
            }
        return out;
    }
    std::string Join(const std::set<std::string>& s) {
        std::string out;
        for (auto& p : s) out += p + "; ";
        return out;
    }
    void PointerAt(const std::string& path, float lx, float ly) {
        engine::Vec3 p = Obj(path)->worldMatrix().Point({lx, ly, 0});
        w.input().SetPointer(w.WorldToScreen(p), false);
        Step(2);
    }
};

TEST_F(RestroomScreens, AtThePanoramasEndsOnlyThePanoramaAnswers) {
    const std::vector<std::string> panorama = {"backGround_Restroom", "Main Camera"};
    EXPECT_EQ(Join(StrayHits(panorama)), "") << "at the left end";
    Run("key down Right\nwait 3\nkey up Right\nwait 0.5\n");
    ASSERT_NEAR(w.mainCamera()->position().x, 3738, 1);
    EXPECT_EQ(Join(StrayHits(panorama)), "") << "at the right end";
}

// A turn lands 150 short of the next wall and slides the rest of the way in about a second; in
// that second (and at rest) a click finds only the wall on screen.
TEST_F(RestroomScreens, InTurnAroundOnlyTheWallAheadAnswers) {
    Run("go \"Turn Around\"\nwait until cover clear\nwait 1.5\n");
    ASSERT_NEAR(w.mainCamera()->position().x, 7680, 2);
    EXPECT_EQ(Join(StrayHits({"TurnAround/Wall2", "Main Camera"})), "") << "the back wall at rest";
    const struct {
        const char* key;
        const char* wall;
        float x;
    } turns[] = {{"Right", "TurnAround/Wall3", 11520}, {"Right", "TurnAround/Wall0", 0}, {"Right", "TurnAround/Wall1", 3840},
                 {"Left", "TurnAround/Wall0", 0}, {"Left", "TurnAround/Wall3", 11520}};
    for (const auto& t : turns) {
        SCOPED_TRACE(std::string(t.key) + " to " + t.wall);
        Run(std::string("key tap ") + t.key + "\nwait 0.3\n");
        const float short_by = std::fabs(w.mainCamera()->position().x - t.x);
        EXPECT_GT(short_by, 20) << "the slide is over already: the test looks at the wrong moment";
        EXPECT_LT(short_by, 200);
        // the wall ahead, its way out (the cubicle wall far off) and the arrows
        std::vector<std::string> ok = {t.wall, "Main Camera"};
        if (std::string(t.wall) == "TurnAround/Wall0") ok.push_back("TurnAround/CubicleWall");
        EXPECT_EQ(Join(StrayHits(ok)), "") << "during the slide";
        Seconds(1.5);
        EXPECT_EQ(Join(StrayHits(ok)), "") << "at rest";
    }
}

// What the screen's edges show through a turn's slide: of the walls' pictures (and the left
// bleeds of walls 1 to 3) that reach the edge, the one drawn on top is the wall ahead's, not the
// last of the wall just left. A picture's width is its SVG's viewBox, its middle its object's x.
TEST_F(RestroomScreens, InTurnAroundTheScreensEdgesShowTheWallAhead) {
    struct Piece { std::string name; float left, right; };
    auto pieces = [&] {
        std::vector<Piece> out;
        for (const char* name : {"Wall0", "Wall1", "Wall2", "Wall3", "Wall1Left", "Wall2Left", "Wall3Left"}) {
            engine::ObjRef o = Obj(std::string("/TurnAround/") + name);
            std::string svg;
            EXPECT_TRUE(engine::ReadAllText(std::string(PORCELAIN_SOURCE_DIR) + "/assets/art/" + o->sprite->picture + ".svg", svg));
            std::istringstream box(svg.substr(svg.find("viewBox=\"") + 9));
            float x0, y0, width;
            box >> x0 >> y0 >> width;
            const float x = o->position().x;
            out.push_back({name, x - width / 2, x + width / 2});
        }
        return out;
    };
    // the name of the piece drawn on top at world x, "" when none or two tie
    auto topAt = [&](float x) {
        std::string top;
        int best = -1000;
        bool tie = false;
        for (const Piece& p : pieces()) {
            if (x < p.left || x > p.right) continue;
            const int order = Obj("/TurnAround/" + p.name)->sprite->order;
            if (order > best) best = order, top = p.name, tie = false;
            else if (order == best) tie = true;
        }
        return tie ? std::string() : top;
    };
    Run("go \"Turn Around\"\nwait until cover clear\nwait 1.5\n");
    const struct {
        const char* key;
        const char* wall;
    } turns[] = {{"Right", "Wall3"}, {"Right", "Wall0"}, {"Right", "Wall1"}, {"Right", "Wall2"},
                 {"Left", "Wall1"}, {"Left", "Wall0"}, {"Left", "Wall3"}};
    for (const auto& t : turns) {
        SCOPED_TRACE(std::string(t.key) + " to " + t.wall);
        Run(std::string("key tap ") + t.key + "\nwait 0.3\n");
        const float cx = w.mainCamera()->position().x;
        for (float edge : {cx - 1919.f, cx + 1919.f}) {
            const std::string top = topAt(edge);
            EXPECT_EQ(top.substr(0, 5), t.wall) << "at world x " << edge << " (camera " << cx << "), on top: " << top;
        }
        Seconds(1.5);
    }
}

TEST_F(RestroomScreens, TheEyesAndTheGhostFollowThePointer) {
    const std::string canvas = "/backGround_Restroom/Portrait/Canvas";
    Run("go \"Mona Lisa\"\nwait until cover clear\n");
    // over her face and over the canvas below it, left and right of the middle
    for (float y : {300.f, -300.f}) {
        SCOPED_TRACE("canvas y " + std::to_string(y));
        PointerAt(canvas, -120, y);
        EXPECT_TRUE(Active(canvas + "/FaceCalm/EyesLeft"));
        EXPECT_FALSE(Active(canvas + "/FaceCalm/EyesRight"));
        PointerAt(canvas, 120, y);
        EXPECT_TRUE(Active(canvas + "/FaceCalm/EyesRight"));
        EXPECT_FALSE(Active(canvas + "/FaceCalm/EyesLeft"));
    }
    // her brows lie over the top of her eyes, the cigar over her chin: the eyes follow there too
    PointerAt(canvas, -80, 388);
    EXPECT_TRUE(Active(canvas + "/FaceCalm/EyesLeft")) << "over the left brow";
    PointerAt(canvas, 80, 388);
    EXPECT_TRUE(Active(canvas + "/FaceCalm/EyesRight")) << "over the right brow";
    EXPECT_FALSE(Active(canvas + "/FaceCalm/EyesLeft"));
    PointerAt(canvas, -120, 300);
    PointerAt(canvas, 200, 200);
    EXPECT_TRUE(Active(canvas + "/FaceCalm/EyesRight")) << "over the cigar";
    EXPECT_FALSE(Active(canvas + "/FaceCalm/EyesLeft"));
    PointerAt(canvas, 900, 0);  // off the canvas, on the frame and the wall
    EXPECT_FALSE(Active(canvas + "/FaceCalm/EyesRight"));
    EXPECT_FALSE(Active(canvas + "/FaceCalm/EyesLeft"));

    Run("go Mirror\nwait until cover clear\n");
    const std::string mirror = "/backGround_Restroom/Mirror";
    EXPECT_FALSE(Active(mirror + "/Ghost"));
    PointerAt(mirror, 540, -270);  // your reflection
    EXPECT_TRUE(Active(mirror + "/Ghost"));
    PointerAt(mirror, 540, 330);  // the top of your hair
    EXPECT_TRUE(Active(mirror + "/Ghost"));
    PointerAt(mirror, 160, -500);  // your shoulder, in front of the reflected door
    EXPECT_TRUE(Active(mirror + "/Ghost"));
    PointerAt(mirror, -500, 0);  // the reflected door
    EXPECT_FALSE(Active(mirror + "/Ghost"));
    PointerAt(mirror, 540, -270);
    PointerAt(mirror, 1300, 600);  // the glass beside it
    EXPECT_FALSE(Active(mirror + "/Ghost"));
}

}  // namespace

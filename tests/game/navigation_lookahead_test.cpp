// The views one step away that the game hands the renderer (World::lookahead), in the real
// scene: each prediction is the placement the view change then really makes. The way back
// comes first; only zooms that can be clicked now count; the moves of their own (the turn-around
// ring's wall, the sheep's mouth, the floor, the pipe room door, the pipe room's long way
// back) say where they go.
#include <algorithm>
#include <functional>

#include "game/navigation/GoCommand.h"
#include "real_scene_fixture.h"

namespace {

using engine::LookaheadView;
using engine::Vec3;
using gametest::RealScene;

::testing::AssertionResult Same(Vec3 a, Vec3 b) {
    if (std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f && std::fabs(a.z - b.z) < 0.01f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") against (" << b.x << ", " << b.y
                                         << ", " << b.z << ")";
}

class Lookahead : public RealScene {
protected:
    // the panorama in front of cubicle 1, its door open, the scroll arrows shown
    void StartPlay() {
        Load();
        InFrontOfCubicle1();
        gm().ScreenArrowScroll();
        Step(1);
    }
    // The predicted view that moves the restroom background to `pos`, or nullptr.
    const LookaheadView* Moving(engine::ObjRef bg, Vec3 pos) {
        for (const LookaheadView& v : w.lookahead())
            for (const LookaheadView::Move& m : v.moves)
                if (m.object == bg && m.position && std::fabs(m.position->x - pos.x) < 0.01f &&
                    std::fabs(m.position->y - pos.y) < 0.01f)
                    return &v;
        return nullptr;
    }
    const LookaheadView::Move* MoveOf(const LookaheadView& v, engine::ObjRef o) {
        for (const LookaheadView::Move& m : v.moves)
            if (m.object == o) return &m;
        return nullptr;
    }
    // A click on the middle of the object's click area (the fixture's Click aims at its origin).
    void ClickArea(const std::string& path) {
        bool found = false;
        const engine::Vec2 p = game::ClickPoint(w, Obj(path), found);
        const engine::Vec2 at = w.WorldToScreen({p.x, p.y, 0});
        ASSERT_TRUE(found) << path << " has no click area";
        w.input().SetPointer(at, true);
        Step(1);
        w.input().SetPointer(at, false);
        Step(1);
    }
    // Whether the world stands as `v` says: the camera, every object it moves, every one it shows.
    bool PlacedAs(const LookaheadView& v) {
        if (v.camera && !Same(w.mainCamera()->localPosition(), *v.camera)) return false;
        for (const LookaheadView::Move& m : v.moves) {
            engine::GameObject* o = w.Get(m.object);
            if (!o || (m.position && !Same(o->localPosition(), *m.position)) || (m.scale && !Same(o->localScale(), *m.scale)))
                return false;
        }
        for (engine::ObjRef s : v.shown)
            if (!s->activeSelf()) return false;
        return true;
    }
    std::string Describe(const std::vector<LookaheadView>& views) {
        std::ostringstream s;
        const Vec3 c = w.mainCamera()->localPosition(), b = gm().backGround_Restroom->localPosition();
        s << "the camera stands at (" << c.x << ", " << c.y << "), the background at (" << b.x << ", " << b.y << ") x "
          << gm().backGround_Restroom->localScale().x << "; predicted:";
        for (const LookaheadView& v : views) {
            s << "\n  ";
            if (v.camera) s << "camera (" << v.camera->x << ", " << v.camera->y << ") ";
            for (const LookaheadView::Move& m : v.moves)
                if (m.position) s << m.object->name() << " (" << m.position->x << ", " << m.position->y << ") ";
        }
        return s.str();
    }
};

TEST_F(Lookahead, EachViewAheadIsWhereTheMoveThenGoes) {
    StartPlay();
    // a little left of the cubicle: its zoom centres the camera on the cubicle
    w.mainCamera()->setLocalPosition({900, 0, w.mainCamera()->localPosition().z});
    Step(1);
    engine::ObjRef bg = Obj("/backGround_Restroom");
    engine::ObjRef closeUp = Obj("/backGround_Restroom/Toilet Cubicle 1");
    // on the panorama: cubicle 1's zoom, with its close-up switched on
    const LookaheadView* in = Moving(bg, {-635, 240, 0});
    ASSERT_TRUE(in) << "cubicle 1's close-up is not among the views ahead";
    const LookaheadView predicted = *in;
    ASSERT_TRUE(MoveOf(predicted, bg));
    ASSERT_TRUE(predicted.camera) << "the panorama's zoom moves the camera";
    EXPECT_TRUE(std::find(predicted.shown.begin(), predicted.shown.end(), closeUp) != predicted.shown.end());

    Click("/backGround_Restroom/Cubicle1Zoom");
    Seconds(0.4);
    ASSERT_TRUE(gm().IsView(std::string("Toilet Cubicle 1")));
    EXPECT_TRUE(Same(bg->localPosition(), *MoveOf(predicted, bg)->position));
    EXPECT_TRUE(Same(bg->localScale(), *MoveOf(predicted, bg)->scale));
    EXPECT_TRUE(Same(w.mainCamera()->localPosition(), *predicted.camera));
    EXPECT_FALSE(Same(*predicted.camera, {900, 0, predicted.camera->z})) << "the camera did move";
    EXPECT_TRUE(PlacedAs(predicted)) << "the scroll shadow goes under the camera as predicted";
    EXPECT_FALSE(Moving(bg, {-635, 240, 0})) << "the zoom just taken is not clickable any more";

    // in the close-up the way back comes first, and it is where the bottom arrow goes
    ASSERT_FALSE(w.lookahead().empty());
    const LookaheadView back = w.lookahead().front();
    ASSERT_TRUE(MoveOf(back, bg));
    EXPECT_GT(w.lookahead().size(), 1u) << "the close-up's own zooms";
    Click("/Main Camera/UI/ArrowBottom");
    Seconds(0.4);
    EXPECT_FALSE(gm().nowPosition.has_value());
    EXPECT_TRUE(PlacedAs(back)) << Describe({back});
}

// Each way in that is neither a zoom nor a camera move nor the way back: from its view, with
// the move available, the views ahead hold one that the move then places the world as,
// camera included (every one of these moves the camera).
TEST_F(Lookahead, WaysInOfTheirOwnArePredictedExactly) {
    struct Case {
        const char* name;
        std::function<void()> setUp;  // to the view the move leaves, the move available
        const char* click;
        std::optional<std::string> view;  // the view entered
        double seconds;                   // the move's fades
    };
    auto go = [this](const std::string& view) { ASSERT_EQ(PlayLines("go " + view + "\nwait until cover clear\n"), ""); };
    const Case cases[] = {
        {"the turn-around ring's cubicle wall, back to the panorama",
         [&] {
             go("\"Turn Around\"");
             // the ring turned to its first wall, the cubicles'
             w.mainCamera()->setLocalPosition({0, -4320, w.mainCamera()->localPosition().z});
         },
         "/TurnAround/CubicleWall", std::nullopt, 0.5},
        {"the sheep's mouth, once the sheep is out of the waste basket",
         [&] {
             go("\"Toilet Cubicle 1 Waste Basket\"");
             ASSERT_EQ(PlayLines("if active \"/backGround_Restroom/Toilet Cubicle 1/Lid\"\n"
                                 "click \"/backGround_Restroom/Toilet Cubicle 1/Lid\"\nwait 2\nend\n"
                                 "click \"/backGround_Restroom/Toilet Cubicle 1/Paper\"\n"
                                 "wait until active \"/backGround_Restroom/Toilet Cubicle 1/Sheep\" timeout 3\n"
                                 "wait until arrows bottom timeout 6\n"),
                       "");
         },
         "/backGround_Restroom/Toilet Cubicle 1/Sheep/Sheep1/Mouth", "Sheep's Mouth", 0.5},
        {"the floor under the portrait, both eyebrows on it",
         [&] {
             Obj("/backGround_Restroom/FloorBrow1")->SetActive(true);
             Obj("/backGround_Restroom/FloorBrow2")->SetActive(true);
             go("null");
             // the panorama turned to the floor's click (the camera stands 0 .. 3738)
             const float x = std::clamp(Obj("/backGround_Restroom/FloorBrow2/Click")->position().x, 0.0f, 3738.0f);
             w.mainCamera()->setLocalPosition({x, 0, w.mainCamera()->localPosition().z});
         },
         "/backGround_Restroom/FloorBrow2/Click", "Floor Eyebrow", 0.5},
        {"the pipe room door, shut behind the player",
         [&] {
             go("\"Toilet Cubicle 1\"");
             Obj("/backGround_Restroom/PipeRoomDoorShut")->SetActive(true);
         },
         "/backGround_Restroom/PipeRoomDoorShut", "Pipe Room", 2.5},
        {"the pipe room's long way back to cubicle 1",
         [&] {
             go("\"Toilet Cubicle 1\"");
             Obj("/backGround_Restroom/PipeRoomDoorShut")->SetActive(true);
             ClickArea("/backGround_Restroom/PipeRoomDoorShut");
             Seconds(2.5);
             ASSERT_TRUE(gm().IsView(std::string("Pipe Room")));
         },
         "/Main Camera/UI/ArrowBottom", "Toilet Cubicle 1", 2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartPlay();
        c.setUp();
        if (HasFatalFailure()) return;
        Seconds(0.6);  // the views ahead are made anew at least every half second
        const std::vector<LookaheadView> ahead = w.lookahead();
        const Vec3 camera = w.mainCamera()->localPosition();
        ClickArea(c.click);
        Seconds(c.seconds);
        ASSERT_EQ(gm().nowPosition, c.view);
        EXPECT_FALSE(Same(w.mainCamera()->localPosition(), camera)) << "the move did not move the camera";
        EXPECT_TRUE(std::any_of(ahead.begin(), ahead.end(), [&](const LookaheadView& v) { return v.camera && PlacedAs(v); }))
            << Describe(ahead);
    }
}

// Where a move is not there to be taken, it is not predicted: the floor with one eyebrow on it.
TEST_F(Lookahead, AMoveNotAvailableIsNotAhead) {
    auto camerasAt = [this](float x, float y) {
        return std::count_if(w.lookahead().begin(), w.lookahead().end(), [&](const LookaheadView& v) {
            return v.camera && std::fabs(v.camera->x - x) < 0.01f && std::fabs(v.camera->y - y) < 0.01f;
        });
    };
    StartPlay();
    ASSERT_EQ(PlayLines("go null\nwait until cover clear\n"), "");
    Obj("/backGround_Restroom/FloorBrow2")->SetActive(true);
    Seconds(0.6);
    EXPECT_EQ(camerasAt(11520, 0), 0) << "the floor's screen with one eyebrow down";
    Obj("/backGround_Restroom/FloorBrow1")->SetActive(true);
    Seconds(0.6);
    EXPECT_EQ(camerasAt(11520, 0), 1);
}

}  // namespace

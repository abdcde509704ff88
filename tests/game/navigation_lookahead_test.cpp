// The views one step away that the game hands the renderer (World::lookahead), in the real
// scene: each prediction is the placement the view change then really makes. The way back
// comes first; only zooms that can be clicked now count.
#include "real_scene_fixture.h"

namespace {

using engine::LookaheadView;
using engine::Vec3;
using gametest::RealScene;

class Lookahead : public RealScene {
protected:
    // the panorama in front of cubicle 1, its door open
    void StartPlay() {
        Load();
        InFrontOfCubicle1();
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
    static ::testing::AssertionResult Same(Vec3 a, Vec3 b) {
        if (std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f && std::fabs(a.z - b.z) < 0.01f)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") against (" << b.x << ", "
                                             << b.y << ", " << b.z << ")";
    }
};

TEST_F(Lookahead, EachViewAheadIsWhereTheMoveThenGoes) {
    StartPlay();
    engine::ObjRef bg = Obj("/backGround_Restroom");
    engine::ObjRef closeUp = Obj("/backGround_Restroom/Toilet Cubicle 1");
    // on the panorama: cubicle 1's zoom, with its close-up switched on
    const LookaheadView* in = Moving(bg, {-635, 240, 0});
    ASSERT_TRUE(in) << "cubicle 1's close-up is not among the views ahead";
    ASSERT_EQ(in->moves.size(), 1u);
    const LookaheadView::Move predicted = in->moves[0];
    EXPECT_TRUE(std::find(in->shown.begin(), in->shown.end(), closeUp) != in->shown.end());

    Click("/backGround_Restroom/Cubicle1Zoom");
    Seconds(0.4);
    ASSERT_TRUE(gm().IsView(std::string("Toilet Cubicle 1")));
    EXPECT_TRUE(Same(bg->localPosition(), *predicted.position));
    EXPECT_TRUE(Same(bg->localScale(), *predicted.scale));
    EXPECT_FALSE(Moving(bg, {-635, 240, 0})) << "the zoom just taken is not clickable any more";

    // in the close-up the way back comes first, and it is where the bottom arrow goes
    ASSERT_FALSE(w.lookahead().empty());
    const LookaheadView back = w.lookahead().front();
    ASSERT_EQ(back.moves.size(), 1u);
    EXPECT_TRUE(back.moves[0].object == bg);
    EXPECT_GT(w.lookahead().size(), 1u) << "the close-up's own zooms";
    Click("/Main Camera/UI/ArrowBottom");
    Seconds(0.4);
    EXPECT_FALSE(gm().nowPosition.has_value());
    EXPECT_TRUE(Same(bg->localPosition(), *back.moves[0].position));
    EXPECT_TRUE(Same(bg->localScale(), *back.moves[0].scale));
    if (back.camera) {
        EXPECT_TRUE(Same(w.mainCamera()->localPosition(), *back.camera));
    }
}

}  // namespace

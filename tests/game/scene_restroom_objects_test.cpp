// The names the code gives the bottom arrow's restroomObjects point at the objects the scene lists
// under those indices (as docs/world.md numbers them): a name on the wrong number would restore
// or move the wrong object on the way back.
#include "game/navigation/RestroomObjects.h"
#include "game/navigation/ScreenArrow_Bottom.h"
#include "real_scene_fixture.h"

namespace {

using namespace game::restroom;

class RestroomObjectsScene : public gametest::RealScene {
protected:
    void SetUp() override { Load(); }
};

TEST_F(RestroomObjectsScene, TheNamedIndicesHoldTheirObjects) {
    auto* bottom = Obj("Main Camera/UI/ArrowBottom")->GetComponent<game::ScreenArrow_Bottom>();
    ASSERT_NE(bottom, nullptr);
    ASSERT_EQ(bottom->restroomObjects.size(), std::size_t(kCount)) << "a restroomObject without a name";
    for (int i = 0; i < kCount; ++i) {
        SCOPED_TRACE("restroomObjects " + std::to_string(i));
        engine::ObjRef o = bottom->restroomObjects[i];
        ASSERT_TRUE(o.get());
        EXPECT_NE(o->name(), "Unused") << "a named index no scene object claims";
    }
    // the objects the way back's events test and move
    const struct {
        Index index;
        const char* name;
        const char* parent;
    } table[] = {
        {kMirrorPotZoom, "MirrorPotZoom", "backGround_Restroom"},
        {kRisenPigeon, "Pigeon", "PigeonFlight"},
        {kPipeRoomPigeon, "Pigeon", "Pipe Room"},
        {kFallenMouse, "FallenMouse", "Pipe Room"},
        {kPhotoCornerMarker, "ScrapMarker", "Inside Tree4"},
        {kTreeFruit, "Fig", "Parts"},
        {kMouseNotRunYet, "MouseNotRunYet", "Toilet Cubicle 1"},
        {kCubicle2CloseUp, "Toilet Cubicle 2", "backGround_Restroom"},
        {kCubicle4CloseUp, "Toilet Cubicle 4", "backGround_Restroom"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        engine::ObjRef o = bottom->restroomObjects[row.index];
        EXPECT_EQ(o->name(), row.name);
        ASSERT_TRUE(o->parent().get());
        EXPECT_EQ(o->parent()->name(), row.parent);
    }
}

}  // namespace

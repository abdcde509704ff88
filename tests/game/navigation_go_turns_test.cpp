// `go` out of a view that turns sideways, left facing another wall: "Turn Around" is a ring of
// four walls, and the click that leaves it (the cubicles' wall) is on one of them only. A
// player, or random play before a walkthrough step, may have turned it any number of times.
#include "real_scene_fixture.h"

#include "game/navigation/GoCommand.h"

namespace {

using gametest::RealScene;

class GoTurns : public RealScene {
protected:
    void SetUp() override {
        Load();
        ToPanorama();
    }
    // Runs script lines (with the walkthrough's views files for `go`); the error when they fail.
    std::string Run(const std::string& lines) { return PlayLines(lines, "turns"); }
};

TEST_F(GoTurns, LeavesTheRingFromAnyWallItFaces) {
    // none, one to the right, two to the left (the wall opposite), three to the right
    for (const char* turns : {"", "key tap Right\nwait 1\n", "key tap Left\nwait 1\nkey tap Left\nwait 1\n",
                              "key tap Right\nwait 1\nkey tap Right\nwait 1\nkey tap Right\nwait 1\n"}) {
        SCOPED_TRACE(turns);
        ASSERT_EQ(Run("go \"Turn Around\"\nwait until cover clear\n"), "");
        ASSERT_EQ(Run(turns), "");
        EXPECT_EQ(Run("go null\nexpect view is null\n"), "");
        // and straight on to a view entered from the panorama
        EXPECT_EQ(Run("go \"Turn Around\"\n" + std::string(turns) + "go \"Sink Faucet\"\nexpect view is \"Sink Faucet\"\n"), "");
        ASSERT_EQ(Run("go null\n"), "");
    }
}

}  // namespace

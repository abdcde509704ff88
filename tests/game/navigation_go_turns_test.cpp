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
        gm().nowPosition.reset();
        w.mainCamera()->setLocalPosition({0, 0, w.mainCamera()->localPosition().z});
        Obj("/Main Camera/UI/Inventory")->SetActive(true);
        gm().ScreenArrowScroll();
        Step(1);
    }
    // Runs script lines (with the walkthrough's views files for `go`); the error when they fail.
    std::string Run(const std::string& lines) {
        const std::string root = std::string(PORCELAIN_SOURCE_DIR) + "/tests/walkthrough/";
        engine::Script script;
        std::string error;
        if (!engine::ParseScript("views \"" + root + "views\"\n" + lines, "turns", script, error)) return error;
        engine::RawInput raw;
        engine::ScriptPlayer player(w, script, raw, {});
        for (int frame = 0; frame < 3600 && !player.finished(); ++frame) {
            if (!player.BeforeFrame()) return player.error();
            raw.ApplyTo(w.input());
            w.Step(kDt);
        }
        return player.finished() ? "" : "the script did not end";
    }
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

// The check of every view change against the views ahead of the view left (the game's
// "lookahead:" log lines the walkthrough judges), in the real scene: a zoom is predicted, a
// teleport of the camera is a miss that says where it went, a new name with nothing moved is in
// place, and a pan the player goes on with as the view changes is the player's, not a miss.
// Only a run a script drives checks: a player's game neither pays for it nor logs it.
#include "engine/Log.h"
#include "real_scene_fixture.h"

namespace {

using gametest::RealScene;

class LookaheadCheck : public RealScene {
protected:
    void SetUp() override {
        w.setScripted(true);
        Load();
        InFrontOfCubicle1();
        gm().ScreenArrowScroll();
        Seconds(0.6);
        engine::ClearLog();
    }
    // The check's lines so far.
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        for (const std::string& l : engine::LogLines())
            if (l.rfind("lookahead: ", 0) == 0) out.push_back(l);
        return out;
    }
    void MoveCamera(float x, float y) { w.mainCamera()->setLocalPosition({x, y, w.mainCamera()->localPosition().z}); }
};

TEST_F(LookaheadCheck, EachViewChangeIsPredictedInPlaceOrMissed) {
    Click("/backGround_Restroom/Cubicle1Zoom");
    Seconds(0.4);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].rfind("lookahead: predicted null -> \"Toilet Cubicle 1\" (way ", 0), 0u) << Lines()[0];

    // nothing of the views ahead puts the camera two screens down
    gm().nowPosition = "Somewhere";
    MoveCamera(1510, -4320);
    Seconds(2);
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[1].rfind("lookahead: missed \"Toilet Cubicle 1\" -> \"Somewhere\" by no click since the view "
                               "before: Main Camera at (1510, -4320)",
                               0),
              0u)
        << Lines()[1];

    // a new name, nothing moved: the screen already shown
    gm().nowPosition = "Elsewhere";
    Seconds(2);
    ASSERT_EQ(Lines().size(), 3u);
    EXPECT_EQ(Lines()[2], "lookahead: in place \"Somewhere\" -> \"Elsewhere\"");
}

TEST_F(LookaheadCheck, APlayersGameDoesNotCheck) {
    w.setScripted(false);
    Click("/backGround_Restroom/Cubicle1Zoom");
    Seconds(0.4);
    gm().nowPosition = "Somewhere";
    MoveCamera(1510, -4320);
    Seconds(2);
    EXPECT_EQ(gm().nowPosition, std::optional<std::string>("Somewhere"));
    EXPECT_TRUE(Lines().empty()) << Lines()[0];
}

TEST_F(LookaheadCheck, APanGoingOnAsThePanoramaComesBackIsNotAMiss) {
    gm().nowPosition = "Somewhere";
    Seconds(2);
    engine::ClearLog();
    // back on the panorama with the right arrow key held: the panorama pans on at once
    Hold(engine::Key::Right, true);
    gm().nowPosition.reset();
    Step(1);
    const float x = w.mainCamera()->localPosition().x;
    Seconds(0.5);
    Hold(engine::Key::Right, false);
    EXPECT_GT(w.mainCamera()->localPosition().x, x + 100) << "the panorama did not pan";
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0], "lookahead: in place \"Somewhere\" -> null");
    // without the key, the same camera move is the view change's
    gm().nowPosition = "Somewhere";
    Seconds(2);
    engine::ClearLog();
    gm().nowPosition.reset();
    MoveCamera(400, 0);
    Seconds(2);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].rfind("lookahead: missed \"Somewhere\" -> null", 0), 0u) << Lines()[0];
}

}  // namespace

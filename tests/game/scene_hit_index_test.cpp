// The whole game played in the canonical order (the walkthrough's steps as one session), with
// the pointer's hit test through the index of click areas checked against the walk over every
// object: at the pointer every frame, and at a grid of points over the camera's picture twice a
// second (menus, close-ups, covers, the inventory pages, objects taken, moved and switched).
#include "real_scene_fixture.h"

#include "Walkthrough.h"

namespace gametest {
namespace {

class HitIndexInPlay : public RealScene {};

TEST_F(HitIndexInPlay, AnswersAsTheWalkThroughTheWholeGame) {
    const std::string steps = std::string(PORCELAIN_SOURCE_DIR) + "/tests/walkthrough";
    walkthrough::StepSet set;
    std::string error;
    ASSERT_TRUE(walkthrough::ReadSteps(steps, set, error)) << error;
    walkthrough::SessionOptions so;
    so.viewsDir = steps + "/views";
    so.saveStep = set.Find("mirror-save");
    const std::vector<int> order = walkthrough::CanonicalOrder(set);
    const std::vector<walkthrough::Session> sessions =
        walkthrough::BuildSessions(set, order, std::vector<bool>(order.size() - 1, false), so);
    ASSERT_EQ(sessions.size(), 1u);
    engine::Script script;
    ASSERT_TRUE(engine::ParseScript(sessions[0].script, "canonical.script", script, error)) << error;

    Load();
    engine::RawInput raw;
    engine::ScriptPlayer player(w, script, raw, {[](const std::string&) { return true; }, [](const std::string&) { return true; }});
    int frames = 0, sweeps = 0, hits = 0, asked = 0;
    auto check = [&](engine::Vec2 p) {
        const engine::ObjRef fast = w.HitTest(p), walk = w.HitTestEveryArea(p);
        ++asked;
        hits += !walk.isNone();
        if (fast == walk) return true;
        ADD_FAILURE() << "frame " << frames << ", at (" << p.x << ", " << p.y << "): the index found "
                      << (w.Get(fast) ? w.Get(fast)->path() : "nothing") << ", the walk "
                      << (w.Get(walk) ? w.Get(walk)->path() : "nothing");
        return false;
    };
    for (; frames < 60 * 60 * 20 && !player.finished(); ++frames) {
        ASSERT_TRUE(player.BeforeFrame()) << player.error();
        raw.ApplyTo(w.input());
        w.Step(kDt);
        if (!check(w.ScreenToWorld(w.input().pointer()).xy())) return;
        if (frames % 30 != 0) continue;
        ++sweeps;
        for (int x = 0; x < 32; ++x)
            for (int y = 0; y < 18; ++y)
                if (!check(w.ScreenToWorld({(x + 0.5f) * 60.0f, (y + 0.5f) * 60.0f}).xy())) return;
    }
    EXPECT_TRUE(player.finished()) << "the walkthrough did not end in " << frames << " frames";
    EXPECT_GT(sweeps, 500);
    EXPECT_GT(hits, asked / 4) << "most points fall on something clickable";
}

}  // namespace
}  // namespace gametest

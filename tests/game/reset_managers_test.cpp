// A reset loads the scene "Game" again, with a new game manager and data manager; the older ones
// stay but do nothing more: what they scheduled or started never runs.
#include "engine/Log.h"
#include "real_scene_fixture.h"

namespace gametest {
namespace {

class ResetManagers : public RealScene {};

TEST_F(ResetManagers, TheOlderManagersFallSilent) {
    Load();
    game::GameManager* old = &gm();
    game::DataManager* oldData = &dm();
    old->TextPrint("before the reset", 2);
    ASSERT_TRUE(old->IsScheduled("TextDel"));

    ASSERT_TRUE(w.LoadSceneNow("Game"));
    Step(1);
    ASSERT_NE(&gm(), old);
    ASSERT_NE(&dm(), oldData);
    EXPECT_FALSE(old->IsScheduled("TextDel"));
    EXPECT_FALSE(old->enabled);
    EXPECT_FALSE(oldData->enabled);

    engine::ClearLog();
    gm().TextPrint("after the reset", 10);
    Seconds(3);
    EXPECT_EQ(gm().text->text->text, "after the reset");
    for (auto& l : engine::LogLines()) EXPECT_EQ(l.find("destroyed object"), std::string::npos) << l;
}

}  // namespace
}  // namespace gametest

// The engine's demo scene (its components are the game's DemoButton): it passes the check and
// builds with its parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneLoader.h"
#include "engine/World.h"

using namespace engine;

TEST(SceneDemo, PassesTheCheck) {
    std::vector<SceneError> errors;
    bool ok = CheckScene("Demo", errors);
    std::string all;
    for (auto& e : errors) all += e.ToString() + "\n";
    EXPECT_TRUE(ok) << all;
    EXPECT_TRUE(errors.empty()) << all;
}

TEST(SceneDemo, BuildsWithItsParts) {
    World w;
    std::vector<SceneError> errors;
    ASSERT_TRUE(LoadScene(w, "Demo", errors));
    ObjRef cam = w.Find("Main Camera");
    ASSERT_FALSE(cam.isNone());
    EXPECT_EQ(w.mainCamera(), cam);
    EXPECT_FLOAT_EQ(cam->localPosition().z, -10);
    int texts = 0, sprites = 0;
    for (ObjRef r : w.AllObjects()) {
        if (r->text) ++texts;
        if (r->sprite) ++sprites;
    }
    EXPECT_GE(texts, 4);
    EXPECT_GE(sprites, 3);
}

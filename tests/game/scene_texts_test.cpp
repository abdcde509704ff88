// The game's language files fill the game manager's text tables through the scene loader.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"
#include "game/core/GameManager.h"

using namespace engine;
namespace fs = std::filesystem;

// The game's own language files, read through the game manager's declared tables.
TEST(SceneTexts, TheGamesLanguageFilesFillTheGameManagersTables) {
    char tmpl[] = "/tmp/porcelain-scene-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    std::string dir = tmpl;
    fs::create_directories(dir + "/scenes/T");
    std::ofstream(dir + "/scenes/T/scene.json") << R"({"files": ["a.json"]})";
    std::ofstream(dir + "/scenes/T/a.json") << R"([{"name": "GM", "components": [{"type": "GameManager",
        "textArr": {"$texts": "texts"}, "clearTexts": {"$texts": "clearText"}}]}])";
    std::vector<std::string> saved = AssetDirs();
    SetAssetDirs({dir, std::string(PORCELAIN_SOURCE_DIR) + "/assets"});
    World w;
    std::vector<SceneError> errors;
    bool ok = LoadScene(w, "T", errors);
    SetAssetDirs(saved);
    fs::remove_all(dir);
    std::string all;
    for (auto& e : errors) all += e.ToString() + "\n";
    ASSERT_TRUE(ok) << all;
    auto* gm = w.Get(w.Find("GM"))->GetComponent<game::GameManager>();
    ASSERT_NE(gm, nullptr);
    ASSERT_EQ(gm->textArr.size(), 15u);
    ASSERT_EQ(gm->clearTexts.size(), 15u);
    for (size_t l = 0; l < 15; ++l) {
        EXPECT_EQ(gm->textArr[l].text.size(), gm->textArr[0].text.size()) << "language " << l;
        EXPECT_FALSE(gm->clearTexts[l].empty()) << "language " << l;
    }
    EXPECT_NE(gm->textArr[1].text, gm->textArr[0].text);  // each language its own table, in order
}

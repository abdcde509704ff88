// The real scene "Game" from assets/scenes/Game, loaded into a headless world: for the tests of
// an area's scene data that cannot be reached by play yet, or whose state is easier to set up
// through the game's own API than by clicking there. Saves go to a fresh temporary data folder;
// frames are 1/60 s; clicks go through the main camera as the player's would.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include <fstream>
#include <sstream>

#include "engine/Files.h"
#include "engine/Script.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"
#include "game/core/GameManager.h"
#include "game/persistence/DataManager.h"

namespace gametest {

class RealScene : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60;
    engine::World w;
    std::filesystem::path data;
    std::vector<std::string> savedAssetDirs;

    RealScene() {
        data = std::filesystem::temp_directory_path() / ("porcelain-real-scene-" + std::to_string(::getpid()) + "-" +
                                                         std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(data);
        engine::SetDataDir(data.string());
        // the scene's files and pictures, and the sounds the build makes
        savedAssetDirs = engine::AssetDirs();
        engine::SetAssetDirs({std::string(PORCELAIN_SOURCE_DIR) + "/assets", std::string(PORCELAIN_BINARY_DIR) + "/assets"});
        w.makeCurrent();
        w.setScreenSize(1920, 1080);
        engine::InstallSceneLoader(w);
    }
    ~RealScene() override {
        engine::SetAssetDirs(savedAssetDirs);
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }

    // Loads the scene and runs its first frame (every active component has started).
    void Load() {
        ASSERT_TRUE(w.LoadSceneNow("Game"));
        Step(1);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) w.Step(kDt);
    }
    void Seconds(double s) { Step(static_cast<int>(std::ceil(s / kDt))); }

    engine::ObjRef Obj(const std::string& path) {
        engine::ObjRef o = w.Find(path);
        EXPECT_FALSE(o.isNone()) << "no object " << path;
        return o;
    }
    bool Active(const std::string& path) {
        engine::ObjRef o = w.Find(path);
        return !o.isNone() && o->activeInHierarchy();
    }
    game::GameManager& gm() { return *game::GameManager::instance; }
    game::DataManager& dm() { return *game::DataManager::instance; }

    // A press and release on the object's world position, one frame each.
    void Click(const std::string& path) {
        engine::ObjRef o = Obj(path);
        engine::Vec2 at = w.WorldToScreen(o->position());
        w.input().SetPointer(at, true);
        Step(1);
        w.input().SetPointer(at, false);
        Step(1);
    }
    void Hold(engine::Key k, bool held) { w.input().SetKey(k, held); }

    // Play on the panorama's left end with the inventory shown, as the intro leaves it.
    void ToPanorama() {
        gm().nowPosition.reset();
        w.mainCamera()->setLocalPosition({0, 0, w.mainCamera()->localPosition().z});
        Obj("/Main Camera/UI/Inventory")->SetActive(true);
        gm().ScreenArrowScroll();
        Step(1);
    }
    // Play on the panorama in front of cubicle 1, its door open (the restroom's part of the
    // chain), with the inventory shown.
    void InFrontOfCubicle1() {
        Obj("/backGround_Restroom/Cubicle1Door/Closed")->SetActive(false);
        Obj("/backGround_Restroom/Cubicle1Door/Open")->SetActive(true);
        gm().nowPosition.reset();
        w.mainCamera()->setLocalPosition({1510, 0, w.mainCamera()->localPosition().z});
        Obj("/Main Camera/UI/Inventory")->SetActive(true);
        Step(1);
    }
    // Saves the game, loads the scene afresh and continues the saved game on the panorama, as the
    // title's Continue would.
    void SaveAndContinue() {
        ASSERT_TRUE(dm().SaveData(1));
        ASSERT_TRUE(w.LoadSceneNow("Game"));
        Step(1);
        ASSERT_TRUE(dm().LoadData(1));
        ToPanorama();
        Seconds(0.5);
    }
    // An item into the inventory through the game's own API, as a find would give it.
    void Give(const std::string& item) {
        gm().GetItem(std::vector<std::string>(15, item), Obj("/Main Camera/UI/Inventory/InventoryMove/" + item), false, false);
        Step(1);
    }
    bool Has(const std::string& item) {
        for (auto& it : gm().inventory.haveItem)
            if (it && *it == item) return true;
        return false;
    }

    // Plays a walkthrough step (tests/walkthrough/<rel>) from the state the world is in now, with
    // the view entries of tests/walkthrough/views; "" when it ran to its end, else the failure.
    std::string PlayStep(const std::string& rel, double maxSeconds = 120) {
        std::ifstream in(std::string(PORCELAIN_SOURCE_DIR) + "/tests/walkthrough/" + rel);
        std::stringstream text;
        text << in.rdbuf();
        return PlayLines(text.str(), rel, maxSeconds);
    }
    // Plays script lines the same way (`go` finds its way with the same view entries).
    std::string PlayLines(const std::string& lines, const std::string& name = "lines", double maxSeconds = 60) {
        const std::string root = std::string(PORCELAIN_SOURCE_DIR) + "/tests/walkthrough/";
        engine::Script script;
        std::string error;
        if (!engine::ParseScript("views \"" + root + "views\"\n" + lines, name, script, error)) return error;
        engine::RawInput raw;
        // a step's screenshot lines are the gallery's extra pictures: passed over here
        engine::ScriptPlayer::Hooks hooks;
        hooks.screenshot = [](const std::string&) { return true; };
        engine::ScriptPlayer player(w, script, raw, hooks);
        for (int frame = 0; frame < int(maxSeconds / kDt); ++frame) {
            if (!player.BeforeFrame()) return player.error();
            if (player.finished()) return "";
            raw.ApplyTo(w.input());
            w.Step(kDt);
        }
        return name + ": still running after " + std::to_string(maxSeconds) + " s";
    }
};

}  // namespace gametest

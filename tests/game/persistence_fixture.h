// The persistence and flow tests' world: the game fixture with a fresh data directory, the
// platform's requests recorded, and a data manager with the options screen's check marks and three
// volume sliders, three lists of saved objects (4, 3 and 2 objects) and the fixture's twelve
// item pictures. Build() creates the data manager, so a test can put save files in place first.
#pragma once
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "engine/Files.h"
#include "engine/HeadlessPlatform.h"
#include "engine/Log.h"
#include "game/persistence/DataManager.h"

namespace gametest {

struct Resolution {
    int w, h;
    bool fullScreen;
    bool operator==(const Resolution&) const = default;
};

class PersistenceFixture : public GameFixture {
protected:
    std::string dataDir;
    game::DataManager* dm = nullptr;
    engine::ObjRef dmObject, steamManager, languageCheck, resolutionCheck;
    engine::ObjRef masterSlider, bgmSlider, sfxSlider;
    std::vector<engine::ObjRef> list0, list1, list2;

    // what the platform was asked to do
    std::vector<Resolution> resolutions;
    int quits = 0;
    std::vector<std::string> opened;
    std::vector<std::string> scenesLoaded;

    struct RecordingPlatform : engine::HeadlessPlatform {
        PersistenceFixture& f;
        explicit RecordingPlatform(PersistenceFixture& fixture) : f(fixture) {}
        void SetResolution(int width, int height, bool fs) override { f.resolutions.push_back({width, height, fs}); }
        void Quit() override { ++f.quits; }
        bool OpenUrl(const std::string& url) override {
            f.opened.push_back(url);
            return true;
        }
    } platform{*this};

    PersistenceFixture() {
        oldDataDir_ = engine::DataDir();
        dataDir = NewTempDir("porcelain-save-test");
        engine::SetDataDir(dataDir);

        w.setPlatform(&platform);
        // a reload builds nothing: the test sees the request and the old objects going
        w.setSceneLoader([this](engine::World&, const std::string& name) {
            scenesLoaded.push_back(name);
            return true;
        });
    }

    ~PersistenceFixture() override {
        w.setPlatform(nullptr);  // the world outlives this fixture's members
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
        engine::SetDataDir(oldDataDir_);
    }

    engine::ObjRef MakeSlider(const std::string& name, const char* operation, float value) {
        engine::ObjRef s = w.CreateObject(name, ui);
        engine::Slider sl;
        sl.min = -20;
        sl.max = 0;
        sl.value = value;
        sl.target = engine::CompRefBase{audio->id()};
        sl.onChanged = operation;
        s->slider = sl;
        return s;
    }

    // Creates the data manager and its objects as a scene load, and lets it start.
    void Build(bool desktop = true) {
        BeginBuild();
        steamManager = w.CreateObject("SteamManager");
        steamManager->SetActive(desktop);
        languageCheck = w.CreateObject("LanguageCheck", ui);
        resolutionCheck = w.CreateObject("ResolutionCheck", ui);
        resolutionCheck->setLocalPosition({-153.5f, 0, 0});
        masterSlider = MakeSlider("MasterSlider", "MasterSoundVolume", -5);
        bgmSlider = MakeSlider("BgmSlider", "BGMSoundVolume", -6);
        sfxSlider = MakeSlider("SfxSlider", "SFXSoundVolume", -7);
        for (int i = 0; i < 4; ++i) list0.push_back(w.CreateObject("A" + std::to_string(i)));
        for (int i = 0; i < 3; ++i) list1.push_back(w.CreateObject("B" + std::to_string(i)));
        for (int i = 0; i < 2; ++i) list2.push_back(w.CreateObject("C" + std::to_string(i)));
        dmObject = w.CreateObject("DataManager");
        dm = w.Get(dmObject)->AddComponent<game::DataManager>();
        dm->languageCheck = languageCheck;
        dm->steamManager = steamManager;
        dm->resolutionCheck = resolutionCheck;
        dm->materSlider = masterSlider;
        dm->bgmSlider = bgmSlider;
        dm->sfxSlider = sfxSlider;
        dm->onOffObjects0 = list0;
        dm->onOffObjects1 = list1;
        dm->onOffObjects2 = list2;
        dm->itemImage = itemPictures;
        dm->inventoryArrow = pageArrows[0];
        BuildMore();
        EndBuild();
        StepFrames(1);
    }
    // Objects a derived fixture adds inside the same scene load.
    virtual void BuildMore() {}

    // ---- files
    std::string File(const std::string& name) const { return dataDir + "/" + name; }
    void WriteFile(const std::string& name, const std::string& text) {
        std::ofstream(File(name), std::ios::binary) << text;
    }
    std::string ReadFile(const std::string& name) const {
        std::ifstream f(File(name), std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(File(name)); }
    nlohmann::ordered_json ReadJson(const std::string& name) const {
        return nlohmann::ordered_json::parse(ReadFile(name), nullptr, false);
    }
    // The file names in the data directory, sorted.
    std::vector<std::string> Files() const {
        std::vector<std::string> v;
        for (auto& e : std::filesystem::directory_iterator(dataDir)) v.push_back(e.path().filename().string());
        std::sort(v.begin(), v.end());
        return v;
    }
    static std::string OptionsText(int language, float resolutionX, float master, float bgm, float sfx) {
        nlohmann::ordered_json j;
        j["languageNumber"] = language;
        j["resolutionPosX"] = resolutionX;
        j["masterVolume"] = master;
        j["bgmVolume"] = bgm;
        j["effectVolume"] = sfx;
        return j.dump();
    }
    static int LogCount(const std::string& part) {
        int n = 0;
        for (auto& l : engine::LogLines())
            if (l.find(part) != std::string::npos) ++n;
        return n;
    }

private:
    std::string oldDataDir_;
};

}  // namespace gametest

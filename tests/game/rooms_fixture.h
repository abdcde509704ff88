// The game fixture with what the room-event tests need besides: sound effects numbered up to
// 79 whose clips have a length (ClipLength), sounds counted by number, selecting an item,
// objects with and without a component, and the arrow modes read back.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "GameFixture.h"
#include "engine/Files.h"

namespace gametest {

class RoomsFixture : public GameFixture {
protected:
    static constexpr int kSfxNumbers = 80;

    RoomsFixture() {
        // the fixture's own clips come first, so the lengths the tests expect win over the
        // game's generated sounds of the same numbers
        std::vector<std::string> dirs = engine::AssetDirs();
        dirs.insert(dirs.begin(), ExtraClipDir());
        engine::SetAssetDirs(dirs);
        for (int n = int(audio->sfxClip.size()); n < kSfxNumbers; ++n) audio->sfxClip.push_back({SfxName(n)});
    }

    // Seconds of sound effect n: the game fixture's clips below 32; past them 0.25 to 1.0 by
    // n % 4, except the tree's sound (73), which lasts 2 seconds so that waiting for it shows.
    static double ClipLength(int n) {
        if (n < 32) return SfxLength(n);
        if (n == 73) return 2.0;
        return 0.25 * (1 + n % 4);
    }
    static std::string SfxName(int n) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "sfx/%02d", n);
        return buf;
    }
    int Played(int n) const {
        const auto& s = w.soundsPlayed();
        return int(std::count(s.begin(), s.end(), SfxName(n)));
    }
    int PlayedAny() const { return int(w.soundsPlayed().size()); }

    // Gives the item and selects it by clicking its slot.
    void Select(const std::string& item) {
        const int slot = gm->inventory.FirstFreeSlot();
        Give(item, picturesGiven_++);
        Click(slots.at(slot));
    }
    bool Has(const std::string& item) const {
        const auto& h = gm->inventory.haveItem;
        return std::find(h.begin(), h.end(), std::optional<std::string>(item)) != h.end();
    }

    // A clickable sprite with a component of class T; its Start runs in the next frame.
    template <class T>
    T* Make(const std::string& name, engine::Vec3 pos, bool clickable = true, engine::ObjRef parent = {}) {
        engine::ObjRef o = MakeSprite(name, parent, pos, clickable);
        return o->template AddComponent<T>();
    }
    engine::ObjRef Obj(const std::string& name, engine::Vec3 pos = {}, bool active = true, engine::ObjRef parent = {},
                       bool clickable = false) {
        engine::ObjRef o = MakeSprite(name, parent, pos, clickable);
        o->SetActive(active);
        return o;
    }
    std::vector<engine::ObjRef> Objs(const std::string& name, int n, bool firstActive = true) {
        std::vector<engine::ObjRef> v;
        for (int i = 0; i < n; ++i) v.push_back(Obj(name + std::to_string(i), {0, 0, 50}, firstActive && i == 0));
        return v;
    }

    // Which of the six arrows are shown, as a string of 0 and 1: top, bottom, side, side, scroll L, R.
    std::string ArrowsShown() const {
        std::string s;
        for (auto a : arrows) s += Shown(a) ? '1' : '0';
        return s;
    }
    static constexpr const char* kBottom = "010000";
    static constexpr const char* kNone = "000000";

    engine::Vec3 CameraPos() const { return camera->localPosition(); }
    float FadeAlpha() const { return fade->tint().a; }

private:
    static void WriteWav(const std::string& path, double seconds) {
        uint32_t data = static_cast<uint32_t>(std::lround(seconds * 8000));
        std::ofstream f(path, std::ios::binary);
        auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
        f.write("RIFF", 4);
        u32(36 + data);
        f.write("WAVEfmt ", 8);
        u32(16);
        u16(1);
        u16(1);
        u32(8000);
        u32(8000);
        u16(1);
        u16(8);
        f.write("data", 4);
        u32(data);
        std::string silence(data, char(0x80));
        f.write(silence.data(), static_cast<std::streamsize>(silence.size()));
    }
    // Silent clips of sound effects 32 to 79, written once per test run.
    static const std::string& ExtraClipDir() {
        static const std::string dir = [] {
            namespace fs = std::filesystem;
            const fs::path root = fs::temp_directory_path() / ("porcelain-rooms-test-" + std::to_string(::getpid()));
            fs::create_directories(root / "audio" / "sfx");
            for (int n = 32; n < kSfxNumbers; ++n) WriteWav((root / "audio" / (SfxName(n) + ".wav")).string(), ClipLength(n));
            return root.string();
        }();
        return dir;
    }

    int picturesGiven_ = 0;
};

}  // namespace gametest

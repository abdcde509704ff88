// The game fixture with what the puzzle tests need besides: sound numbers up to 79 (those
// past the fixture's 32 clips are named "sfx/NN" and silent, so that they are counted as
// played), a count of the sounds played by number, and a component added to a new object.
#pragma once
#include <algorithm>
#include <cstdio>
#include <string>

#include "GameFixture.h"

namespace gametest {

class PuzzlesAFixture : public GameFixture {
protected:
    PuzzlesAFixture() {
        for (int n = int(audio->sfxClip.size()); n < 80; ++n) audio->sfxClip.push_back({SfxName(n)});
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

    // A sprite with a click area (or none) and a component of class T on it.
    template <class T>
    T* Make(const std::string& name, engine::Vec3 pos, bool clickable = true, engine::ObjRef parent = {}) {
        engine::ObjRef o = MakeSprite(name, parent, pos, clickable);
        return o->AddComponent<T>();
    }
    engine::ObjRef Obj(const std::string& name, engine::Vec3 pos = {}, bool active = true, engine::ObjRef parent = {}) {
        engine::ObjRef o = MakeSprite(name, parent, pos, false);
        o->SetActive(active);
        return o;
    }
    bool AllArrowsHidden() const {
        return std::none_of(arrows.begin(), arrows.end(), [](engine::ObjRef a) { return Shown(a); });
    }
    // Only the bottom arrow shown.
    bool BottomArrowOnly() const {
        for (size_t i = 0; i < arrows.size(); ++i)
            if (Shown(arrows[i]) != (i == 1)) return false;
        return true;
    }
};

}  // namespace gametest

// The game fixture with what the room-event tests need besides: sound effects numbered up to
// 79 whose clips have a length (ClipLength), selecting an item, rows of objects, the arrow
// modes read back and positions checked.
#pragma once
#include <algorithm>
#include <string>

#include "GameFixture.h"

namespace gametest {

class RoomsFixture : public GameFixture {
protected:
    static constexpr int kSfxNumbers = 80;

    RoomsFixture() {
        // the fixture's own clips come first, so the lengths the tests expect win over the
        // game's generated sounds of the same numbers
        AddClips(32, kSfxNumbers - 1, ClipLength);
    }

    // Seconds of sound effect n: the game fixture's clips below 32; past them 0.25 to 1.0 by
    // n % 4, except the tree's sound (73), which lasts 2 seconds so that waiting for it shows.
    static double ClipLength(int n) {
        if (n < 32) return SfxLength(n);
        if (n == 73) return 2.0;
        return 0.25 * (1 + n % 4);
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
    // The object's local position is (x, y), to a thousandth.
    static void ExpectAt(engine::ObjRef o, float x, float y) {
        EXPECT_NEAR(o->localPosition().x, x, 1e-3) << o->name();
        EXPECT_NEAR(o->localPosition().y, y, 1e-3) << o->name();
    }
    float FadeAlpha() const { return fade->tint().a; }

private:
    int picturesGiven_ = 0;
};

}  // namespace gametest

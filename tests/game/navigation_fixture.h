// The navigation tests' world: the game fixture with the arrow components on its six screen
// arrows, 54 restroom objects for the bottom arrow, and the sound effects the view graph's
// events play (36 lasts 2 s, so the tree-removal timeline has room).
#pragma once
#include "GameFixture.h"
#include "game/navigation/ScreenArrowScroll_Left.h"
#include "game/navigation/ScreenArrowScroll_Right.h"
#include "game/navigation/ScreenArrow_Bottom.h"
#include "game/navigation/ScreenArrow_Left.h"
#include "game/navigation/ScreenArrow_Right.h"
#include "game/navigation/ScreenArrow_Top.h"

namespace gametest {

// Lengths of the navigation sounds this fixture adds.
inline double NavSfxLength(int n) { return n == 36 ? 2.0 : 0.5; }

class NavFixture : public GameFixture {
protected:
    static constexpr float kSmoothMove = 200;
    static constexpr int kRestroom = 57;

    game::ScreenArrow_Top* top = nullptr;
    game::ScreenArrow_Bottom* bottom = nullptr;
    game::ScreenArrow_Left* left = nullptr;
    game::ScreenArrow_Right* right = nullptr;
    game::ScreenArrowScroll_Left* scrollLeft = nullptr;
    game::ScreenArrowScroll_Right* scrollRight = nullptr;
    std::vector<engine::ObjRef> restroom;

    NavFixture() {
        AddClips({36, 38, 42, 64}, NavSfxLength, "nav");  // "sfx/nav36" ...; sfxClip grows to 65

        top = w.Get(arrows[0])->AddComponent<game::ScreenArrow_Top>();
        bottom = w.Get(arrows[1])->AddComponent<game::ScreenArrow_Bottom>();
        left = w.Get(arrows[2])->AddComponent<game::ScreenArrow_Left>();
        right = w.Get(arrows[3])->AddComponent<game::ScreenArrow_Right>();
        scrollLeft = w.Get(arrows[4])->AddComponent<game::ScreenArrowScroll_Left>();
        scrollRight = w.Get(arrows[5])->AddComponent<game::ScreenArrowScroll_Right>();

        // far off every screen, so they never catch a click meant for an arrow
        for (int i = 0; i < kRestroom; ++i)
            restroom.push_back(MakeSprite("Restroom" + std::to_string(i), {}, {100000.0f + 300 * i, 50000, 7}, true));
        bottom->restroomObjects = restroom;
        bottom->longFadePlace = {"Pipe Room"};
        top->longFadePlace = {"Pipe Room"};

        left->smoothMove = kSmoothMove;
        left->RightArrow = arrows[3];
        right->smoothMove = kSmoothMove;
        right->leftArrow = arrows[2];

        for (game::ScreenArrowScroll* s : {(game::ScreenArrowScroll*)scrollLeft, (game::ScreenArrowScroll*)scrollRight}) {
            s->scrollShadow = scrollShadow;
            s->minX = 0;
            s->maxX = 3738;
        }
        scrollLeft->moveSpeed = -1024;  // 16 units a frame
        scrollLeft->anotherArrow = arrows[5];
        scrollRight->moveSpeed = 1024;
        scrollRight->anotherArrow = arrows[4];
        scrollShadow->setLocalPosition({0, 0, 0});
        w.Step(kDt);  // the arrow components start
    }

    // ---- input, one frame each
    void HoldKey(engine::Key k, bool held) {
        w.input().SetKey(k, held);
        w.Step(kDt);
    }
    void Tap(engine::Key k) {
        HoldKey(k, true);
        HoldKey(k, false);
    }
    void PressOn(engine::ObjRef o) {
        w.input().SetPointer(w.WorldToScreen(o->position()), true);
        w.Step(kDt);
    }
    // Moves the held pointer to a screen corner, away from every arrow.
    void DragAway() {
        w.input().SetPointer({1, 1}, true);
        w.Step(kDt);
    }
    void Release() {
        w.input().SetButton(false);
        w.Step(kDt);
    }

    float CamX() const { return camera->localPosition().x; }
    void SetCamera(engine::Vec3 p) { camera->setLocalPosition(p); }
    // Which of the six arrows are shown.
    std::vector<bool> ShownArrows() const {
        std::vector<bool> v;
        for (auto& a : arrows) v.push_back(Shown(a));
        return v;
    }
    bool Played(const std::string& clip) const {
        for (auto& s : w.soundsPlayed())
            if (s == clip) return true;
        return false;
    }
};

}  // namespace gametest

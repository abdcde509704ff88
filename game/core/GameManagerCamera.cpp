// Camera moves by whole screens, the snap onto the panorama grid, the screen fades and the
// arrow modes.
#include "engine/Log.h"
#include "engine/World.h"
#include "game/core/GameManager.h"

namespace game {

using engine::ObjRef;
using engine::Seq;
using engine::Vec3;

namespace {
// Distance in position units, inclusive, by which the camera may be off a screen and still be
// snapped onto it.
constexpr float kSnapTolerance = 100;
constexpr int kPanoramaScreens = 4;
}  // namespace

// Instant move; x and y count screens, so x = 1 moves by one kScreenWidth and y = -1 down by one
// kScreenHeight.
void GameManager::CameraMove(float x, float y) {
    // Snapping first keeps an offset from carrying over: a camera 60 past a screen would otherwise
    // land 60 past the next one.
    CameraSort();
    ObjRef cam = world().mainCamera();
    cam->setPosition(cam->position() + Vec3{x * engine::kScreenWidth, y * engine::kScreenHeight, 0});
}

void GameManager::CameraMove(float x, float y, float time) { StartSequence(CameraMoveFade(x, y, time)); }

// The fades run as sequences of their own, so the wait of the same length is what holds the jump
// back until the cover has had its full time to close.
Seq GameManager::CameraMoveFade(float x, float y, float time) {
    StartSequence(FadeIn(time));
    co_await engine::Wait(time);
    CameraMove(x, y);
    StartSequence(FadeOut(time));
}

void GameManager::CameraSort() {
    // switching the side arrows off and on stops a drag or smooth return running on them
    for (int i : {2, 3}) {
        ObjRef a = Arrow(i);
        a->SetActive(false);
        a->SetActive(true);
    }
    ObjRef cam = world().mainCamera();
    Vec3 p = cam->localPosition();
    cam->setLocalPosition({SortedCameraX(p.x), p.y, p.z});
}

// Screens lie at 0, 1, 2 and 3 times kScreenWidth. An x 60 past screen 1 gives exactly screen 1,
// while one 150 past it matches no screen and comes back unchanged.
float GameManager::SortedCameraX(float x) {
    for (int i = 0; i < kPanoramaScreens; ++i) {
        const float screen = float(i) * engine::kScreenWidth;
        if (screen - kSnapTolerance <= x && x <= screen + kSnapTolerance) return screen;
    }
    return x;
}

void GameManager::ResetBackGround(ObjRef backGround) {
    backGround->setLocalPosition({0, 0, 0});
    backGround->setLocalScale({1, 1, 1});
}

// An index outside screenArrow is logged once and gives an empty reference instead of reading past
// the end.
ObjRef GameManager::Arrow(int i) const {
    if (i < 0 || i >= int(screenArrow.size())) {
        engine::LogOnce("screen arrow " + std::to_string(i) + " is not in screenArrow");
        return {};
    }
    return screenArrow[i];
}

// The array is indexed like screenArrow and must have six entries; every arrow is set on each
// call, so the previous mode does not matter.
void GameManager::ShowArrows(const bool shown[6]) {
    // hidden ones first (tint, then click area), then the shown ones
    for (int i = 0; i < 6; ++i)
        if (!shown[i]) Arrow(i)->setTint({1, 1, 1, 0});
    for (int i = 0; i < 6; ++i)
        if (!shown[i]) Arrow(i)->setAreaEnabled(false);
    for (int i = 0; i < 6; ++i)
        if (shown[i]) {
            ObjRef a = Arrow(i);
            a->setTint({1, 1, 1, 1});
            a->setAreaEnabled(true);
        }
}

void GameManager::ScreenArrowTop() {
    const bool s[6] = {true, false, false, false, false, false};
    ShowArrows(s);
}
void GameManager::ScreenArrowBottom() {
    const bool s[6] = {false, true, false, false, false, false};
    ShowArrows(s);
}
void GameManager::ScreenArrowMiddle() {
    const bool s[6] = {false, false, true, true, false, false};
    ShowArrows(s);
}
void GameManager::ScreenArrowScroll() {
    const bool s[6] = {false, false, false, false, true, true};
    ShowArrows(s);
}
void GameManager::ScreenArrowNone() {
    const bool s[6] = {false, false, false, false, false, false};
    ShowArrows(s);
}

// The mode numbers are not screenArrow indexes: mode 3 shows arrow 0. Mode 5 without allowScroll,
// like an unknown number, leaves the arrows as they are.
void GameManager::ScreenArrowByNumber(int mode, bool allowScroll) {
    switch (mode) {
        case 1: ScreenArrowBottom(); break;
        case 2: ScreenArrowMiddle(); break;
        case 3: ScreenArrowTop(); break;
        case 4: ScreenArrowNone(); break;
        case 5:
            if (allowScroll) ScreenArrowScroll();
            break;
        default: break;
    }
}

// Leaves the cover active and clickable at the end, so a FadeOut or something else has to take it
// away.
Seq GameManager::FadeIn(float time) {
    fade->setTint({1, 1, 1, 0});
    float elapsed = 0;
    fade->SetActive(true);
    fade->setAreaEnabled(true);  // clicks land on the cover, not on the view below
    while (elapsed < time) {
        elapsed += world().deltaTime();
        fade->setTint({1, 1, 1, elapsed / time});
        co_await engine::NextFrame();
    }
}

// Does not switch the cover on itself: it relies on an earlier FadeIn having left it active.
Seq GameManager::FadeOut(float time) {
    fade->setTint({1, 1, 1, 1});
    float elapsed = 0;
    fade->setAreaEnabled(true);
    // The switch-off is timed separately from the tint loop; until it runs, the cover stays active
    // and keeps taking clicks.
    Schedule("FadeOutActiveOffFade", time, [this] { FadeOutActiveOffFade(); });
    while (elapsed < time) {
        elapsed += world().deltaTime();
        fade->setTint({1, 1, 1, 1 - elapsed / time});
        co_await engine::NextFrame();
    }
}

void GameManager::FadeOutActiveOffFade() { fade->SetActive(false); }

}  // namespace game

/*
 * Carries out the opening of a close-up dial lock as one timed sequence, begun when the component
 * starts. It hides the screen arrows, pauses, fades, and then changes the view, the background,
 * the objects and the click areas in one go before fading back. No input is read and no answer
 * tested, since being activated is already the sign that the lock was solved.
 */
#include "game/puzzles/MatchPasswordClear_Zoom.h"

#include "game/core/GameManager.h"
#include "game/puzzles/PuzzleSwitches.h"

namespace game {

using namespace puzzles;

void MatchPasswordClear_Zoom::Describe(engine::Schema<MatchPasswordClear_Zoom>& s) {
    s.summary("Finishes a zoomed dial lock: when its object (the lock's `clear`) is activated and the component starts, the screen fades to the opened view.");
    s.field("clearChangePosition", &MatchPasswordClear_Zoom::clearChangePosition);
    s.field("clearArrow_1Up_2Middle_3Down", &MatchPasswordClear_Zoom::clearArrow_1Up_2Middle_3Down);
    s.field("clearZoomBackGround", &MatchPasswordClear_Zoom::clearZoomBackGround);
    s.field("clearBackGroundX", &MatchPasswordClear_Zoom::clearBackGroundX);
    s.field("clearBackGroundY", &MatchPasswordClear_Zoom::clearBackGroundY);
    s.field("clearBackGroundScaleX", &MatchPasswordClear_Zoom::clearBackGroundScaleX);
    s.field("clearBackGroundScaleY", &MatchPasswordClear_Zoom::clearBackGroundScaleY);
    s.field("clearOnObjects", &MatchPasswordClear_Zoom::clearOnObjects);
    s.field("clearOffObjects", &MatchPasswordClear_Zoom::clearOffObjects);
    s.field("clearCollierOnObjects", &MatchPasswordClear_Zoom::clearCollierOnObjects);
    s.field("clearCollierOffObjects", &MatchPasswordClear_Zoom::clearCollierOffObjects);
}

void MatchPasswordClear_Zoom::Start() {
    StartSequence(Open());
}

engine::Seq MatchPasswordClear_Zoom::Open() {
    auto* gm = GameManager::instance;
    gm->ScreenArrowNone();

    // The pause leaves the opened lock in sight for a moment before the fade.
    co_await engine::Wait(0.7);
    // Fade and following wait both last 0.15 seconds, so the view changes 0.7 + 0.15 = 0.85
    // seconds after the start.
    StartSequence(gm->FadeIn(0.15f));

    co_await engine::Wait(0.15);
    gm->nowPosition = clearChangePosition;
    // Unlike MatchPasswordArrow, which keeps the background's z, this sets its local z to 0 and
    // its z scale to 1.
    clearZoomBackGround->setLocalPosition({clearBackGroundX, clearBackGroundY, 0});
    clearZoomBackGround->setLocalScale({clearBackGroundScaleX, clearBackGroundScaleY, 1});
    gm->ScreenArrowByNumber(clearArrow_1Up_2Middle_3Down);  // 1 bottom, 2 middle, 3 top; others keep them hidden
    ActivateAll(clearOnObjects);
    // Switching off comes after switching on, so an object in both lists ends up inactive; the
    // click area lists below follow the same order.
    DeactivateAll(clearOffObjects);
    CollidersOn(clearCollierOnObjects);
    CollidersOff(clearCollierOffObjects);
    // on the game manager: the objects just switched off may hold this one
    gm->StartSequence(gm->FadeOut(0.15f));
}

PORCELAIN_COMPONENT(MatchPasswordClear_Zoom)

}  // namespace game

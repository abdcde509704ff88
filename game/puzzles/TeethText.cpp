/*
 * Builds a phrase on the shared message line, one tooth per click, and runs a timed sequence when
 * the line matches exactly. The line itself holds the state, since each tooth reads it afresh and
 * keeps only a copy of its own last result. Solve shows `clear` first, which blocks further
 * clicks, then changes the view between a fade in and a fade out, and finally raises the sheep
 * while zooming the background.
 */
#include "game/puzzles/TeethText.h"

#include "game/core/GameManager.h"
#include "game/puzzles/PuzzleSwitches.h"
#include "game/puzzles/ViewPlacement.h"

namespace game {

using puzzles::At;
using puzzles::IsActive;

namespace {
constexpr float kFade = 0.15f;
constexpr float kSolvePause = 2;
constexpr const char* kBasketView = "Toilet Cubicle 1 Waste Basket";
constexpr float kBasketBackgroundX = -1323, kBasketBackgroundY = 1313, kBasketBackgroundScale = 2.8f;
constexpr float kBasketCameraX = 1510;
constexpr float kZoomEndX = -1508, kZoomEndY = 1447, kZoomEndScale = 3;
}  // namespace

void TeethText::Describe(engine::Schema<TeethText>& s) {
    s.summary("A tooth of the mouth behind the mirror: each click appends its letters to the message line; the steam writing's phrase raises the sheep in cubicle 1's waste basket.");
    s.field("nowPosition", &TeethText::nowPosition);
    s.field("addText", &TeethText::addText);
    s.field("clear", &TeethText::clear);
    s.field("delayTime1", &TeethText::delayTime1);
    s.field("delayTime2", &TeethText::delayTime2);
    s.field("sheeps", &TeethText::sheeps).Length(2);
    s.field("sheepMoveY", &TeethText::sheepMoveY);
    s.field("sheepMoveTime", &TeethText::sheepMoveTime);
    s.field("zooms", &TeethText::zooms).Length(2);
    s.field("wastedBaskets", &TeethText::wastedBaskets).Length(2);
    s.field("ifOnClear", &TeethText::ifOnClear);
}

void TeethText::OnClick() {
    auto* gm = GameManager::instance;
    if (!gm->IsView(nowPosition) || IsActive(clear)) return;

    // the letters stay on the line: no timed clearing
    auto& line = gm->text->text;
    // A line reading "cat with m" plus "ap" completes the phrase. Without a line object the text
    // starts from nothing at each click.
    text_ = (line ? line->text : std::string()) + addText;
    if (line) line->text = text_;

    // The match is tested only on a click: a phrase completed while `ifOnClear` is inactive does
    // not solve later by itself, and one more tooth makes the line too long.
    if (text_ == kPhrase && IsActive(ifOnClear)) StartSequence(Solve());
}

engine::Seq TeethText::Solve() {
    auto* gm = GameManager::instance;

    gm->ActiveOn(clear);
    gm->ClearEffect();
    gm->ScreenArrowNone();
    co_await engine::Wait(delayTime1 + kSolvePause);

    StartSequence(gm->FadeIn(kFade));
    // The view and its objects are swapped only after the fade has had its full time.
    co_await engine::Wait(kFade);
    gm->nowPosition = kBasketView;
    puzzles::PlaceBackground(kBasketBackgroundX, kBasketBackgroundY, kBasketBackgroundScale);
    puzzles::PlaceCameraX(kBasketCameraX);
    gm->TextPrint("", 0);
    gm->ActiveOff(At(sheeps, 0));
    gm->ActiveOn(At(sheeps, 1));
    gm->ActiveOff(At(zooms, 0));
    gm->ActiveOn(At(zooms, 1));
    StartSequence(gm->FadeOut(kFade));

    // The fade out is included in the wait, so `delayTime2` counts from its end.
    co_await engine::Wait(delayTime2 + kFade);
    engine::ObjRef bg = gm->backGround_Restroom;
    engine::Vec3 p = bg->localPosition();
    float s = bg->localScale().x;
    StartSequence(gm->Move_SmoothStep(At(sheeps, 1), 0, sheepMoveY, sheepMoveTime));
    // The moves take differences, so the absolute end point is reached from wherever the
    // background stands: from x -1323 the move is -185, ending at -1508. The scale difference is
    // taken from x and used for both axes.
    StartSequence(gm->Move_SmoothStep(bg, kZoomEndX - p.x, kZoomEndY - p.y, sheepMoveTime));
    StartSequence(gm->ScaleChange_SmoothStep(bg, kZoomEndScale - s, kZoomEndScale - s, sheepMoveTime));

    co_await engine::Wait(sheepMoveTime);
    gm->ActiveOff(At(wastedBaskets, 0));
    gm->ActiveOn(At(wastedBaskets, 1));
    gm->ScreenArrowBottom();
}

PORCELAIN_COMPONENT(TeethText)

}  // namespace game

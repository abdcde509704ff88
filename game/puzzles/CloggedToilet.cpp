/*
 * Plays a timed scene when the bowl is clicked with the matching item selected. OnClick does the
 * checks and Pump does the rest as one sequence, holding the lever colliders off and the view name
 * replaced until its last steps. The plunger's moves are relative and cancel out (down moveY1,
 * strokes down and up by moveY2, up moveY1), so it finishes at the height where it started.
 */
#include "game/puzzles/CloggedToilet.h"

#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/puzzles/PuzzleSwitches.h"

namespace game {

using puzzles::At;

void CloggedToilet::Describe(engine::Schema<CloggedToilet>& s) {
    s.summary("The clogged toilet bowl: the plunger used on it pumps three times, uncovers the cheese and swaps the clogged lever for another; the plunger goes back in its place.");
    s.field("nowPosition", &CloggedToilet::nowPosition);
    s.field("itemString", &CloggedToilet::itemString);
    s.field("plunger", &CloggedToilet::plunger);
    s.field("cheese", &CloggedToilet::cheese);
    s.field("levers", &CloggedToilet::levers).MinLength(2);
    s.field("delayTime1", &CloggedToilet::delayTime1);
    s.field("moveY1", &CloggedToilet::moveY1);
    s.field("moveTime1", &CloggedToilet::moveTime1);
    s.field("delayTime2", &CloggedToilet::delayTime2);
    s.field("moveY2", &CloggedToilet::moveY2);
    s.field("moveTime2", &CloggedToilet::moveTime2);
    s.field("sfxNumber", &CloggedToilet::sfxNumber);
    s.field("delayTime3", &CloggedToilet::delayTime3);
    s.field("delayTime4", &CloggedToilet::delayTime4);
}

void CloggedToilet::OnClick() {
    auto* gm = GameManager::instance;
    if (!gm->IsView(nowPosition)) return;
    // nothing selected never matches
    if (gm->inventory.inventorySelectString != itemString) return;
    StartSequence(Pump());
}

engine::Seq CloggedToilet::Pump() {
    auto* gm = GameManager::instance;
    gm->ScreenArrowNone();
    gm->useItem();
    gm->ActiveOn(plunger);
    sound::SFXPlay(sfx::kSuccess);
    gm->ColliderOff(At(levers, 0));
    gm->ColliderOff(At(levers, 1));
    // The placeholder overwrites the current view name while the scene runs, so the real name is
    // copied first and written back at the end.
    std::optional<std::string> remembered = gm->nowPosition;
    gm->nowPosition = "pumping";

    co_await engine::Wait(delayTime1);
    // Move runs as its own sequence beside this one; the wait that follows must cover its time, or
    // the strokes would overlap the way in.
    StartSequence(gm->Move(plunger, 0, -moveY1, moveTime1));
    co_await engine::Wait(moveTime1 + delayTime2);

    // A stroke lasts 2 * moveTime2 + delayTime3: with 0.2 and 0.1 that is 0.5, so three take 1.5
    // seconds.
    for (int stroke = 0; stroke < kStrokes; ++stroke) {
        sound::SFXPlay(sfxNumber);
        StartSequence(gm->Move(plunger, 0, -moveY2, moveTime2));
        co_await engine::Wait(moveTime2);
        StartSequence(gm->Move(plunger, 0, moveY2, moveTime2));
        co_await engine::Wait(moveTime2 + delayTime3);
    }

    // The cheese's collider goes off before it is shown and returns after the plunger is out.
    gm->ColliderOff(cheese);
    gm->ActiveOn(cheese);
    gm->ActiveOff(At(levers, 0));
    gm->ActiveOn(At(levers, 1));
    co_await engine::Wait(delayTime2);

    StartSequence(gm->Move(plunger, 0, moveY1, moveTime1));
    co_await engine::Wait(moveTime1 + delayTime4);

    gm->ColliderOn(cheese);
    gm->ColliderOn(At(levers, 0));
    gm->ColliderOn(At(levers, 1));
    gm->nowPosition = remembered;
    gm->ScreenArrowBottom();
}

PORCELAIN_COMPONENT(CloggedToilet)

}  // namespace game

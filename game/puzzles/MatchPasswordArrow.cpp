/*
 * Steps one dial of a combination lock and, when the combination is right, plays the opening and
 * moves the game to the next view. A click starts Turn, which leaves the dial movement and the
 * test of the answer to DialStrip and acts on its verdict. Solved then runs as a timed sequence:
 * input off, unlock sound, fade, change of view, fade back.
 */
#include "game/puzzles/MatchPasswordArrow.h"

#include "engine/World.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/puzzles/PuzzleSwitches.h"

namespace game {

using namespace puzzles;

void MatchPasswordArrow::Describe(engine::Schema<MatchPasswordArrow>& s) {
    s.summary("An arrow of a dial lock: each click turns its dial one digit up or down; after the step the combination is tested, and the lock that opens changes the view itself.");
    s.field("up", &MatchPasswordArrow::up);
    s.field("order", &MatchPasswordArrow::order);
    s.field("nowPosition", &MatchPasswordArrow::nowPosition);
    s.field("setArrow", &MatchPasswordArrow::setArrow);
    s.field("dialNumbers", &MatchPasswordArrow::dialNumbers);
    s.field("answer", &MatchPasswordArrow::answer);
    s.field("ifClearOn", &MatchPasswordArrow::ifClearOn);
    s.field("clearChangePosition", &MatchPasswordArrow::clearChangePosition);
    s.field("clearArrow_1Bottom_2Middle_3Top", &MatchPasswordArrow::clearArrow_1Bottom_2Middle_3Top);
    s.field("clearCameraPosX", &MatchPasswordArrow::clearCameraPosX);
    s.field("clearCameraPosY", &MatchPasswordArrow::clearCameraPosY);
    s.field("clearBackground", &MatchPasswordArrow::clearBackground);
    s.field("clearBackgroundPosX", &MatchPasswordArrow::clearBackgroundPosX);
    s.field("clearBackgroundPosY", &MatchPasswordArrow::clearBackgroundPosY);
    s.field("clearBackgroundScaleX", &MatchPasswordArrow::clearBackgroundScaleX);
    s.field("clearBackgroundScaleY", &MatchPasswordArrow::clearBackgroundScaleY);
    s.field("clearOnObjects", &MatchPasswordArrow::clearOnObjects);
    s.field("clearOffObjects", &MatchPasswordArrow::clearOffObjects);
    s.field("buttons", &MatchPasswordArrow::buttons);
}

void MatchPasswordArrow::OnClick() { StartSequence(Turn()); }

engine::Seq MatchPasswordArrow::Turn() {
    Strip().BeginTurn(*this, setArrow, At(dialNumbers, order), up);
    // The wait equals the time given to the strip for the step, and the further frame keeps
    // EndTurn from running in the very frame the wait ends.
    co_await engine::Wait(moveTime);
    co_await engine::NextFrame();
    if (Strip().EndTurn(*this, setArrow, ifClearOn, dialNumbers, answer)) StartSequence(Solved());
}

engine::Seq MatchPasswordArrow::Solved() {
    auto* gm = GameManager::instance;
    // Done before the first wait, so the listed buttons take no clicks while the opening plays.
    CollidersOff(buttons);
    gm->ScreenArrowNone();

    co_await engine::Wait(0.15);
    sound::SFXPlay(sfx::kUnlock);

    co_await engine::Wait(0.9);
    // The fade is started without being awaited; the wait below has the same length, so the view
    // changes once the fade has had its time. That is 0.15 + 0.9 + 0.15 = 1.2 seconds after the
    // lock was solved.
    StartSequence(gm->FadeIn(0.15f));

    co_await engine::Wait(0.15);
    gm->nowPosition = clearChangePosition;
    world().mainCamera()->setLocalPosition({clearCameraPosX, clearCameraPosY, -1000});
    if (clearBackground) {
        engine::Vec3 p = clearBackground->localPosition();
        engine::Vec3 sc = clearBackground->localScale();
        // Position and scale keep their present z, so the background stays at its depth among the
        // other objects.
        clearBackground->setLocalPosition({clearBackgroundPosX, clearBackgroundPosY, p.z});
        clearBackground->setLocalScale({clearBackgroundScaleX, clearBackgroundScaleY, sc.z});
    }
    // The dials are switched off here whether or not clearOffObjects lists them.
    DeactivateAll(dialNumbers);
    gm->ScreenArrowByNumber(clearArrow_1Bottom_2Middle_3Top);  // 1 bottom, 2 middle, 3 top; others keep them hidden
    // Activation comes first, so an object in both lists ends up inactive.
    ActivateAll(clearOnObjects);
    DeactivateAll(clearOffObjects);
    // on the game manager: the objects just switched off may hold this arrow
    gm->StartSequence(gm->FadeOut(0.15f));
}

PORCELAIN_COMPONENT(MatchPasswordArrow)

}  // namespace game

/*
 * Turns one number wheel per click and opens the door when the answer numbers of all wheels are
 * showing. OnClick turns the wheel and tests the lock at once; Open then waits for the slide,
 * plays the unlocking and swaps view and doors under a fade. The wheels share no state of their
 * own: what they show is read from the active states of the answer objects.
 */
#include "game/puzzles/PipeRoomDoorPassword.h"

#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/navigation/ScreenArrow_Bottom.h"
#include "game/puzzles/DigitWheel.h"
#include "game/puzzles/PuzzleSwitches.h"
#include "game/puzzles/ViewPlacement.h"

namespace game {

using puzzles::At;

namespace {
constexpr float kFade = 0.15f;
constexpr const char* kCubicleView = "Toilet Cubicle 1";
constexpr float kCubicleBackgroundX = -635, kCubicleBackgroundY = 240, kCubicleBackgroundScale = 1.5f;
constexpr float kCubicleCameraX = 1510;
}  // namespace

void PipeRoomDoorPassword::Describe(engine::Schema<PipeRoomDoorPassword>& s) {
    s.summary("One number wheel on the pipe room door: a click shows its next number; when every wheel shows its answer (and the head is gone), the door opens into cubicle 1.");
    s.field("nowPosition", &PipeRoomDoorPassword::nowPosition);
    s.field("numbers", &PipeRoomDoorPassword::numbers).MinLength(1);
    s.field("moveY", &PipeRoomDoorPassword::moveY);
    s.field("moveTime", &PipeRoomDoorPassword::moveTime);
    s.field("buttons", &PipeRoomDoorPassword::buttons);
    s.field("answers", &PipeRoomDoorPassword::answers).MinLength(1);
    s.field("clearDelayTime", &PipeRoomDoorPassword::clearDelayTime);
    s.field("doors", &PipeRoomDoorPassword::doors).Length(2);
    s.field("mouseHoleHand", &PipeRoomDoorPassword::mouseHoleHand);
    s.field("ifOffClear", &PipeRoomDoorPassword::ifOffClear);
}

void PipeRoomDoorPassword::OnClick() {
    if (!GameManager::instance->IsView(nowPosition)) return;
    sound::SFXPlay(sfx::kRatchet);
    // The number starts moveY below its place and slides up by the same amount: with moveY 30, -30
    // + 30 = 0.
    DigitWheel::Turn(*this, numbers, -moveY, moveY, moveTime);
    // An empty answer list must not open the door, hence the first test. The check runs only on a
    // click, so ifOffClear going inactive later does not open the door by itself.
    if (!answers.empty() && puzzles::AllActive(answers) && !puzzles::IsActive(ifOffClear)) StartSequence(Open());
}

engine::Seq PipeRoomDoorPassword::Open() {
    auto* gm = GameManager::instance;

    gm->ScreenArrowNone();
    // Done before the first wait, so no wheel can be turned off its answer while the door is
    // opening.
    puzzles::CollidersOff(buttons);
    // Lets the last number finish its slide before the unlocking sound.
    co_await engine::Wait(moveTime);
    sound::SFXPlay(sfx::kUnlock);
    co_await engine::Wait(clearDelayTime);

    StartSequence(gm->FadeIn(kFade));
    co_await engine::Wait(kFade);
    // From here to the fade out the screen is covered, which hides the jump to the new view and
    // the swap of the doors.
    gm->nowPosition = kCubicleView;
    puzzles::PlaceBackground(kCubicleBackgroundX, kCubicleBackgroundY, kCubicleBackgroundScale);
    puzzles::PlaceCameraX(kCubicleCameraX);

    gm->ActiveOff(At(doors, 0));
    gm->ActiveOn(At(doors, 1));
    gm->ActiveOff(mouseHoleHand);
    gm->ScreenArrowBottom();
    StartSequence(gm->FadeOut(kFade));

    // The mouse behind the toilet runs off on the way back from this view; the open door leaves
    // the view without the way back, so the run follows here when it is still due.
    if (gm->screenArrow.size() > 1 && gm->screenArrow[1])
        if (auto* bottom = gm->screenArrow[1]->GetComponent<ScreenArrow_Bottom>()) bottom->RunMouse1IfDue();
}

PORCELAIN_COMPONENT(PipeRoomDoorPassword)

}  // namespace game

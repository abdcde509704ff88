/*
 * Counts the clicks on a valve handle as positions and runs the blood scene once three handles
 * match their answers. OnClick checks the view and starts Turn, which advances this handle's count
 * before it asks AnswerHolds about all three. The handles share no counter: each reads the others'
 * rotateNumber through handlesScript.
 */
#include "game/puzzles/PipeHandle.h"

#include "engine/Log.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/puzzles/PuzzleSwitches.h"

namespace game {

using puzzles::At;

namespace {
constexpr int kHandles = 3;
}  // namespace

void PipeHandle::Describe(engine::Schema<PipeHandle>& s) {
    s.summary("One of the pipe room's three valve handles: each click turns it an eighth of a turn; all three at their answer positions make blood run from the faucet.");
    s.field("nowPosition", &PipeHandle::nowPosition);
    s.field("rotateZ", &PipeHandle::rotateZ);
    s.field("rotateTime", &PipeHandle::rotateTime);
    s.field("handlesScript", &PipeHandle::handlesScript).Length(kHandles);
    s.field("rotateNumber", &PipeHandle::rotateNumber);
    s.field("answerRotateNumber", &PipeHandle::answerRotateNumber).Length(kHandles);
    s.field("anotherHandles", &PipeHandle::anotherHandles);
    s.field("delayTime1", &PipeHandle::delayTime1);
    s.field("delayTime2", &PipeHandle::delayTime2);
    s.field("blood", &PipeHandle::blood);
    s.field("faucets", &PipeHandle::faucets).Length(2);
    s.field("handleParents", &PipeHandle::handleParents).Length(2);
}

void PipeHandle::Start() { rotateNumber = 0; }

void PipeHandle::OnClick() {
    if (!GameManager::instance->IsView(nowPosition)) return;
    StartSequence(Turn());
}

bool PipeHandle::AnswerHolds() const {
    // A short list counts as unsolved, which also keeps the loop below within both vectors.
    if (handlesScript.size() < size_t(kHandles) || answerRotateNumber.size() < size_t(kHandles)) {
        engine::LogOnce("valve handles: the puzzle needs three handles and three answers");
        return false;
    }
    for (int k = 0; k < kHandles; ++k) {
        const PipeHandle* h = handlesScript[k].get();
        if (!h || h->rotateNumber != answerRotateNumber[k]) return false;
    }
    return true;
}

engine::Seq PipeHandle::Turn() {
    auto* gm = GameManager::instance;

    sound::SFXPlay(sfx::kValveSqueal);
    // The click area is off during the turn, so a second click cannot start another rotation on
    // top of this one.
    gm->ColliderOff(object());
    // Wraps after the last position: (7 + 1) % 8 = 0. With rotateZ at -45, eight clicks add up to
    // -360 degrees, so position 0 has its first angle again.
    rotateNumber = (rotateNumber + 1) % kPositions;
    engine::Log(std::to_string(rotateNumber));
    StartSequence(gm->Rotate_SmoothStep(object(), 0, 0, rotateZ, rotateTime));

    if (!AnswerHolds()) {
        co_await engine::Wait(rotateTime);
        gm->ColliderOn(object());
        co_return;
    }

    // solved: the answer counts at the click; the blood waits for the turn
    puzzles::CollidersOff(anotherHandles);
    // With the arrows gone and the other click areas off, the solved scene plays out without the
    // player leaving or turning a handle away.
    gm->ScreenArrowNone();
    co_await engine::Wait(rotateTime);
    sound::SFXPlay(sfx::kPipesGroan);
    co_await engine::Wait(delayTime1);
    sound::SFXPlay(sfx::kFlood);
    co_await engine::Wait(delayTime2);
    gm->ActiveOn(blood);
    gm->ActiveOn(At(faucets, 0));
    gm->ActiveOff(At(faucets, 1));
    gm->ScreenArrowBottom();
    gm->ActiveOn(At(handleParents, 1));
    // Hidden last, after every other switch, so the scene is complete even if this handle lies
    // under that parent.
    gm->ActiveOff(At(handleParents, 0));
    // the clicked handle's click area stays off
}

PORCELAIN_COMPONENT(PipeHandle)

}  // namespace game

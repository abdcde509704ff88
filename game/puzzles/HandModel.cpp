/*
 * Moves one finger through its cycle of poses and then checks the whole hand. The component
 * clicked swaps its own shown pose first, so the count of answer poses already includes the new
 * one. Reaching the full count with the frame hand active swaps the two middle finger objects,
 * which also ends the puzzle.
 */
#include "game/puzzles/HandModel.h"

#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/puzzles/PuzzleSwitches.h"

namespace game {

using puzzles::At;
using puzzles::IsActive;

namespace {
}

void HandModel::Describe(engine::Schema<HandModel>& s) {
    s.summary("One finger of the sink drawer's hand model: each click bends it to its next pose; all five in their answer poses change the middle finger.");
    s.field("nowPosition", &HandModel::nowPosition);
    s.field("frameHand", &HandModel::frameHand);
    s.field("fingers", &HandModel::fingers).Length(kPoses);
    s.field("answerFinders", &HandModel::answerFinders).Length(kFingers);
    s.field("middleFinger", &HandModel::middleFinger).Length(2);
}

int HandModel::AnswerPosesShown() const {
    int n = 0;
    for (auto o : answerFinders) n += IsActive(o);
    return n;
}

void HandModel::OnClick() {
    auto* gm = GameManager::instance;
    // The first middle finger object doubles as the unsolved flag: solving hides it, so later
    // clicks stop here.
    if (!gm->IsView(nowPosition) || !IsActive(At(middleFinger, 0))) return;

    sound::SFXPlay(sfx::kClick);
    // the next pose: the first shown one gives way to the one after it (the last to the first)
    for (size_t i = 0; i < fingers.size(); ++i) {
        if (!IsActive(fingers[i])) continue;
        gm->ActiveOff(fingers[i]);
        // The modulo closes the cycle: with four poses, index 3 leads to (3 + 1) % 4 = 0.
        gm->ActiveOn(fingers[(i + 1) % fingers.size()]);
        // Without this exit the loop would meet the pose just shown and advance it as well.
        break;
    }

    if (IsActive(frameHand) && AnswerPosesShown() == kFingers) {
        gm->ClearEffect();
        gm->ActiveOff(At(middleFinger, 0));
        gm->ActiveOn(At(middleFinger, 1));
    }
}

PORCELAIN_COMPONENT(HandModel)

}  // namespace game

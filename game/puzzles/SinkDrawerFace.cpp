/*
 * Turns a drawer face by swapping which of its expression objects is shown and rotating the newly
 * shown one. The shown object is the whole state: OnClick finds it by its active flag, hands its
 * angle to the next one and lets TurnAngle work out the rest of the way. The answer is tested on
 * the flags right after the swap, and Solve then waits for the turn before it swaps the solve
 * objects.
 */
#include "game/puzzles/SinkDrawerFace.h"

#include <cmath>

#include "engine/Log.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/puzzles/PuzzleSwitches.h"

namespace game {

using puzzles::IsActive;

namespace {
}  // namespace

void SinkDrawerFace::Describe(engine::Schema<SinkDrawerFace>& s) {
    s.summary("A face painted on a sink drawer: each click turns it a quarter turn and changes its expression; every face at its answer swaps the drawer's solve objects.");
    s.field("nowPosition", &SinkDrawerFace::nowPosition);
    s.field("faces", &SinkDrawerFace::faces).Length(int(kTargetAngles.size()));
    s.field("answers", &SinkDrawerFace::answers).MinLength(1);
    s.field("answerFaces", &SinkDrawerFace::answerFaces);
    s.field("clearOnObject", &SinkDrawerFace::clearOnObject);
    s.field("clearoffObject", &SinkDrawerFace::clearoffObject);
    s.field("ifOnClear", &SinkDrawerFace::ifOnClear);
}

float SinkDrawerFace::TargetAngle(int current) {
    int n = int(kTargetAngles.size());
    // The second modulo lifts negative values into range: -1 gives 3, so -270, while 5 gives 1, so
    // -90.
    return kTargetAngles[((current % n) + n) % n];
}

// Goes clockwise to the target of `current`, then a quarter turn on, so a click during a turn
// loses nothing. Settled at z 270 with `current` 1 gives -90; caught at 300 it gives -90 + 60 - 90
// = -120. Lowering t handles the wrap: z 45 with `current` 0 gives -360 + 315 - 90 = -135.
float SinkDrawerFace::TurnAngle(float z, int current) {
    float a = std::fmod(z - 360, 360.0f);  // -360..0, the sign of the dividend
    float t = TargetAngle(current);
    if (a < t) t -= 360;
    return t - a - 90;
}

void SinkDrawerFace::OnClick() {
    auto* gm = GameManager::instance;
    if (!gm->IsView(nowPosition)) return;

    sound::SFXPlay(sfx::kRatchet);
    if (turn_) StopSequence(turn_);
    if (faces.empty()) {
        engine::LogOnce("a drawer face without expressions does not turn");
        return;
    }

    // With no expression shown, the first counts as the current one.
    int current = 0;
    for (size_t i = 0; i < faces.size(); ++i)
        if (IsActive(faces[i])) {
            current = int(i);
            break;
        }
    int next = (current + 1) % int(faces.size());
    engine::ObjRef now = faces[current], after = faces[next];

    after->setLocalEulerAngles(now->localEulerAngles());
    gm->ActiveOff(now);
    gm->ActiveOn(after);
    turn_ = StartSequence(gm->Rotate(after, 0, 0, TurnAngle(after->localEulerAngles().z, current), kTurnTime));

    // AllActive accepts an empty list, so emptiness is tested separately.
    if (!answers.empty() && puzzles::AllActive(answers) && IsActive(ifOnClear)) StartSequence(Solve());
}

engine::Seq SinkDrawerFace::Solve() {
    auto* gm = GameManager::instance;
    // Click areas go off before the wait, so no face can be turned away from its answer meanwhile.
    puzzles::CollidersOff(answerFaces);
    co_await engine::Wait(kTurnTime);
    sound::SFXPlay(sfx::kUnlock);
    gm->ActiveOn(clearOnObject);
    gm->ActiveOff(clearoffObject);
}

PORCELAIN_COMPONENT(SinkDrawerFace)

}  // namespace game

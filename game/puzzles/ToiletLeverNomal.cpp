/*
 * Hands a click in the right view to the shared Flush sequence, with a FlushMotion built from the
 * field values at that moment.
 */
#include "game/puzzles/ToiletLeverNomal.h"

#include "game/core/GameManager.h"

namespace game {

void ToiletLeverNomal::Describe(engine::Schema<ToiletLeverNomal>& s) {
    s.summary("A plain flush lever: a click in its view runs the flush motion and nothing else.");
    s.field("nowPosition", &ToiletLeverNomal::nowPosition);
    s.field("leverRotateZ", &ToiletLeverNomal::leverRotateZ);
    s.field("leverRotateTime", &ToiletLeverNomal::leverRotateTime);
    s.field("sfxNumber", &ToiletLeverNomal::sfxNumber);
}

void ToiletLeverNomal::OnClick() {
    if (!GameManager::instance->IsView(nowPosition)) return;
    StartSequence(Flush(FlushMotion(*this, leverRotateZ, leverRotateTime, sfxNumber)));
}

// The rest state is stored before any click can move the lever; OnDisable depends on it to undo a
// half-finished swing.
void ToiletLeverNomal::Awake() { rest_.Keep(*this); }
// a flush cut short by leaving the view: back at rest, clickable
void ToiletLeverNomal::OnDisable() { rest_.PutBack(*this, true); }

PORCELAIN_COMPONENT(ToiletLeverNomal)

}  // namespace game

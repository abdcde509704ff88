/*
 * Runs a swap puzzle in which each piece holds its own cell and its target cell, while the
 * selection sits in one shared WirePuzzleData. A click selects, deselects or swaps; a swap updates
 * the cells at once, lets the pieces slide after them and checks the listed pieces. When all
 * match, the clicked piece runs the whole ending itself, from the solve mark through the fade to
 * the elevator's descent.
 */
#include "game/puzzles/WirePuzzlePiece.h"

#include <cstdlib>

#include "engine/Log.h"
#include "engine/World.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/puzzles/PuzzleSwitches.h"

namespace game {

using puzzles::At;
using puzzles::IsActive;

void WirePuzzlePiece::Describe(engine::Schema<WirePuzzlePiece>& s) {
    s.summary("A piece of the wire puzzle: click one, then an orthogonal neighbour to swap them; every piece on its cell brings the elevator down into the pipe room.");
    s.field("nowPosition", &WirePuzzlePiece::nowPosition);
    s.field("wirePuzzleData", &WirePuzzlePiece::wirePuzzleData);
    s.field("x", &WirePuzzlePiece::x);
    s.field("y", &WirePuzzlePiece::y);
    s.field("answerX", &WirePuzzlePiece::answerX);
    s.field("answerY", &WirePuzzlePiece::answerY);
    s.field("choiseShadow", &WirePuzzlePiece::choiseShadow);
    s.field("puzzlePieceScripts", &WirePuzzlePiece::puzzlePieceScripts);
    s.field("clear", &WirePuzzlePiece::clear);
    s.field("clearOnObjects", &WirePuzzlePiece::clearOnObjects).MinLength(kClearSwitches);
    s.field("clearOffObjects", &WirePuzzlePiece::clearOffObjects).MinLength(kClearSwitches);
    s.field("elevator", &WirePuzzlePiece::elevator);
    s.field("clearDelayTime1", &WirePuzzlePiece::clearDelayTime1);
    s.field("elevatorMoveTime", &WirePuzzlePiece::elevatorMoveTime);
    s.field("puzzlePieceParents", &WirePuzzlePiece::puzzlePieceParents).MinLength(2);
}

void WirePuzzlePiece::OnClick() {
    auto* gm = GameManager::instance;
    if (!gm->IsView(nowPosition) || IsActive(clear)) return;
    WirePuzzleData* data = wirePuzzleData.get();
    if (!data) {
        engine::LogOnce("wire puzzle piece \"" + gameObject().path() + "\" has no wirePuzzleData");
        return;
    }
    if (data->choisePuzzle.isNone()) {
        Select(*data);
        return;
    }
    if (data->choisePuzzle == object()) {
        sound::SFXPlay(sfx::kClick);
        gm->ActiveOff(choiseShadow);
        data->ClearSelection();
        return;
    }
    // The distances come from the cell stored at selection. With (2, 2) selected, a click on (3,
    // 2) gives 1 and 0 and swaps; a click on (3, 3) gives 1 and 1 and only moves the selection
    // there.
    const int dx = std::abs(data->choisePuzzleX - x), dy = std::abs(data->choisePuzzleY - y);
    // A selection that does not resolve or carries no piece script counts as no partner, so the
    // click falls through to a fresh selection.
    auto* selected = data->choisePuzzle.get() ? data->choisePuzzle->GetComponent<WirePuzzlePiece>() : nullptr;
    if (((dx == 1 && dy == 0) || (dx == 0 && dy == 1)) && selected) {
        sound::SFXPlay(sfx::kRatchet);
        gm->ActiveOff(choiseShadow);
        StartSequence(Swap(selected->ref<WirePuzzlePiece>()));
        return;
    }
    Select(*data);
}

void WirePuzzlePiece::Select(WirePuzzleData& data) {
    sound::SFXPlay(sfx::kClick);
    choiseShadow->setLocalPosition(gameObject().localPosition());
    GameManager::instance->ActiveOn(choiseShadow);
    data.choisePuzzle = object();
    data.choisePuzzleX = x;
    data.choisePuzzleY = y;
}

engine::Seq WirePuzzlePiece::Swap(engine::CompRef<WirePuzzlePiece> other) {
    auto* gm = GameManager::instance;
    WirePuzzlePiece& s = *other.get();
    engine::ObjRef self = object(), sObj = s.object();
    // Neither piece can take a click while it slides; both get their colliders back after
    // kSwapTime.
    gm->ColliderOff(self);
    gm->ColliderOff(sObj);

    // The cells change before the slide starts, because both the targets below and AllOnAnswer
    // read them.
    std::swap(x, s.x);
    std::swap(y, s.y);

    for (WirePuzzlePiece* piece : {this, &s}) {
        // The move takes an offset, not a target: a piece going from cell x 1 to 2 stands at -280,
        // aims at 0 and so travels 280.
        engine::Vec2 to = CellPosition(piece->x, piece->y);
        engine::Vec3 at = piece->gameObject().localPosition();
        StartSequence(gm->Move_SmoothStep(piece->object(), to.x - at.x, to.y - at.y, kSwapTime));
    }
    if (auto* data = wirePuzzleData.get()) data->ClearSelection();
    if (AllOnAnswer()) StartSequence(Solved());

    co_await engine::Wait(kSwapTime);
    gm->ColliderOn(self);
    gm->ColliderOn(sObj);
}

// An unresolved reference counts as not solved, while an empty list counts as solved, so
// puzzlePieceScripts has to name the pieces.
bool WirePuzzlePiece::AllOnAnswer() const {
    for (auto& r : puzzlePieceScripts) {
        const WirePuzzlePiece* p = r.get();
        if (!p || !p->OnAnswer()) return false;
    }
    return true;
}

std::optional<engine::LookaheadView> WirePuzzlePiece::ViewAhead(engine::World& w, const GameManager& gm) const {
    // solved, the pieces are switched off and the shaft comes after a hold: still ahead
    if (!gm.IsView(nowPosition)) return std::nullopt;
    engine::LookaheadView v;
    CameraAt(w, v, kShaftCameraX, kShaftCameraY);
    return v;
}

engine::Seq WirePuzzlePiece::Solved() {
    auto* gm = GameManager::instance;
    gm->ScreenArrowNone();
    gm->ActiveOn(clear);
    gm->ClearEffect();
    for (int i = 0; i < kClearSwitches; ++i) gm->ActiveOn(At(clearOnObjects, i));
    for (int i = 0; i < kClearSwitches; ++i) gm->ActiveOff(At(clearOffObjects, i));
    const engine::Vec3 rest = elevator->localPosition();
    // The elevator is put at y 1835 and later moved by -1835, so it lands at 0; its collider stays
    // off until then.
    elevator->setLocalPosition({rest.x, kElevatorUpY, rest.z});
    gm->ColliderOff(elevator);

    co_await engine::Wait(kSolvedHold);
    StartSequence(gm->FadeIn(kFadeTime));

    co_await engine::Wait(kFadeTime);
    // The view name and the camera change only once the fade-in has had its full time, so the jump
    // stays hidden.
    gm->nowPosition = "Elevator Move";
    engine::ObjRef cam = world().mainCamera();
    cam->setLocalPosition({kShaftCameraX, kShaftCameraY, cam->localPosition().z});
    StartSequence(gm->FadeOut(kFadeTime));

    // The wait includes the fade-out, so clearDelayTime1 counts from the moment the picture is
    // back.
    co_await engine::Wait(clearDelayTime1 + kFadeTime);
    StartSequence(gm->Move_SmoothStep(elevator, 0, -kElevatorUpY, elevatorMoveTime));
    sound::SFXPlay(sfx::kElevatorDescends);

    co_await engine::Wait(elevatorMoveTime);
    elevator->setLocalPosition({rest.x, 0, rest.z});
    sound::StopSFX();
    gm->ColliderOn(elevator);
    gm->ScreenArrowBottom();
    gm->nowPosition = "Pipe Room";
    gm->ActiveOn(At(puzzlePieceParents, 1));
    gm->ActiveOff(At(puzzlePieceParents, 0));
}

PORCELAIN_COMPONENT(WirePuzzlePiece)

}  // namespace game

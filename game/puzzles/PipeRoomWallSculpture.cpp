/*
 * Lets the player drag a wall fragment and decides on release whether it fits. Start records the
 * resting order, position and angle; OnPointerDown lifts and straightens the fragment,
 * OnPointerDrag follows the pointer, and OnPointerUp calls Place or FlyBack. FlyBack depends on
 * the values from Start, and the offset taken at the press has to be there before a drag.
 */
#include "game/puzzles/PipeRoomWallSculpture.h"

#include <cmath>
#include <sstream>

#include "engine/Log.h"
#include "engine/World.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/puzzles/PuzzleSwitches.h"

namespace game {

using puzzles::At;

namespace {

// Uses the stream's default format of six significant digits, so 12.3456789 gives 12.3457.
std::string Number(float v) {
    std::ostringstream o;
    o << v;
    return o.str();
}
}  // namespace

void PipeRoomWallSculpture::Describe(engine::Schema<PipeRoomWallSculpture>& s) {
    s.summary("A loose fragment of the broken wall sculpture: dragged to its place it snaps in, anywhere else it flies back; all fragments in place show the sculpture whole.");
    s.field("rotateTime", &PipeRoomWallSculpture::rotateTime);
    s.field("moveTime", &PipeRoomWallSculpture::moveTime);
    s.field("afterWall", &PipeRoomWallSculpture::afterWall);
    s.field("clearPosGap", &PipeRoomWallSculpture::clearPosGap);
    s.field("clearWalls", &PipeRoomWallSculpture::clearWalls);
    s.field("wallParents", &PipeRoomWallSculpture::wallParents).Length(3);
    s.field("frontalWalls", &PipeRoomWallSculpture::frontalWalls).Length(2);
    s.field("steamManager", &PipeRoomWallSculpture::steamManager);
    s.field("mobilePosControlX", &PipeRoomWallSculpture::mobilePosControlX);
    s.field("mobilePosControlY", &PipeRoomWallSculpture::mobilePosControlY);
}

void PipeRoomWallSculpture::Start() {
    // The 0 without a sprite is never applied, since both places that set the order check for a
    // sprite first.
    startOrder_ = gameObject().sprite ? gameObject().sprite->order : 0;
    startPosition_ = gameObject().localPosition();
    startAngle_ = Normalised(gameObject().localEulerAngles().z);
}

// The pointer's screen position converted through the main camera.
engine::Vec3 PipeRoomWallSculpture::PointerWorld() const { return world().ScreenToWorld(world().input().pointer()); }

void PipeRoomWallSculpture::OnPointerDown() {
    // Keeps the grabbed point under the pointer; without the offset the fragment's origin would
    // jump to it.
    dragOffset_ = gameObject().position() - PointerWorld();
    if (!puzzles::IsActive(steamManager)) {
        dragOffset_.x += mobilePosControlX;
        dragOffset_.y += mobilePosControlY;
    }
    if (gameObject().sprite) gameObject().sprite->order = kHeldOrder;
    // Turns by the opposite of the resting angle, so a fragment lying at 30 degrees ends upright
    // at 0. The handle is kept for FlyBack to stop.
    uprightTurn_ = StartSequence(GameManager::instance->Rotate_SmoothStep(object(), 0, 0, -startAngle_, rotateTime));
}

void PipeRoomWallSculpture::OnPointerDrag() { gameObject().setPosition(PointerWorld() + dragOffset_); }

// Tests a square, edges included: with clearPosGap 20, offsets of 20 and -15 fit, while 21 on
// either axis does not. Both positions are local, so the fragment and afterWall need parents with
// the same frame. The caller makes sure afterWall is set.
bool PipeRoomWallSculpture::InPlace(engine::Vec3 local) const {
    engine::Vec3 target = afterWall->localPosition();
    return std::fabs(local.x - target.x) <= clearPosGap && std::fabs(local.y - target.y) <= clearPosGap;
}

void PipeRoomWallSculpture::OnPointerUp() {
    if (gameObject().sprite) gameObject().sprite->order = startOrder_;
    if (afterWall.get() && InPlace(gameObject().localPosition())) Place();
    else StartSequence(FlyBack());
}

void PipeRoomWallSculpture::Place() {
    auto* gm = GameManager::instance;
    sound::SFXPlay(sfx::kSuccess);
    // Shown before the test below, so that this piece counts when it is one of clearWalls.
    gm->ActiveOn(afterWall);
    if (puzzles::AllActive(clearWalls)) {
        gm->ActiveOff(At(frontalWalls, 0));
        gm->ActiveOn(At(frontalWalls, 1));
        gm->ActiveOn(At(wallParents, 2));
        gm->ActiveOff(At(wallParents, 0));
        gm->ActiveOff(At(wallParents, 1));
    }
    // The loose fragment gives way to afterWall, which stands in its place.
    gm->ActiveOff(object());
}

engine::Seq PipeRoomWallSculpture::FlyBack() {
    auto* gm = GameManager::instance;
    // No new grab during the flight, which would pull against the running move and turn.
    gm->ColliderOff(object());
    if (uprightTurn_) {
        StopSequence(uprightTurn_);  // the two turns never add up
        uprightTurn_ = {};
    }
    float z = gameObject().localEulerAngles().z;
    engine::Log(Number(startAngle_ - z));
    engine::Vec3 p = gameObject().localPosition();
    // The turn starts from the angle reached so far: a fragment resting at 30 and released at 10
    // needs 20 more.
    StartSequence(gm->Rotate_SmoothStep(object(), 0, 0, startAngle_ - Normalised(z), moveTime));
    // Also a distance: from (160, 20) back to (100, 50) it is (-60, 30).
    StartSequence(gm->Move_SmoothStep(object(), startPosition_.x - p.x, startPosition_.y - p.y, moveTime));
    co_await engine::Wait(moveTime);
    gm->ColliderOn(object());
}

PORCELAIN_COMPONENT(PipeRoomWallSculpture)

}  // namespace game

/*
 * Leads through a door under a fade, either straight into the next view or by way of a pigeon
 * scene. OnClick chooses between Passage and PigeonPassage by whether pigeonParent is active, and
 * both place the background and camera through EnterRoom while the screen is covered. ViewAhead
 * reports that same placement without moving anything.
 */
#include "game/puzzles/PipeRoomDoorMove.h"

#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/puzzles/PuzzleSwitches.h"
#include "game/puzzles/ViewPlacement.h"

namespace game {

namespace {
constexpr const char* kPigeonView = "Fly pigeon";
}  // namespace

void PipeRoomDoorMove::Describe(engine::Schema<PipeRoomDoorMove>& s) {
    s.summary("The open pipe room door that leads through: a one-second fade into `changePosition`.");
    s.field("nowPosition", &PipeRoomDoorMove::nowPosition);
    s.field("changePosition", &PipeRoomDoorMove::changePosition).KeepEmpty();
    s.field("targetX", &PipeRoomDoorMove::targetX);
    s.field("targetY", &PipeRoomDoorMove::targetY);
    s.field("pigeonParent", &PipeRoomDoorMove::pigeonParent);
    s.field("pigeon", &PipeRoomDoorMove::pigeon);
    s.field("moveTime", &PipeRoomDoorMove::moveTime);
    s.field("mouse", &PipeRoomDoorMove::mouse);
}

void PipeRoomDoorMove::OnClick() {
    if (!GameManager::instance->IsView(nowPosition)) return;
    // PigeonPassage hides pigeonParent at its end, so later clicks take the plain passage unless
    // something shows it again.
    if (puzzles::IsActive(pigeonParent)) StartSequence(PigeonPassage());
    else StartSequence(Passage());
}

// The room behind the door: the background back at its rest, the camera on the room.
void PipeRoomDoorMove::EnterRoom() {
    puzzles::PlaceBackground(0, 0, 1);
    puzzles::PlaceCamera(targetX, targetY);
}

engine::Seq PipeRoomDoorMove::Passage() {
    auto* gm = GameManager::instance;
    StartSequence(gm->FadeIn(kFade));
    // The view may change only once the fade has covered the screen; otherwise the jump of
    // background and camera would show.
    co_await engine::Wait(kFade);
    gm->nowPosition = changePosition;
    EnterRoom();
    gm->ScreenArrowBottom();
    StartSequence(gm->FadeOut(kFade));
}

engine::Seq PipeRoomDoorMove::PigeonPassage() {
    auto* gm = GameManager::instance;
    StartSequence(gm->FadeIn(kFade));
    co_await engine::Wait(kFade);
    // A view name of its own for the flight; changePosition is set only after the pigeon has gone.
    gm->nowPosition = kPigeonView;
    EnterRoom();
    gm->ScreenArrowNone();
    StartSequence(gm->FadeOut(kFade));
    sound::SFXPlay(sfx::kPigeonFlies);
    engine::Vec3 p = pigeon->localPosition();
    // Move takes a distance, so the end point is turned into one: from (35, 136) to (135, 1136) it
    // is (100, 1000).
    StartSequence(gm->Move(pigeon, kPigeonEndX - p.x, kPigeonEndY - p.y, moveTime));

    co_await engine::Wait(moveTime);
    gm->ActiveOff(pigeonParent);
    gm->ActiveOn(mouse);
    gm->nowPosition = changePosition;
    gm->ScreenArrowBottom();
}

// through the door, with the pigeon or without: the room, the background at rest
std::optional<engine::LookaheadView> PipeRoomDoorMove::ViewAhead(engine::World& w, const GameManager& gm) const {
    // The same view test as in OnClick, plus the click area: a door that cannot be clicked leads
    // nowhere.
    if (!gameObject().areaEnabled() || !gm.IsView(nowPosition)) return std::nullopt;
    engine::LookaheadView v;
    // These values must stay the same as those in EnterRoom, or the view foretold would differ
    // from the one entered.
    BackgroundAt(w, gm, v, 0, 0, 1);
    CameraAt(w, v, targetX, targetY);
    return v;
}

PORCELAIN_COMPONENT(PipeRoomDoorMove)

}  // namespace game

/*
 * Takes the player from one view to a fixed screen under a short fade, once two objects are
 * active. The click and the look-ahead test the same view and the same eyebrows, so the screen
 * announced in advance is the one Enter leads to; change both together.
 */
#include "game/rooms/FloorEyebrowCameraMove.h"

#include "game/core/GameManager.h"
#include "game/rooms/RoomEvents.h"

namespace game {

using namespace rooms;

void FloorEyebrowCameraMove::Describe(engine::Schema<FloorEyebrowCameraMove>& s) {
    s.summary("The floor under the portrait: once both eyebrows lie there, a click goes to its own screen.");
    s.field("nowPosition", &FloorEyebrowCameraMove::nowPosition);
    s.field("changePosition", &FloorEyebrowCameraMove::changePosition).KeepEmpty();
    s.field("eyebrows", &FloorEyebrowCameraMove::eyebrows).Length(2);
}

void FloorEyebrowCameraMove::OnClick() {
    if (!InView(nowPosition) || !IsActive(At(eyebrows, 0)) || !IsActive(At(eyebrows, 1))) return;
    StartSequence(Enter());
}

engine::Seq FloorEyebrowCameraMove::Enter() {
    auto* gm = GameManager::instance;
    StartSequence(gm->FadeIn(0.15f));
    co_await engine::Wait(0.15);
    // The view name, the arrow and the camera change in one go between the two fades, so the jump
    // is covered.
    gm->nowPosition = changePosition;
    gm->ScreenArrowBottom();
    CameraToX(kFloorX);
    StartSequence(gm->FadeOut(0.15f));
}

// with both eyebrows down: the floor's screen (only the camera's x changes)
std::optional<engine::LookaheadView> FloorEyebrowCameraMove::ViewAhead(engine::World& w, const GameManager& gm) const {
    engine::GameObject* cam = w.Get(w.mainCamera());
    // The size is tested before eyebrows[0] and eyebrows[1] are read, because plain indexing past
    // the end is undefined.
    if (!cam || !gameObject().areaEnabled() || !gm.IsView(nowPosition) || eyebrows.size() < 2 || !IsActive(eyebrows[0]) ||
        !IsActive(eyebrows[1]))
        return std::nullopt;
    engine::LookaheadView v;
    CameraAt(w, v, kFloorX, cam->localPosition().y);
    return v;
}

PORCELAIN_COMPONENT(FloorEyebrowCameraMove)

}  // namespace game

/*
 * A click starts a sequence that changes the view name, background and camera while the screen is
 * faded. ViewAhead describes the same destination without going there, so the background and
 * camera values it gives must stay equal to the ones Enter sets.
 */
#include "game/rooms/SheepMouseCameraMove.h"

#include "game/core/GameManager.h"
#include "game/rooms/RoomEvents.h"

namespace game {

using namespace rooms;

void SheepMouseCameraMove::Describe(engine::Schema<SheepMouseCameraMove>& s) {
    s.summary("The sheep's mouth: under a short fade the camera goes to a screen of its own (the background reset), and the view takes the new name.");
    s.field("nowPosition", &SheepMouseCameraMove::nowPosition);
    s.field("changePosition", &SheepMouseCameraMove::changePosition).KeepEmpty();
    s.field("targetX", &SheepMouseCameraMove::targetX);
    s.field("targetY", &SheepMouseCameraMove::targetY);
}

void SheepMouseCameraMove::OnClick() {
    if (!InView(nowPosition)) return;
    StartSequence(Enter());
}

engine::Seq SheepMouseCameraMove::Enter() {
    auto* gm = GameManager::instance;
    StartSequence(gm->FadeIn(0.15f));
    co_await engine::Wait(0.15);
    // The wait above equals the fade's 0.15 s, so the switch starts only once the fade has run; a
    // shorter wait would let the jump be seen.
    gm->nowPosition = changePosition;
    BackgroundTo(0, 0, 1);
    CameraTo(targetX, targetY);
    gm->TextPrint("", 0);
    StartSequence(gm->FadeOut(0.15f));
}

// the screen of the mouth, the background at rest
std::optional<engine::LookaheadView> SheepMouseCameraMove::ViewAhead(engine::World& w, const GameManager& gm) const {
    if (!gameObject().areaEnabled() || !gm.IsView(nowPosition)) return std::nullopt;
    engine::LookaheadView v;
    BackgroundAt(w, gm, v, 0, 0, 1);
    CameraAt(w, v, targetX, targetY);
    return v;
}

PORCELAIN_COMPONENT(SheepMouseCameraMove)

}  // namespace game

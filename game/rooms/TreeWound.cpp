/*
 * Which of the two wound objects is active decides what a click does: the closed one asks for the
 * item, the open one leads inside. Cut exchanges them and Enter changes the view under a fade.
 * ViewAhead gives the same destination in advance, from the same constants.
 */
#include "game/rooms/TreeWound.h"

#include "game/core/GameManager.h"
#include "game/rooms/RoomEvents.h"

namespace game {

using namespace rooms;

void TreeWound::Describe(engine::Schema<TreeWound>& s) {
    s.summary("The wound in the tree's bark: the box cutter opens it (and is kept); the open wound takes the player inside the tree.");
    s.field("nowPosition", &TreeWound::nowPosition);
    s.field("itemString", &TreeWound::itemString);
    s.field("wounds", &TreeWound::wounds).Length(2);
}

void TreeWound::OnClick() {
    if (!InView(nowPosition)) return;
    if (IsActive(At(wounds, 0))) {
        if (Selected(itemString)) StartSequence(Cut());
        else Text(15);
    } else if (IsActive(At(wounds, 1))) {
        StartSequence(Enter());
    }
}

engine::Seq TreeWound::Cut() {
    auto* gm = GameManager::instance;
    // Off for the quarter second after the cut: the open wound is already active, so another click
    // would go straight inside.
    gm->ColliderOff(object());
    Swap(At(wounds, 1), At(wounds, 0));
    sound::SFXPlay(sfx::kSuccess);  // the cutter is kept
    co_await engine::Wait(0.25);
    gm->ColliderOn(object());
}

engine::Seq TreeWound::Enter() {
    auto* gm = GameManager::instance;
    StartSequence(gm->FadeIn(0.15f));
    co_await engine::Wait(0.15);
    BackgroundTo(0, 0, 1);
    gm->nowPosition = "Inside Tree1";
    gm->ScreenArrowBottom();
    CameraTo(kInsideX, kInsideY);
    StartSequence(gm->FadeOut(0.15f));
}

// once the wound is open: the first screen inside, the background at rest
std::optional<engine::LookaheadView> TreeWound::ViewAhead(engine::World& w, const GameManager& gm) const {
    // The size is tested before the entries because they are read directly here, not through At. A
    // closed wound that is still active rules the view out, just as OnClick tests it first.
    if (!gameObject().areaEnabled() || !gm.IsView(nowPosition) || wounds.size() < 2 || !IsActive(wounds[1]) ||
        IsActive(wounds[0]))
        return std::nullopt;
    engine::LookaheadView v;
    BackgroundAt(w, gm, v, 0, 0, 1);
    CameraAt(w, v, kInsideX, kInsideY);
    return v;
}

PORCELAIN_COMPONENT(TreeWound)

}  // namespace game

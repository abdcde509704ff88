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
    CameraTo(15360, -2160);  // four screens right, one down
    StartSequence(gm->FadeOut(0.15f));
}

PORCELAIN_COMPONENT(TreeWound)

}  // namespace game

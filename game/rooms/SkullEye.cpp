/*
 * A click fills this socket and then looks at the other one, so whichever eye goes in last starts
 * the opening, from its own component. In Open the objects at the end places serve twice: while
 * the moves run they give the target heights, and afterwards they replace the moving objects.
 */
#include "game/rooms/SkullEye.h"

#include "game/core/GameManager.h"
#include "game/rooms/RoomEvents.h"

namespace game {

using namespace rooms;

void SkullEye::Describe(engine::Schema<SkullEye>& s) {
    s.summary("One eye socket of the skull on the cleaning shelf: an eye put in stays; with both eyes in, the top of the skull lifts and the notes fall out.");
    s.field("nowPosition", &SkullEye::nowPosition);
    s.field("itemString", &SkullEye::itemString);
    s.field("eyes", &SkullEye::eyes).Length(2);
    s.field("delayTime1", &SkullEye::delayTime1);
    s.field("skullTop", &SkullEye::skullTop).Length(2);
    s.field("skullMoveTime", &SkullEye::skullMoveTime);
    s.field("notes", &SkullEye::notes).Length(2);
    s.field("noteMoveTime", &SkullEye::noteMoveTime);
    s.field("scriptParent", &SkullEye::scriptParent);
}

void SkullEye::OnClick() {
    // a socket whose eye is in takes nothing more
    if (!InView(nowPosition) || IsActive(At(eyes, 0)) || !Selected(itemString)) return;
    auto* gm = GameManager::instance;
    gm->useItem();
    sound::SFXPlay(sfx::kSuccess);
    gm->ActiveOn(At(eyes, 0));
    // Read after this socket's eye has been shown, so the order in which the two are filled does
    // not matter.
    if (IsActive(At(eyes, 0)) && IsActive(At(eyes, 1))) StartSequence(Open());
}

engine::Seq SkullEye::Open() {
    auto* gm = GameManager::instance;
    gm->ScreenArrowNone();
    co_await engine::Wait(delayTime1);

    engine::ObjRef top = At(skullTop, 0), topEnd = At(skullTop, 1);
    StartSequence(gm->Move_SmoothStep(top, 0, topEnd->localPosition().y - top->localPosition().y, skullMoveTime));
    // The notes start to fall before the top has arrived, so that both finish together: with 2 and
    // 0.5 the fall starts at 1.5 and both end at 2. This needs skullMoveTime to be at least
    // noteMoveTime.
    co_await engine::Wait(skullMoveTime - noteMoveTime);

    engine::ObjRef falling = At(notes, 0), landed = At(notes, 1);
    StartSequence(gm->Move_SpeedUp(falling, 0, landed->localPosition().y - falling->localPosition().y, noteMoveTime));
    co_await engine::Wait(noteMoveTime);

    Swap(topEnd, top);
    Swap(landed, falling);
    gm->ScreenArrowBottom();
    gm->ActiveOff(scriptParent);
}

PORCELAIN_COMPONENT(SkullEye)

}  // namespace game

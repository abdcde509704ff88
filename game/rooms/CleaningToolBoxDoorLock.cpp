/*
 * Answers clicks by the current view: in one view the lock can only show its text, in the other
 * the selected key starts Open. That sequence uses up the item, exchanges the lock and supplies
 * pictures, turns the lid and then returns the player to the panorama behind a short fade. Arrows
 * and collider are off while the lid moves.
 */
#include "game/rooms/CleaningToolBoxDoorLock.h"

#include "game/core/GameManager.h"
#include "game/rooms/RoomEvents.h"

namespace game {

using namespace rooms;

void CleaningToolBoxDoorLock::Describe(engine::Schema<CleaningToolBoxDoorLock>& s) {
    s.summary("The padlock of the cleaning tool box: only \"locked\" in cubicle 1's door lock view; in the tool box's lock view its key opens it and the lid swings open.");
    s.field("itemString", &CleaningToolBoxDoorLock::itemString);
    s.field("textNumber", &CleaningToolBoxDoorLock::textNumber);
    s.field("textImage", &CleaningToolBoxDoorLock::textImage).Length(3);
    s.field("locks", &CleaningToolBoxDoorLock::locks).Length(2);
    s.field("cleaningSupplies", &CleaningToolBoxDoorLock::cleaningSupplies).Length(2);
    s.field("rotateTime", &CleaningToolBoxDoorLock::rotateTime);
    s.field("delayTime1", &CleaningToolBoxDoorLock::delayTime1);
}

void CleaningToolBoxDoorLock::OnClick() {
    if (InView("Toilet Cubicle Door Lock")) {
        Text(textNumber);  // the key does not fit this lock
    } else if (InView("Cleaning Tool Box Door Lock")) {
        if (Selected(itemString)) StartSequence(Open());
        else Text(textNumber);
    }
}

engine::Seq CleaningToolBoxDoorLock::Open() {
    auto* gm = GameManager::instance;
    gm->ScreenArrowNone();
    gm->ColliderOff(object());
    gm->useItem();
    Swap(At(locks, 1), At(locks, 0));
    Swap(At(cleaningSupplies, 1), At(cleaningSupplies, 0));
    sound::SFXPlay(sfx::kUnlock);
    StartSequence(gm->Rotate(At(textImage, 0), 0, 0, 110, rotateTime));

    // Halfway through the turn the draw order of the other two images changes; the second wait
    // adds the remaining half, so the fade starts rotateTime + delayTime1 after the turn began.
    co_await engine::Wait(rotateTime * 0.5);
    SetDrawOrder(At(textImage, 1), 0);
    SetDrawOrder(At(textImage, 2), 1);

    co_await engine::Wait(rotateTime * 0.5 + delayTime1);

    StartSequence(gm->FadeIn(0.15f));
    co_await engine::Wait(0.15);

    // back to the right end of the panorama
    gm->ResetBackGround(gm->backGround_Restroom);
    // The scroll shadow and the camera get the same x, 3738, so that scrolling goes on from the
    // place shown.
    gm->scrollShadow->setLocalPosition({3738, 0, 0});
    CameraTo(3738, 0);
    gm->ScreenArrowScroll();
    gm->ColliderOn(object());
    StartSequence(gm->FadeOut(0.15f));

    co_await engine::Wait(0.5);
    // No value stands for the plain screens. It is set 0.5 seconds after the fade-out began, well
    // past its 0.15 seconds.
    gm->nowPosition = std::nullopt;
}

PORCELAIN_COMPONENT(CleaningToolBoxDoorLock)

}  // namespace game

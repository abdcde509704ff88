/*
 * A click on the panorama plays the door sound and exchanges the closed door object for the open
 * one; this component has no step that shuts it again.
 */
#include "game/rooms/ToiletDoorOpen.h"

#include "game/core/GameManager.h"
#include "game/rooms/RoomEvents.h"

namespace game {

using namespace rooms;

void ToiletDoorOpen::Describe(engine::Schema<ToiletDoorOpen>& s) {
    s.summary("A cubicle door on the panorama that swings open when clicked.");
    s.field("onDoor", &ToiletDoorOpen::onDoor);
    s.field("offDoor", &ToiletDoorOpen::offDoor);
}

void ToiletDoorOpen::OnClick() {
    // only on the plain panorama
    if (!InView(std::nullopt)) return;
    sound::SFXPlay(sfx::kCubicleDoorOpens);
    Swap(onDoor, offDoor);
}

PORCELAIN_COMPONENT(ToiletDoorOpen)

}  // namespace game

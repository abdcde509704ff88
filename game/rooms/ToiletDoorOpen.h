// A cubicle door on the panorama that swings open when clicked.
#pragma once
#include "engine/Registry.h"

namespace game {

class ToiletDoorOpen : public engine::Component {
public:
    engine::ObjRef onDoor;   // the open door
    engine::ObjRef offDoor;  // the closed door

    static void Describe(engine::Schema<ToiletDoorOpen>& s);
    void OnClick() override;
};

}  // namespace game

/*
 * Moves placeObject to its fixed local x and y on each enable, so a move made in between lasts
 * until the next one; with no object set it does nothing.
 */
#include "game/components/OnEnablePlace.h"

#include "engine/Object.h"

namespace game {

void OnEnablePlace::Describe(engine::Schema<OnEnablePlace>& s) {
    s.summary("Each time its object is shown, puts an object at a local position (z unchanged).");
    s.field("placeObject", &OnEnablePlace::placeObject);
    s.field("placeX", &OnEnablePlace::placeX);
    s.field("placeY", &OnEnablePlace::placeY);
}

void OnEnablePlace::OnEnable() {
    if (!placeObject.get()) return;
    engine::Vec3 p = placeObject->localPosition();
    placeObject->setLocalPosition({placeX, placeY, p.z});
}

PORCELAIN_COMPONENT(OnEnablePlace)

}  // namespace game

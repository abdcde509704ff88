/*
 * A click with the right item shows the fire object, whose active flag is the only record that it
 * is lit.
 */
#include "game/rooms/SkullRightEyeball.h"

#include "game/core/GameManager.h"
#include "game/rooms/RoomEvents.h"

namespace game {

using namespace rooms;

void SkullRightEyeball::Describe(engine::Schema<SkullRightEyeball>& s) {
    s.summary("The skull's right eye: the lighter lights a small fire in it, once.");
    s.field("nowPosition", &SkullRightEyeball::nowPosition);
    s.field("itemString", &SkullRightEyeball::itemString);
    s.field("fire", &SkullRightEyeball::fire);
}

void SkullRightEyeball::OnClick() {
    // With the fire already active the click ends here, so the sound is not played again.
    if (!InView(nowPosition) || !Selected(itemString) || IsActive(fire)) return;
    sound::SFXPlay(sfx::kLighter);  // the lighter is kept
    GameManager::instance->ActiveOn(fire);
}

PORCELAIN_COMPONENT(SkullRightEyeball)

}  // namespace game

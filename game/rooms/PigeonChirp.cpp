/*
 * Shows the open beak for 0.4 s, then the resting picture for another 0.4 s before clicks return,
 * so two coos cannot overlap.
 */
#include "game/rooms/PigeonChirp.h"

#include "game/core/GameManager.h"
#include "game/rooms/RoomEvents.h"

namespace game::rooms {

engine::Seq PigeonChirp(engine::ObjRef self, engine::ObjRef rest, engine::ObjRef chirp) {
    auto* gm = GameManager::instance;
    gm->ColliderOff(self);
    sound::SFXPlay(sfx::kPigeonCoo);
    Swap(chirp, rest);
    co_await engine::Wait(0.4);
    Swap(rest, chirp);
    co_await engine::Wait(0.4);
    gm->ColliderOn(self);
}

}  // namespace game::rooms

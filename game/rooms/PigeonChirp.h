// The pigeons' flinch by the cleaning sink: the beak opens with a coo and shuts again, and the
// pigeon takes no click meanwhile.
#pragma once
#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace game::rooms {

// `self` is the clicked pigeon, `rest` its resting picture, `chirp` the one with the beak open.
engine::Seq PigeonChirp(engine::ObjRef self, engine::ObjRef rest, engine::ObjRef chirp);

}  // namespace game::rooms

#include "game/components/KeepMove.h"

namespace game {

PORCELAIN_COMPONENT(KeepMove)

}  // namespace game

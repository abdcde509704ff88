/*
 * Hands the right-head flytrap to PORCELAIN_COMPONENT; its click handling is inherited.
 */
#include "game/rooms/VenusFlytrap2.h"

namespace game {

PORCELAIN_COMPONENT(VenusFlytrap2)

}  // namespace game

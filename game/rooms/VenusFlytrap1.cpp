/*
 * Hands the left-head flytrap to PORCELAIN_COMPONENT; its click handling is inherited.
 */
#include "game/rooms/VenusFlytrap1.h"

namespace game {

PORCELAIN_COMPONENT(VenusFlytrap1)

}  // namespace game

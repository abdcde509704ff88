/*
 * Hands ScreenArrowScroll_Left to the component macro; the header holds its code.
 */
#include "game/navigation/ScreenArrowScroll_Left.h"

namespace game {

PORCELAIN_COMPONENT(ScreenArrowScroll_Left)

}  // namespace game

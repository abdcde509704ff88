/*
 * Hands ScreenArrowScroll_Right to the component macro; the header holds its code.
 */
#include "game/navigation/ScreenArrowScroll_Right.h"

namespace game {

PORCELAIN_COMPONENT(ScreenArrowScroll_Right)

}  // namespace game

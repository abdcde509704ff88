/*
 * Hands ScreenArrowScroll_Left_ver2 to the component macro; the header holds its code.
 */
#include "game/navigation/ScreenArrowScroll_Left_ver2.h"

namespace game {

PORCELAIN_COMPONENT(ScreenArrowScroll_Left_ver2)

}  // namespace game

/*
 * Reports a press for the top arrow on either of its two keys, Escape or Up.
 */
#include "game/navigation/ScreenArrow_Top.h"

#include "engine/World.h"

namespace game {

bool ScreenArrow_Top::KeyWentDown() const {
    auto& in = world().input();
    return in.GetKeyDown(engine::Key::Escape) || in.GetKeyDown(engine::Key::Up);
}

PORCELAIN_COMPONENT(ScreenArrow_Top)

}  // namespace game

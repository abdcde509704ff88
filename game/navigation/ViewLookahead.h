// The views one step away from the one on screen, so the renderer can make their art ahead of
// need (engine::World::setLookahead): first the way back out of this view (its row of the
// way-back table), then the close-ups its zooms enter and the screens its camera moves reach,
// in scene order. Only moves whose click area can be clicked now count.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/World.h"

namespace game {

class GameManager;

std::vector<engine::LookaheadView> ViewsAhead(engine::World& world, const GameManager& gm);

}  // namespace game

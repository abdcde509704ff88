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

// A component that takes the player to another view in a way of its own (a passage, a mouth,
// a wound, the end of a puzzle): it says where the camera and the objects will stand there,
// exactly as its move then places them, while the move can be taken from the view on screen.
// ViewsAhead asks every one on an active object (its click area on or not: some moves are
// events).
class LeadsToView {
public:
    virtual ~LeadsToView() = default;
    virtual std::optional<engine::LookaheadView> ViewAhead(engine::World& world, const GameManager& gm) const = 0;
};

// Parts of a prediction, as the moves place things: the main camera at (x, y), its z kept;
// the restroom background at (x, y) and scale (s, s, 1), its z kept.
void CameraAt(engine::World& world, engine::LookaheadView& v, float x, float y);
void BackgroundAt(engine::World& world, const GameManager& gm, engine::LookaheadView& v, float x, float y, float s);

}  // namespace game

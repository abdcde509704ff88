// A simpler grid mover of the same kind: steers by both keyboard axes (horizontal wins), never
// into a wall; no view test, no pointer hold, no goal.
#pragma once
#include "engine/Registry.h"

namespace game {

class FlyMoveManager : public engine::Component {
public:
    float speed = 0;
    float moveGap = 0;
    float walkCount = 0;
    engine::LayerMask layerMask;  // the walls

    static void Describe(engine::Schema<FlyMoveManager>& s) {
        s.summary("A simple grid mover: steers an object one cell at a time by both keyboard axes (horizontal wins), never into a wall; no view test, no pointer hold, no goal.");
        s.field("speed", &FlyMoveManager::speed);
        s.field("moveGap", &FlyMoveManager::moveGap);
        s.field("walkCount", &FlyMoveManager::walkCount);
        s.field("layerMask", &FlyMoveManager::layerMask);
    }

    void Update() override;
    engine::Seq MoveCoroutine();

    bool CanMove() const { return canMove; }

private:
    engine::Vec3 vector{};
    int currentWalkCount = 0;
    bool canMove = true;
};

}  // namespace game

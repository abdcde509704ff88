// The flying character of the maze inside the tree: moves one grid cell at a time by the arrow
// keys or the direction buttons, never into a wall, until it reaches the goal; the goal spins
// it, fades the goal lights and moves the game on to "Inside Tree5".
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class FlyMoveManager2 : public engine::Component {
public:
    std::optional<std::string> nowPosition;  // the flight view
    float speed = 0;                          // world units per sub-step
    float moveGap = 0;                        // seconds per grid move
    float walkCount = 0;                      // sub-steps per grid move
    bool canMove = true;                      // no move is running
    engine::LayerMask layerMask;              // the walls
    engine::LayerMask clearLayerMask;         // the goal
    engine::ObjRef clear;                     // active while the maze is unsolved
    std::vector<engine::ObjRef> buttons;      // [0..3] the direction buttons, [4] hidden at the end
    std::vector<engine::ObjRef> clearLights;  // the two goal lights
    std::vector<engine::ObjRef> shadows;      // spun with the character
    std::vector<engine::ObjRef> treeBG3;      // [0] the maze background, [1] its solved state
    std::vector<engine::ObjRef> flyItems;     // [0] shown at the end, [1] takes the final rotation

    static void Describe(engine::Schema<FlyMoveManager2>& s) {
        s.summary("The flying seed of the maze inside the tree: moves one cell at a time by the arrow keys or the direction buttons, never into a wall; the goal spins it and moves the game on to \"Inside Tree5\".");
        s.field("nowPosition", &FlyMoveManager2::nowPosition);
        s.field("speed", &FlyMoveManager2::speed);
        s.field("moveGap", &FlyMoveManager2::moveGap);
        s.field("walkCount", &FlyMoveManager2::walkCount);
        s.field("canMove", &FlyMoveManager2::canMove);
        s.field("layerMask", &FlyMoveManager2::layerMask);
        s.field("clearLayerMask", &FlyMoveManager2::clearLayerMask);
        s.field("clear", &FlyMoveManager2::clear);
        s.field("buttons", &FlyMoveManager2::buttons).Length(5);
        s.field("clearLights", &FlyMoveManager2::clearLights).Length(2);
        s.field("shadows", &FlyMoveManager2::shadows).Length(2);
        s.field("treeBG3", &FlyMoveManager2::treeBG3).Length(2);
        s.field("flyItems", &FlyMoveManager2::flyItems).Length(2);
    }

    void Update() override;

    // Whether a move may start now: the flight view, no move running, the maze unsolved.
    bool MayMove() const;

    engine::Seq MoveLeft();
    engine::Seq MoveRight();
    engine::Seq MoveDown();
    engine::Seq MoveUp();
    engine::Seq Clear();
    engine::Seq Rotate(engine::ObjRef rotateObject, float rotateZ);

    engine::Vec3 Vector() const { return vector; }
    int CurrentWalkCount() const { return currentWalkCount; }

private:
    // One move: cell after cell in (dx, dy) while `axis` reads `value` or the pointer is held.
    engine::Seq MoveInDirection(int dx, int dy, const char* axis, float value);
    void SetWalking(bool on);
    engine::ObjRef Entry(const std::vector<engine::ObjRef>& list, int i, const char* what) const;

    engine::Vec3 vector{};
    int currentWalkCount = 0;
};

}  // namespace game

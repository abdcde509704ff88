// One of the four direction buttons of the flight maze: a press starts the flying character's
// move in its direction; the move runs on the button and goes on while the pointer is held.
#pragma once
#include <optional>
#include <string>

#include "engine/Registry.h"
#include "game/navigation/FlyMoveManager2.h"

namespace game {

class FlyMoveButton : public engine::Component {
public:
    std::optional<std::string> nowPosition;  // the flight view
    bool up = false, down = false, left = false, right = false;  // the first set one counts
    engine::CompRef<FlyMoveManager2> fly;
    engine::ObjRef clear;  // the unsolved-maze marker

    static void Describe(engine::Schema<FlyMoveButton>& s) {
        s.summary("One of the flight maze's four direction buttons: a press moves the flying seed in its direction, and on while the pointer is held.");
        s.field("nowPosition", &FlyMoveButton::nowPosition);
        s.field("up", &FlyMoveButton::up);
        s.field("down", &FlyMoveButton::down);
        s.field("left", &FlyMoveButton::left);
        s.field("right", &FlyMoveButton::right);
        s.field("fly", &FlyMoveButton::fly);
        s.field("clear", &FlyMoveButton::clear);
    }

    void OnPointerDown() override;
};

}  // namespace game

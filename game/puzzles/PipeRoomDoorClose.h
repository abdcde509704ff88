// The arm that pulls the pipe room door shut behind the player: it reaches out, the two door
// leaves close as it draws back, and the player stands in cubicle 1 with the door swapped.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class PipeRoomDoorClose : public engine::Component {
public:
    std::optional<std::string> nowPosition;
    std::vector<engine::ObjRef> doors;  // the two leaves that close
    engine::ObjRef arm;
    float armMoveX = 0;                 // how far the arm reaches (local x)
    float armMoveTime = 0;
    float delayTime1 = 0;
    float moveX1 = 0, moveX2 = 0;       // local x moves of doors[0] and doors[1]
    float moveTime = 0;                 // seconds of the closing and of the arm's return
    float delayTime2 = 0;
    engine::ObjRef mouse;               // shown at the end
    std::vector<engine::ObjRef> pipeRoomDoors;  // at the end [1] shown, [0] hidden

    static void Describe(engine::Schema<PipeRoomDoorClose>& s);
    void OnClick() override;

private:
    engine::Seq Close();
};

}  // namespace game

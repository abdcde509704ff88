// The open pipe room door that leads through: a one-second fade into `changePosition`. While
// `pigeonParent` is active, the first passage shows a pigeon flying off before the view opens.
#pragma once
#include <optional>
#include <string>

#include "engine/Registry.h"
#include "game/navigation/ViewLookahead.h"

namespace game {

class PipeRoomDoorMove : public engine::Component, public LeadsToView {
public:
    static constexpr float kFade = 1;
    static constexpr float kPigeonEndX = 135, kPigeonEndY = 1136;  // where the pigeon flies to

    std::optional<std::string> nowPosition;     // empty: the plain screen (made null at start)
    std::optional<std::string> changePosition;  // the view entered through the door, set as is (empty stays empty)
    float targetX = 0, targetY = 0;             // the main camera's local x and y there
    engine::ObjRef pigeonParent;                // while active, the passage plays the pigeon scene
    engine::ObjRef pigeon;
    float moveTime = 0;                         // seconds of the pigeon's flight
    engine::ObjRef mouse;                       // shown after the pigeon scene

    static void Describe(engine::Schema<PipeRoomDoorMove>& s);
    void OnClick() override;
    std::optional<engine::LookaheadView> ViewAhead(engine::World& w, const GameManager& gm) const override;

private:
    void EnterRoom();
    engine::Seq Passage();
    engine::Seq PigeonPassage();
};

}  // namespace game

// The elevator of the pipe room, in three clicks: the door opens, the character steps in, the
// door closes and the ending plays (the cabin rises, five closing lines on a dark screen, the
// end picture with the closing text). Its state is read from the scene objects alone.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Registry.h"

namespace game {

class Elevator : public engine::Component {
public:
    // ---- fields, in declaration order
    std::optional<std::string> nowPosition;  // compared exactly: an empty value is not the plain screens
    std::vector<engine::ObjRef> doors;       // [0] closed, [1] open
    float doorMoveTime = 1;
    float fadeInTime = 1;
    float sfxPlayDelayTime = 0;
    engine::ObjRef character;
    float takeElevatorSfxDelayTime = 0;
    float fadeOutTime = 1;
    float elevatorMoveDelayTime = 0.5f;
    float elevatorMoveTime = 3;
    float elevatorFadeDelayTime = 1;
    float clearFadeInTime = 2;
    float clearBgmFadeOutTime = 2;
    std::vector<engine::ObjRef> hideObjects;

    static void Describe(engine::Schema<Elevator>& s);
    void Start() override;
    void OnClick() override;

    engine::Seq OpenDoor();
    engine::Seq OnCharacter();
    engine::Seq Ending();
    void EndingInventory();

private:
    engine::Vec3 doorsPos_[2]{};
};

}  // namespace game

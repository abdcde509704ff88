// The finger out of the drain takes the ring: it sinks back, and a beetle climbs out in its
// place.
#pragma once
#include <optional>
#include <string>

#include "engine/Registry.h"

namespace game {

class SinkFinger : public engine::Component {
public:
    std::optional<std::string> nowPosition;
    std::string itemString;
    engine::ObjRef finger;
    engine::ObjRef ring;
    float delayTime1 = 0;
    float moveTime = 0;
    float delayTime2 = 0;
    engine::ObjRef insectParent;
    engine::ObjRef insect;
    float insectMoveTime = 0;
    float delayTime3 = 0;

    static void Describe(engine::Schema<SinkFinger>& s);
    void OnClick() override;

private:
    engine::Seq TakeRing();
};

}  // namespace game

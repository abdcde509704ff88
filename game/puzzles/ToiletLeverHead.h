// The lever that flushes a head away: it sinks the head into the bowl with the flush, then
// hands the toilet over to another lever. It works once.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class ToiletLeverHead : public engine::Component {
public:
    std::optional<std::string> nowPosition;
    float leverRotateZ = 0;
    float leverRotateTime = 0;
    int sfxNumber = 0;
    // [0] the head flushed away; [1] shown when the flush ends; [2] shown when the head starts
    // to sink; [3] an object whose click area is off while the head sinks
    std::vector<engine::ObjRef> heads;
    float headMoveTime = 0;
    std::vector<engine::ObjRef> levers;  // [0] this lever's object, [1] the lever taking over
    engine::ObjRef smell;                // deactivated when the lever is pulled

    static void Describe(engine::Schema<ToiletLeverHead>& s);
    void OnClick() override;

private:
    engine::Seq Pull();
};

}  // namespace game

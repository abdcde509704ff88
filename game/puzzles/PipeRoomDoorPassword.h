// One number wheel on the pipe room door. A click slides the next number up into the wheel's
// window; when every wheel shows its answer number (and the head is gone from the toilet), the
// door opens and the view changes to cubicle 1, on the other side of the door.
// The sequence runs on the wheel: its object must not lie under `doors[0]`.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class PipeRoomDoorPassword : public engine::Component {
public:
    std::optional<std::string> nowPosition;
    std::vector<engine::ObjRef> numbers;  // the wheel's numbers in turning order; one shown
    float moveY = 0;                      // a new number slides in from this far below
    float moveTime = 0.3f;                // seconds of the slide; also the first pause of the solve
    std::vector<engine::ObjRef> buttons;  // every wheel's click object; click areas off on solve
    std::vector<engine::ObjRef> answers;  // the answer number of each wheel
    float clearDelayTime = 0;
    std::vector<engine::ObjRef> doors;    // on solve [0] hidden, [1] shown
    engine::ObjRef mouseHoleHand;         // hidden on solve
    engine::ObjRef ifOffClear;            // the door opens only while this is inactive

    static void Describe(engine::Schema<PipeRoomDoorPassword>& s);
    void OnClick() override;

private:
    engine::Seq Open();
};

}  // namespace game

// A mouse hole in the pipe room: the tenth click opens an eye in it, which looks left, right
// and back, closes, and takes the hole away with it. Nine clicks show nothing.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class PipeRoomMouseHole : public engine::Component {
public:
    static constexpr int kClicksToOpen = 10;
    static constexpr float kLook = 10;  // the pupil looks 10 left, 20 right, 10 left

    std::optional<std::string> nowPosition;
    std::vector<engine::ObjRef> eyes;  // frames of the eye opening, in order
    float eyeChangeGapTime = 0;        // seconds per frame
    float delayTime1 = 0;              // with the eye open, and after the last look
    engine::ObjRef pupil;
    float pupilMoveTime1 = 0;          // seconds of a 10-unit look
    float pupilMoveTime2 = 0;          // seconds of the 20-unit look across
    float delayTime2 = 0;              // after the first two looks

    static void Describe(engine::Schema<PipeRoomMouseHole>& s);
    void Start() override;
    void OnClick() override;

    int clicks() const { return clickCount_; }

private:
    engine::Seq Eye();
    int clickCount_ = 0;
};

}  // namespace game

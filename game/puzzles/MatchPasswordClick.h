// A click wheel of a padlock: each click in its view advances the wheel to its next digit; when
// every answer digit of the lock is showing (and `ifOnClear` is active), the lock opens.
//
// What the opened lock does: its wheels stop answering and the arrows hide; after the opening
// sound and `clearDelayTime`, the objects of clearOnObjects / clearOffObjects are switched,
// the arrows come back in the mode clearArrow_1Bottom_2Middle_3Top, and, when changeNowPosition
// names a view, this happens under a screen fade (fadeInTime, fadeOutTime) that enters that
// view. zoomTime and zoomDelayTime are kept for the scene but not read.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class MatchPasswordClick : public engine::Component {
public:
    static constexpr int kDigits = 10;

    std::optional<std::string> nowPosition;  // compared as is: an empty value is not the plain screens
    std::vector<engine::ObjRef> numbers;      // the digits 0..9, one shown at a time
    float moveY = -28.8f;
    float moveTime = 0.3f;
    std::vector<engine::ObjRef> answers;      // the digits, across the lock's wheels, that open it
    std::vector<engine::ObjRef> buttons;      // the wheels; their click areas go off when it opens
    float clearDelayTime = 0;
    float zoomTime = 0;
    float fadeInTime = 0;
    float zoomDelayTime = 0;
    std::optional<std::string> changeNowPosition;  // null (or empty): the view stays
    float fadeOutTime = 0;
    engine::ObjRef ifOnClear;                 // must be active to open; none given: no condition
    // what the opened lock switches, and the arrows it leaves
    std::vector<engine::ObjRef> clearOnObjects, clearOffObjects;
    int clearArrow_1Bottom_2Middle_3Top = 1;

    static void Describe(engine::Schema<MatchPasswordClick>& s);
    void OnClick() override;

private:
    engine::Seq Solved();
    void Open();
};

}  // namespace game

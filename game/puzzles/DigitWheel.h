// A wheel of digit objects of which one is shown at a time: the shown digit is the highest
// index whose object's own active flag is set (0 when none is); a turn hides it and slides the
// next one, (current + 1) mod the number of digits, into its window. The padlock wheels, the
// book's wheels and the door's number wheels are all such wheels.
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

class DigitWheel {
public:
    // The shown digit: the highest index whose object's own active flag is set; 0 when none is.
    static int Current(const std::vector<engine::ObjRef>& numbers);
    // The digit after `current` on a wheel of `count` digits (0 for an empty wheel).
    static int Next(int current, int count);
    // Hides the shown digit, puts the next one at local (0, startY, 0) and shows it; returns the
    // next digit's object, or no object for a wheel without digits (logged once, nothing changes).
    static engine::ObjRef Advance(const std::vector<engine::ObjRef>& numbers, float startY);
    // A whole turn: Advance, then the game manager's linear Move of the new digit by (0, moveY)
    // over moveTime, started on `runner`.
    static void Turn(engine::Component& runner, const std::vector<engine::ObjRef>& numbers, float startY,
                     float moveY, float moveTime);
};

}  // namespace game

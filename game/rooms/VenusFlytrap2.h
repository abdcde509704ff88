// The flytrap's right head takes the fly (`fly`); the left head opens and shows the eyeball
// (`eyeball`).
#pragma once
#include "game/rooms/VenusFlytrap.h"

namespace game {

class VenusFlytrap2 : public VenusFlytrap {
public:
    VenusFlytrap2() : VenusFlytrap(Head::Right) {}
    static void Describe(engine::Schema<VenusFlytrap2>& s) {
        s.summary("The flytrap's right head takes the fly (`fly`); the left head opens and shows the eyeball (`eyeball`)."); DescribeFamily(s, "fly", "eyeball"); }
};

}  // namespace game

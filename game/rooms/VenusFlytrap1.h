// The flytrap's left head takes the beetle (`insect`); the right head opens and shows the faucet
// handle (`toiletLever`).
#pragma once
#include "game/rooms/VenusFlytrap.h"

namespace game {

class VenusFlytrap1 : public VenusFlytrap {
public:
    VenusFlytrap1() : VenusFlytrap(Head::Left) {}
    static void Describe(engine::Schema<VenusFlytrap1>& s) {
        s.summary("The flytrap's left head takes the beetle (`insect`); the right head opens and shows the faucet handle (`toiletLever`)."); DescribeFamily(s, "insect", "toiletLever"); }
};

}  // namespace game

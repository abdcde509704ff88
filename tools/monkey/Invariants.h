// The invariants the monkey checks after every frame of the Game scene (see main.cpp).
#pragma once
#include <deque>
#include <set>
#include <string>

#include "engine/World.h"

namespace game {
class GameManager;
}

namespace monkey {

// a cover up longer than this never clears (the longest is the intro's end: 8.75 s, from the
// cover going up through the music starting to its three-second fade out)
inline constexpr double kFadeLimit = 15;
// the arrows may disagree with the view while they change; longer than this is a fault
inline constexpr double kArrowGrace = 4;

struct Invariants {
    // Log lines from before are not its business.
    explicit Invariants(engine::World& world);
    // Checks every invariant now; false with `failure` saying what broke.
    bool Check();
    std::string failure;
    bool trace = false;  // prints every change of the view and of the arrows shown (stderr)

private:
    engine::World& w;
    double fadeSince = -1;
    double arrowsWrongSince = -1;
    std::string arrowsWrongWhy;
    std::string traced;
    size_t logSeen = 0;
    std::set<game::GameManager*> managers;
    game::GameManager* lastInstance = nullptr;
    bool Fail(const std::string& why);
    void TrackManagers();
    bool Fades();
    bool Inventory();
    bool Log();
    bool Arrows();
    std::string ArrowsWrong();
};

}  // namespace monkey

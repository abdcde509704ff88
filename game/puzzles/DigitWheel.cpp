/*
 * Turns a wheel without storing an index: the shown digit is worked out from the objects' active
 * flags at every turn.
 */
#include "game/puzzles/DigitWheel.h"

#include "engine/Log.h"
#include "game/core/GameManager.h"

namespace game {

int DigitWheel::Current(const std::vector<engine::ObjRef>& numbers) {
    for (int i = int(numbers.size()) - 1; i >= 0; --i) {
        engine::ObjRef o = numbers[i];
        if (o.get() && o->activeSelf()) return i;
    }
    return 0;
}

int DigitWheel::Next(int current, int count) { return count > 0 ? (current + 1) % count : 0; }

engine::ObjRef DigitWheel::Advance(const std::vector<engine::ObjRef>& numbers, float startY) {
    if (numbers.empty()) {
        engine::LogOnce("a digit wheel without digits does not turn");
        return {};
    }
    int i = Current(numbers);
    // On ten digits, 9 is followed by (9 + 1) % 10 = 0. On a wheel of one digit the next is the
    // current one, so hiding must come before showing, or the wheel would end up blank.
    int next = Next(i, int(numbers.size()));
    GameManager::instance->ActiveOff(numbers[i]);
    engine::ObjRef n = numbers[next];
    n->setLocalPosition({0, startY, 0});
    GameManager::instance->ActiveOn(n);
    return n;
}

void DigitWheel::Turn(engine::Component& runner, const std::vector<engine::ObjRef>& numbers, float startY,
                      float moveY, float moveTime) {
    engine::ObjRef n = Advance(numbers, startY);
    if (n.isNone()) return;
    runner.StartSequence(GameManager::instance->Move(n, 0, moveY, moveTime));
}

}  // namespace game

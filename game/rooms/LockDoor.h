// A locked door on the panorama: a knock says it is locked, and the door is busy for a while
// after each knock (knocks meanwhile are ignored).
#pragma once
#include "engine/Registry.h"

namespace game {

class LockDoor : public engine::Component {
public:
    int textNumber = 0;
    int sfxNumber = 0;
    float waitTime = 0;  // seconds the door stays busy after a knock

    static void Describe(engine::Schema<LockDoor>& s);
    void Start() override;
    void OnClick() override;

private:
    engine::Seq Knock();
    bool work_ = false;
};

}  // namespace game

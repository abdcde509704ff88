// When it starts, after a delay, plays a piece of music.
#pragma once

#include "engine/Registry.h"

namespace game {

class StartBGM : public engine::Component {
public:
    int bgmNumber = 0;  // played whatever the number
    float delayTime = 0;

    static void Describe(engine::Schema<StartBGM>& s);
    void Start() override;
};

}  // namespace game

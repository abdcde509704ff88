// On the title screen: with the options of an earlier run, straight to the title menu; on a
// first run the language choice stays on screen (the desktop edition goes full screen).
#pragma once
#include "engine/Registry.h"

namespace game {

class DoesSaveExist : public engine::Component {
public:
    engine::ObjRef menuFade;
    engine::ObjRef steamManager;

    static void Describe(engine::Schema<DoesSaveExist>& s);
    void Start() override;
};

}  // namespace game

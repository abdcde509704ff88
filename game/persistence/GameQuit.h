// Quits at once, without saving the options.
#pragma once
#include "engine/Registry.h"

namespace game {

class GameQuit : public engine::Component {
public:
    static void Describe(engine::Schema<GameQuit>& s) {
        s.summary("Quits at once, without saving the options.");
    }
    void OnClick() override;
};

}  // namespace game

// Yes in a confirmation box: quits the game, or deletes the saved game and starts the scene
// again from its title. Both save the options first.
#pragma once
#include "engine/Registry.h"

namespace game {

class Option_GameExit_Reset_Yes_Button : public engine::Component {
public:
    bool exit = false;
    bool reset = false;

    static void Describe(engine::Schema<Option_GameExit_Reset_Yes_Button>& s);
    void OnClick() override;
};

}  // namespace game

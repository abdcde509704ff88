// The options icon, always on screen: opens the options panel (while options are allowed).
#pragma once
#include "engine/Registry.h"

namespace game {

class OptionIcon : public engine::Component {
public:
    engine::ObjRef option;
    engine::ObjRef optionBackground;

    static void Describe(engine::Schema<OptionIcon>& s);
    void OnClick() override;
};

}  // namespace game

// The options panel's close button: closes the panel and both confirmation boxes, saves the
// options.
#pragma once
#include "engine/Registry.h"

namespace game {

class OptionExit : public engine::Component {
public:
    engine::ObjRef option;
    engine::ObjRef exitSure;
    engine::ObjRef resetSure;

    static void Describe(engine::Schema<OptionExit>& s);
    void OnClick() override;
};

}  // namespace game

// The confirm button of the first-run language screen.
#pragma once
#include <vector>

#include "engine/Registry.h"

namespace game {

class StartLanguageExit : public engine::Component {
public:
    engine::ObjRef optionCheck;
    std::vector<engine::ObjRef> optionLanguages;
    engine::ObjRef menuFade;

    static void Describe(engine::Schema<StartLanguageExit>& s);
    void OnClick() override;
};

}  // namespace game

// A language button: chooses its language for every text printed from now on and moves the
// check mark onto itself.
#pragma once
#include "engine/Registry.h"

namespace game {

class ChangeLanguage : public engine::Component {
public:
    engine::ObjRef check;
    int languageNumber = 0;

    static void Describe(engine::Schema<ChangeLanguage>& s);
    void OnClick() override;
};

}  // namespace game

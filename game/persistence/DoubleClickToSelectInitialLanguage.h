// A language button of the first-run screen: a second click within doubleClickTime confirms
// the language (the button's ChangeLanguage has chosen it on the first).
#pragma once
#include <vector>

#include "engine/Registry.h"

namespace game {

class DoubleClickToSelectInitialLanguage : public engine::Component {
public:
    engine::ObjRef optionCheck;
    std::vector<engine::ObjRef> optionLanguages;
    engine::ObjRef menuFade;
    float doubleClickTime = 0.5f;

    static void Describe(engine::Schema<DoubleClickToSelectInitialLanguage>& s);
    void Start() override;
    void OnClick() override;

private:
    engine::Seq ClickRemember();
    void Go();
    bool click_ = false;
};

}  // namespace game

// The top arrow. No view of the game has a way up, so its view steps change nothing: when it
// is shown it only darkens and lightens the screen.
#pragma once
#include "game/navigation/ScreenArrowUpDown.h"

namespace game {

class ScreenArrow_Top : public ScreenArrowUpDown {
public:
    static void Describe(engine::Schema<ScreenArrow_Top>& s) {
        s.summary("The top arrow: no view has a way up, so when shown it only darkens and lightens the screen.");
        s.field<std::vector<std::string>>("longFadePlace", &ScreenArrow_Top::longFadePlace);
    }

    engine::Seq TopFade(float t) { return FadeStep(t); }
    void Work_1() override {}
    void Work_015() override {}

protected:
    bool KeyWentDown() const override;  // Escape or Up Arrow
    engine::Seq FadeSequence(float t) override { return TopFade(t); }
};

}  // namespace game

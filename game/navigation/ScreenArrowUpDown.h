// What the top and bottom arrows share: a key or click starts Work, which picks the long or
// short fade by the current view and runs a view step in the dark.
#pragma once
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class ScreenArrowUpDown : public engine::Component {
public:
    static constexpr float kLongFade = 1;
    static constexpr float kShortFade = 0.15f;

    std::vector<std::string> longFadePlace;  // views whose arrow action uses the long fade

    void Update() override;
    void OnClick() override;

    // Chooses the fade time (long when the view is listed in longFadePlace) and starts the
    // arrow's fade sequence with it.
    void Work();
    virtual void Work_1() = 0;    // the long view step
    virtual void Work_015() = 0;  // the short view step

    // The fade time Work would choose for the current view.
    float FadeTime() const;

protected:
    virtual bool KeyWentDown() const = 0;
    virtual engine::Seq FadeSequence(float t) = 0;  // TopFade / BottomFade
    // The body of TopFade and BottomFade: darken over t, run the step, lighten over t.
    engine::Seq FadeStep(float t);
};

}  // namespace game

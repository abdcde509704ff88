// A plain flush lever: a click in its view runs the flush motion and nothing else.
#pragma once
#include <optional>
#include <string>

#include "engine/Registry.h"
#include "game/puzzles/FlushMotion.h"

namespace game {

class ToiletLeverNomal : public engine::Component {
public:
    std::optional<std::string> nowPosition;  // the view the lever answers in; empty: the plain screens
    float leverRotateZ = 0;                  // degrees of the swing about z
    float leverRotateTime = 0;               // seconds of each swing
    int sfxNumber = 0;                       // the flush sound

    static void Describe(engine::Schema<ToiletLeverNomal>& s);
    void OnClick() override;
    void Awake() override;
    void OnDisable() override;

private:
    LeverRest rest_;
};

}  // namespace game

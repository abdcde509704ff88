// The lever of the clogged toilet: every pull shows a text with its flush; once the plunger has
// been shown in the bowl, the lever that is in mid-pull does not give its click area back.
#pragma once
#include <optional>
#include <string>

#include "engine/Registry.h"
#include "game/puzzles/FlushMotion.h"

namespace game {

class ToiletLeverClogged : public engine::Component {
public:
    std::optional<std::string> nowPosition;
    float leverRotateZ = 0;
    float leverRotateTime = 0;
    int sfxNumber = 0;
    int textNumber = 0;      // the text shown for 3 seconds on every pull
    engine::ObjRef plunger;  // while it is active the lever does not answer again

    static void Describe(engine::Schema<ToiletLeverClogged>& s);
    void OnClick() override;
    void Awake() override;
    void OnDisable() override;

private:
    LeverRest rest_;
    engine::Seq Pull();
};

}  // namespace game

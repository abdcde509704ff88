// Enters a view by putting the camera at a fixed place (and the restroom background back to
// its plain placement), under a screen fade.
#pragma once
#include <optional>
#include <string>

#include "engine/Registry.h"

namespace game {

class CameraMoveTargetPos : public engine::Component {
public:
    std::optional<std::string> nowPosition;  // empty: the plain screens
    std::string changePosition;              // stays as given: empty sets the view to ""
    float targetX = 0;
    float targetY = 0;
    float fadeTime = 0.15f;
    int Arrow_Bottom1_Middle2_Top3_None4 = 0;

    static void Describe(engine::Schema<CameraMoveTargetPos>& s) {
        s.summary("Enters a view by putting the camera at a fixed place (and the restroom background back to its plain placement), under a screen fade.");
        s.field("nowPosition", &CameraMoveTargetPos::nowPosition);
        s.field("changePosition", &CameraMoveTargetPos::changePosition);
        s.field("targetX", &CameraMoveTargetPos::targetX);
        s.field("targetY", &CameraMoveTargetPos::targetY);
        s.field("fadeTime", &CameraMoveTargetPos::fadeTime);
        s.field("Arrow_Bottom1_Middle2_Top3_None4", &CameraMoveTargetPos::Arrow_Bottom1_Middle2_Top3_None4);
    }

    void OnClick() override;

private:
    engine::Seq MoveToTarget();
};

}  // namespace game

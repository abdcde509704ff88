// Zooms into a close-up of the restroom by moving and scaling the background.
#pragma once
#include "game/navigation/CameraZoomBase.h"

namespace game {

class CameraZoom : public CameraZoomBase {
public:
    int arrowNuber_Bottom1_Middle2_Top3_None4 = 0;

    static void Describe(engine::Schema<CameraZoom>& s) {
        s.summary("Zooms into a close-up of the restroom by moving and scaling the background.");
        DescribeZoom(s, "arrowNuber_Bottom1_Middle2_Top3_None4", &CameraZoom::arrowNuber_Bottom1_Middle2_Top3_None4);
    }

protected:
    void SetArrows() override;
};

}  // namespace game

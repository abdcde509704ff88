// The zoom for objects of the scrolling panorama: it also stops a pan, centres the camera on
// the clicked object and puts the scroll shadow under the camera. Its arrow number also takes
// 5 (the scroll arrows).
#pragma once
#include "game/navigation/CameraZoomBase.h"

namespace game {

class CameraZoomScroolShadow : public CameraZoomBase {
public:
    static constexpr float kCentreOffset = 240;

    int arrowNuber_Bottom1_Middle2_Top3_None4_Scroll5 = 0;

    static void Describe(engine::Schema<CameraZoomScroolShadow>& s) {
        s.summary("The zoom for objects of the scrolling panorama: it also stops a pan, centres the camera on the clicked object and puts the scroll shadow under the camera.");
        DescribeZoom(s, "arrowNuber_Bottom1_Middle2_Top3_None4_Scroll5",
                     &CameraZoomScroolShadow::arrowNuber_Bottom1_Middle2_Top3_None4_Scroll5);
    }

    void BeforeBackgroundAhead(engine::World& w, const GameManager& gm, engine::LookaheadView& v) const override;

protected:
    void BeforeBackground() override;
    void SetArrows() override;

private:
    float CameraX() const;  // the camera centred on the clicked object
};

}  // namespace game

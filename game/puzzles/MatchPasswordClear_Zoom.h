// Finishes a zoomed dial lock: when its object (the lock's `clear`) is activated and the
// component starts, the screen fades to the opened view.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class MatchPasswordClear_Zoom : public engine::Component {
public:
    std::optional<std::string> clearChangePosition;
    int clearArrow_1Up_2Middle_3Down = 0;  // 1 bottom, 2 middle, 3 top; others leave them hidden
    engine::ObjRef clearZoomBackGround;
    float clearBackGroundX = 0, clearBackGroundY = 0;
    float clearBackGroundScaleX = 1, clearBackGroundScaleY = 1;
    std::vector<engine::ObjRef> clearOnObjects, clearOffObjects;
    std::vector<engine::ObjRef> clearCollierOnObjects, clearCollierOffObjects;

    static void Describe(engine::Schema<MatchPasswordClear_Zoom>& s);
    void Start() override;

private:
    engine::Seq Open();
};

}  // namespace game

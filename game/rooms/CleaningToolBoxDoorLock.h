// The padlock of the cleaning tool box. It answers in two views: in cubicle 1's door lock view
// it is only "locked"; in the tool box's lock view its key opens it (used up), the lid swings
// open, and the player is returned to the right end of the panorama.
#pragma once
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class CleaningToolBoxDoorLock : public engine::Component {
public:
    std::string itemString;  // the key
    int textNumber = 0;
    // [0] the lid that swings, [1] and [2] the parts whose draw order changes mid-swing
    std::vector<engine::ObjRef> textImage;
    std::vector<engine::ObjRef> locks;             // [0] locked, [1] open
    std::vector<engine::ObjRef> cleaningSupplies;  // [0] before, [1] the open box's contents
    float rotateTime = 0;                          // seconds of the swing
    float delayTime1 = 0;

    static void Describe(engine::Schema<CleaningToolBoxDoorLock>& s);
    void OnClick() override;

private:
    engine::Seq Open();
};

}  // namespace game

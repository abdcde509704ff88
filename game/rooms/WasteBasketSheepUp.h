// The waste basket of cubicle 1: the view closes in and a sheep rises out of the paper. It
// works once: afterwards the sheep is up and the basket does not answer again.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class WasteBasketSheepUp : public engine::Component {
public:
    std::optional<std::string> nowPosition;
    engine::ObjRef sheep;
    engine::ObjRef paper;
    std::vector<engine::ObjRef> zooms;  // [0] the basket's zoom before, [1] after the sheep
    float delayTime1 = 0;
    float cameraMoveTime = 0;
    float delayTime2 = 0;
    float moveY = 0;
    float moveTime = 0;

    static void Describe(engine::Schema<WasteBasketSheepUp>& s);
    void OnClick() override;

private:
    engine::Seq SheepUp();
};

}  // namespace game

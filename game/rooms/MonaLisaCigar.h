// The portrait's cigar: the lighter lights it, and a click on the lit cigar lets it burn
// through the canvas, which falls away.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class MonaLisaCigar : public engine::Component {
public:
    std::optional<std::string> nowPosition;
    std::string itemString;
    engine::ObjRef fire;
    engine::ObjRef ashesParent;
    engine::ObjRef ashes;
    float delayTime1 = 0;
    engine::ObjRef ashesMask;
    float burnTime = 0;
    std::vector<engine::ObjRef> offObjects;
    engine::ObjRef lastOffObject;

    static void Describe(engine::Schema<MonaLisaCigar>& s);
    void OnClick() override;

private:
    engine::Seq Light();
    engine::Seq Burn();
};

}  // namespace game

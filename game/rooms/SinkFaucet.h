// The tap of the right basin (two objects, open and shut, each naming the other): a click
// turns it, but not while blood, the finger or the beetle are in the basin.
#pragma once
#include <optional>
#include <string>

#include "engine/Registry.h"

namespace game {

class SinkFaucet : public engine::Component {
public:
    std::optional<std::string> nowPosition;
    engine::ObjRef anotherFaucet;
    engine::ObjRef blood;
    engine::ObjRef finger;
    engine::ObjRef insect;

    static void Describe(engine::Schema<SinkFaucet>& s);
    void OnClick() override;
};

}  // namespace game

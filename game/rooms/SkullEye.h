// One eye socket of the skull on the cleaning shelf. An eye put into an empty socket stays;
// when both eyes are in, the top of the skull lifts and the notes fall out.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class SkullEye : public engine::Component {
public:
    std::optional<std::string> nowPosition;
    std::string itemString;
    std::vector<engine::ObjRef> eyes;  // [0] this socket's eye, [1] the other socket's eye
    float delayTime1 = 0;
    std::vector<engine::ObjRef> skullTop;  // [0] the moving top, [1] the top at its end place
    float skullMoveTime = 0;
    std::vector<engine::ObjRef> notes;  // [0] the falling notes, [1] the notes at their end place
    float noteMoveTime = 0;
    engine::ObjRef scriptParent;

    static void Describe(engine::Schema<SkullEye>& s);
    void OnClick() override;

private:
    engine::Seq Open();
};

}  // namespace game

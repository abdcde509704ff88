// One of the portrait's eyebrows, plucked with the tweezers: it drops to the floor. The second
// one down brings the portrait's hand with the ring, and the eyebrows are done.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class MonaLisaEyebrow : public engine::Component {
public:
    std::optional<std::string> nowPosition;
    std::string itemString;
    engine::ObjRef anotherButton;               // the other eyebrow's click object
    engine::ObjRef eyebrows;                    // this eyebrow
    std::vector<engine::ObjRef> floorEyebrows;  // [0] one eyebrow on the floor, [1] two
    std::vector<engine::ObjRef> monaLisas;      // [0] the portrait before, [1] after the first
    float dropEyebrowY = 0;
    float dropEyebrowRotateZ = 0;
    float dropEyebrowTime = 0;
    float clearTime1 = 0;
    float clearTime2 = 0;
    engine::ObjRef hand;
    engine::ObjRef ring;
    float handMoveY = 0;
    float handMoveTime = 0;
    engine::ObjRef scriptParent;

    static void Describe(engine::Schema<MonaLisaEyebrow>& s);
    void OnClick() override;

private:
    engine::Seq FirstEyebrow();
    engine::Seq SecondEyebrow();
    void Drop();
    void Clicks(bool on);
};

}  // namespace game

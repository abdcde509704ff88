// The other pigeon by the cleaning sink: it chirps at every click until it is fed the
// earthworm (another item is refused with a text, and the player wishes for the earthworm);
// fed, a click sends it flying to its perch.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class CleaningSinkPigeon2 : public engine::Component {
public:
    std::optional<std::string> nowPosition;
    std::string itemString;
    std::vector<engine::ObjRef> pigeons;  // [0] waiting, [1] chirping, [2] fed, [3] flying, [4] landed
    float flyTime = 0;
    int wrongItemTextNumber = 0;  // a chirp with another item selected shows it; 0 shows nothing
    bool selfBubble = false;      // a chirp wishes for the item
    int selfBubbleImageNumber = 0;

    static void Describe(engine::Schema<CleaningSinkPigeon2>& s);
    void OnClick() override;
    void OnDisable() override;

private:
    void Chirp();
    engine::Seq Feed();
    engine::Seq FlyOff();
};

}  // namespace game

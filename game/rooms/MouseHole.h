// The mouse hole in the skirting board. Without the hand in it, something only breathes; with
// the hand, a click draws the hand back in, and if the cheese was there, leaves the reward.
// The hole's own click area comes back when the hand is clicked (MouseHoleHand). Two marks keep
// in a save what the hole's click did, and put it so again in a continued game: `outMark`, on
// once the hand has been drawn out (it stays out on the floor), and `waitMark`, on while the
// hole waits for a click on the hand (MouseHoleHand puts it off as the hole answers again).
#pragma once
#include <optional>
#include <string>

#include "engine/Registry.h"

namespace game {

class MouseHole : public engine::Component {
public:
    std::optional<std::string> nowPosition;
    engine::ObjRef cheese;
    engine::ObjRef reward;
    engine::ObjRef hand;
    engine::ObjRef outMark, waitMark;

    static void Describe(engine::Schema<MouseHole>& s);
    void OnClick() override;

private:
    engine::Seq HandBack();
};

}  // namespace game

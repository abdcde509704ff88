// The hand in the mouse hole: it takes the cigar (and something is shown for it); any other
// click sends it out of the hole and makes the hole clickable again, and says why it was no
// use: another item is refused with a text, and until the cigar has been given the player
// wishes for one (the `given` mark keeps that it was, in a save).
#pragma once
#include <optional>
#include <string>

#include "engine/Registry.h"

namespace game {

class MouseHoleHand : public engine::Component {
public:
    std::optional<std::string> nowPosition;
    engine::ObjRef mouseHole;
    std::string itemStrings;  // the item the hand accepts
    engine::ObjRef item;
    engine::ObjRef given;            // switched on with the item taken; stays on
    int wrongItemTextNumber = 0;     // shown when another item is selected; 0 shows nothing
    bool selfBubble = false;         // until the item is given, a click without it wishes for it
    int selfBubbleImageNumber = 0;

    static void Describe(engine::Schema<MouseHoleHand>& s);
    void OnClick() override;

private:
    engine::Seq TakeItem();
    engine::Seq HoleAnswersAgain();
};

}  // namespace game

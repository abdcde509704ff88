// The hand in the mouse hole: it takes the cigar (and something is shown for it); any other
// click sends it out of the hole and makes the hole clickable again.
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

    static void Describe(engine::Schema<MouseHoleHand>& s);
    void OnClick() override;

private:
    engine::Seq TakeItem();
    engine::Seq HoleAnswersAgain();
};

}  // namespace game

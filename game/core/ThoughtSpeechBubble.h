// A click that shows a thought bubble: the character's own bubble with one of its pictures, or a
// bubble of the scene. Nothing happens while the configured item is the selected one.
#pragma once
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class ThoughtSpeechBubble : public engine::Component {
public:
    bool self = false;
    std::string itemString;
    int selfBubbleImageNumber = 0;
    std::vector<engine::ObjRef> Bubbles;  // [0] the bubble, [1] the picture in it

    static void Describe(engine::Schema<ThoughtSpeechBubble>& s) {
        s.summary("A click that shows a thought bubble: the character's own bubble with one of its pictures, or a bubble of the scene.");
        s.field("self", &ThoughtSpeechBubble::self);
        s.field("itemString", &ThoughtSpeechBubble::itemString);
        s.field("selfBubbleImageNumber", &ThoughtSpeechBubble::selfBubbleImageNumber);
        s.field("Bubbles", &ThoughtSpeechBubble::Bubbles).Length(2);
    }

    void OnClick() override;
};

}  // namespace game

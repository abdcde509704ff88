// On click in its view, accepts the selected item when it is the expected one (consumes it,
// plays a sound, shows a text, switches objects), and refuses any other.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class UseItem : public engine::Component {
public:
    bool useItem = true;                     // consume the selected item on success
    std::optional<std::string> nowPosition;  // the view it acts in; empty: the plain screens
    std::string itemString;                  // identity name of the item that must be selected
    int trueSoundNumber = 5;                 // 0 plays nothing
    int trueTextNumber = 0;                  // 0 shows nothing
    float trueTextTime = 0;
    std::vector<engine::ObjRef> trueOnObjects, trueOffObjects;
    int falseSoundNumber = 0;
    int falseTextNumber = 0;
    float falseTextTime = 0;
    // with another item selected the refusal shows this text instead (for falseTextTime, or 3 s
    // when that is 0): "That doesn't go there." where the empty hand hears "Nothing happens.";
    // 0 answers a wrong item as the empty hand
    int wrongItemTextNumber = 0;
    std::vector<engine::ObjRef> falseOnObjects, falseOffObjects;
    std::vector<engine::ObjRef> bubbles;  // empty, or a thought bubble and its picture
    bool selfBubble = false;
    int selfBubbleImageNumber = 0;

    // A refusal switches falseOnObjects on and then falseOffObjects off, as a GetItem's
    // refusal does: a scene that lists objects there means them to change.
    static constexpr bool kFailureSwitchesObjects = true;

    static void Describe(engine::Schema<UseItem>& s);
    void OnClick() override;

private:
    void Success();
    void Failure();
};

}  // namespace game

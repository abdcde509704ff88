// On click, puts an item into the inventory, optionally only while a needed item is selected;
// otherwise refuses with a text, a sound, a thought bubble and objects switched.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class GameManager;

class GetItem : public engine::Component {
public:
    bool useItem = false;               // consume the selected item before the new one is stored
    bool activeOffGameObject = true;    // hide this object when the item is given
    bool printItemString = true;        // show the item's name for 3 seconds when given
    std::optional<std::string> needItemString;  // item that must be selected; empty: none
    std::vector<std::string> itemName;  // one name per language; [0] is the identity name
    bool playSFX = true;
    int sfxNumber = 0;                  // sound of the give
    engine::ObjRef itemImage;           // the picture shown in the inventory panel
    std::vector<engine::ObjRef> onObjects, offObjects;  // switched after a give
    int falseTextNumber = 0;            // refusal text; 0 shows nothing
    float falseStringTime = 0;
    int falseSFXNumber = 0;             // refusal sound; 0 plays nothing
    std::vector<engine::ObjRef> falseOnObjects, falseOffObjects;  // switched on refusal
    std::vector<engine::ObjRef> bubbles;  // empty, or a thought bubble and its picture
    bool selfBubble = false;            // on refusal, the character's own thought bubble
    int selfBubbleImageNumber = 0;

    static void Describe(engine::Schema<GetItem>& s);
    void OnClick() override;

private:
    void Give(GameManager& gm);
    void Refuse();
};

}  // namespace game

// On click in its view, takes a named item out of the inventory (when the player holds it).
#pragma once
#include <optional>
#include <string>

#include "engine/Registry.h"

namespace game {

class RemoveItem : public engine::Component {
public:
    std::optional<std::string> nowPosition;  // the view it acts in; empty: the plain screens
    std::string itemString;                  // identity name of the item to take
    engine::ObjRef itemImage;                // its picture in the inventory panel
    bool sfxPlay = false;                    // play sfxNumber first
    int sfxNumber = 0;

    static void Describe(engine::Schema<RemoveItem>& s);
    void OnClick() override;
};

}  // namespace game

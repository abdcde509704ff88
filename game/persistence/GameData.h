// The saved game: the inventory, where the item pictures stand, the activation of three lists
// of scene objects and the camera height. Written as one JSON object, keys in this order.
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

struct GameData {
    std::vector<std::string> haveItem;       // identity name per slot; "" for an empty slot
    std::vector<std::string> haveItemNames;  // entry 10 x language + slot
    std::vector<bool> itemImages;            // picture i is in the inventory
    std::vector<float> itemImageX;           // its local x in the panel (0 when not)
    std::vector<float> itemImageY;           // its local y (1260 when not)
    std::vector<bool> objectActive0;
    std::vector<bool> objectActive1;
    std::vector<bool> objectActive2;
    std::vector<bool> objectActive3;         // never filled
    std::vector<bool> objectActive4;         // never filled
    float cameraPositionY = 0;               // written, never read back
};

nlohmann::ordered_json ToJson(const GameData& d);
// Reads a game record. False, with the reason, when a key is missing or of the wrong type;
// objectActive3, objectActive4 and cameraPositionY are not read.
bool FromJson(const nlohmann::json& j, GameData& out, std::string& why);

}  // namespace game

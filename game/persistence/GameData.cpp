/*
 * Converts the game record to and from JSON. ToJson writes each field under its own name, while
 * FromJson checks and reads eight arrays through Strings, Bools and Numbers, which share Member
 * for finding the key. The first problem ends the reading, and its reason travels back in `why`.
 * Key names must match in both directions, or files just written would be refused.
 */
#include "game/persistence/GameData.h"

#include <cmath>

#include "game/persistence/SaveFiles.h"

namespace game {

namespace {
using nlohmann::json;

// Starts from an explicit array so that an empty vector is written as [] and not as null, which
// Member would refuse. The cast gives a plain bool even where a vector<bool> element is a proxy
// object.
template <class T>
nlohmann::ordered_json Array(const std::vector<T>& v) {
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    for (const auto& e : v) a.push_back(static_cast<T>(e));
    return a;
}

// The returned pointer refers into `j` and is good only as long as `j` lives unchanged. A key that
// is present but null counts as "not an array".
const json* Member(const json& j, const char* key, std::string& why) {
    auto it = j.find(key);
    if (it == j.end()) {
        why = std::string("\"") + key + "\" is missing";
        return nullptr;
    }
    if (!it->is_array()) {
        why = std::string("\"") + key + "\" is not an array";
        return nullptr;
    }
    return &*it;
}

// strings; a null entry reads as an empty string
bool Strings(const json& j, const char* key, std::vector<std::string>& out, std::string& why) {
    const json* a = Member(j, key, why);
    if (!a) return false;
    out.clear();
    for (const auto& e : *a) {
        // A null still takes up a place, so later entries keep their index: ["a", null, "b"] gives
        // "a", "", "b".
        if (e.is_null()) out.emplace_back();
        else if (e.is_string()) out.push_back(e.get<std::string>());
        else {
            why = std::string("\"") + key + "\" holds a value that is not a string";
            return false;
        }
    }
    return true;
}

// On failure `out` may hold the entries before the bad one; FromJson passes its local record, so
// callers never see such a half-read list.
bool Bools(const json& j, const char* key, std::vector<bool>& out, std::string& why) {
    const json* a = Member(j, key, why);
    if (!a) return false;
    out.clear();
    for (const auto& e : *a) {
        if (!e.is_boolean()) {
            why = std::string("\"") + key + "\" holds a value that is not true or false";
            return false;
        }
        out.push_back(e.get<bool>());
    }
    return true;
}

bool Numbers(const json& j, const char* key, std::vector<float>& out, std::string& why) {
    const json* a = Member(j, key, why);
    if (!a) return false;
    out.clear();
    for (const auto& e : *a) {
        float v = 0;
        if (!JsonFloat(e, v)) {
            why = std::string("\"") + key + "\" holds a value that is not a number of the game's range";
            return false;
        }
        out.push_back(v);
    }
    return true;
}
}  // namespace

nlohmann::ordered_json ToJson(const GameData& d) {
    // ordered_json keeps the keys in the order they are added here.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["haveItem"] = Array(d.haveItem);
    j["haveItemNames"] = Array(d.haveItemNames);
    j["itemImages"] = Array(d.itemImages);
    j["itemImageX"] = Array(d.itemImageX);
    j["itemImageY"] = Array(d.itemImageY);
    j["objectActive0"] = Array(d.objectActive0);
    j["objectActive1"] = Array(d.objectActive1);
    j["objectActive2"] = Array(d.objectActive2);
    j["objectActive3"] = Array(d.objectActive3);
    j["objectActive4"] = Array(d.objectActive4);
    j["cameraPositionY"] = d.cameraPositionY;
    return j;
}

bool FromJson(const json& j, GameData& out, std::string& why) {
    if (!j.is_object()) {
        why = "not a JSON object";
        return false;
    }
    // Reading goes into a local record that replaces `out` only after each list has passed, so a
    // refused file leaves the caller's data as it was. On success the whole record is replaced:
    // the fields not read come out as empty lists and a camera height of 0.
    GameData d;
    if (!Strings(j, "haveItem", d.haveItem, why) || !Strings(j, "haveItemNames", d.haveItemNames, why) ||
        !Bools(j, "itemImages", d.itemImages, why) || !Numbers(j, "itemImageX", d.itemImageX, why) ||
        !Numbers(j, "itemImageY", d.itemImageY, why) || !Bools(j, "objectActive0", d.objectActive0, why) ||
        !Bools(j, "objectActive1", d.objectActive1, why) || !Bools(j, "objectActive2", d.objectActive2, why))
        return false;
    out = std::move(d);
    return true;
}

}  // namespace game

/*
 * Converts the options record to and from JSON. FromJson checks the language against the number of
 * text tables the caller gives, then reads four floats through Number. It fills a local record and
 * copies it to `out` at the end, so a refused file changes nothing for the caller.
 */
#include "game/persistence/OptionData.h"

#include <cmath>

#include "game/persistence/SaveFiles.h"

namespace game {

namespace {
using nlohmann::json;

// Sets `out` only when the key exists and JsonFloat accepts its value.
bool Number(const json& j, const char* key, float& out, std::string& why) {
    auto it = j.find(key);
    if (it == j.end()) {
        why = std::string("\"") + key + "\" is missing";
        return false;
    }
    float v = 0;
    if (!JsonFloat(*it, v)) {
        why = std::string("\"") + key + "\" is not a number of the game's range";
        return false;
    }
    out = v;
    return true;
}
}  // namespace

nlohmann::ordered_json ToJson(const OptionData& d) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["languageNumber"] = d.languageNumber;
    j["resolutionPosX"] = d.resolutionPosX;
    j["masterVolume"] = d.masterVolume;
    j["bgmVolume"] = d.bgmVolume;
    j["effectVolume"] = d.effectVolume;
    return j;
}

bool FromJson(const json& j, OptionData& out, int languages, std::string& why) {
    if (!j.is_object()) {
        why = "not a JSON object";
        return false;
    }
    OptionData d;
    auto lang = j.find("languageNumber");
    if (lang == j.end()) {
        why = "\"languageNumber\" is missing";
        return false;
    }
    // an integer, also when written as 7.0
    double n = lang->is_number() ? lang->get<double>() : NAN;
    // A value that is not a number became NAN above and fails the first test. With 3 languages,
    // 2.0 passes, 2.5 differs from its floor and 3 is too high. Testing the double before the cast
    // keeps huge values from overflowing the int.
    if (!std::isfinite(n) || n != std::floor(n) || n < 0 || n >= languages) {
        why = "\"languageNumber\" is not a language of the game";
        return false;
    }
    d.languageNumber = static_cast<int>(n);
    if (!Number(j, "resolutionPosX", d.resolutionPosX, why) || !Number(j, "masterVolume", d.masterVolume, why) ||
        !Number(j, "bgmVolume", d.bgmVolume, why) || !Number(j, "effectVolume", d.effectVolume, why))
        return false;
    out = d;
    return true;
}

}  // namespace game

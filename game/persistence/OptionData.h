// The saved options: the language, the resolution check mark's x and the three volumes.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace game {

struct OptionData {
    int languageNumber = 0;
    float resolutionPosX = 0;
    float masterVolume = 0;
    float bgmVolume = 0;
    float effectVolume = 0;
};

nlohmann::ordered_json ToJson(const OptionData& d);
// Reads an options record; `languages` is the number of text tables (the language must be one
// of them). False, with the reason, when a key is missing, of the wrong type or out of range.
bool FromJson(const nlohmann::json& j, OptionData& out, int languages, std::string& why);

}  // namespace game

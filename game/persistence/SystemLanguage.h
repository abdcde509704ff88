// The first-run language screen starts on the system's language: on a first run (no options
// file) the check mark and the game's language go to the language the system prefers, if the
// game has it. The player still confirms it (or picks another) as on any first run.
#pragma once
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class SystemLanguage : public engine::Component {
public:
    std::vector<engine::ObjRef> languages;  // the first-run screen's buttons, by language number
    std::vector<std::string> codes;         // each language's tag ("en", "zh-Hans"), by number
    engine::ObjRef check;                   // the first-run screen's check mark

    static void Describe(engine::Schema<SystemLanguage>& s);
    void Start() override;
    // Moves the check mark and the game's language to the best of `locales`; false when the
    // game has none of them (English stays).
    bool Preselect(const std::vector<std::string>& locales);
};

}  // namespace game

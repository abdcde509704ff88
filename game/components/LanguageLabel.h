// A fixed label of the menus (a button's caption, a section title, a confirmation question) in
// the language the player chose: it keeps its object's text equal to labels[L], L being the
// game manager's language number, from the moment the object is shown and again whenever the
// language changes while it is shown. A scene fills both lists from the language files:
//
//     {"type": "LanguageLabel", "labels": {"$texts": "ui.quit"}, "codes": {"$texts": "code"}}
//
// `codes` gives each label the font of its language (the text's `lang`); left empty, the text
// keeps the font it was written with. A language number without a label shows nothing and is
// logged once; without a game manager the text is left as it stands.
#pragma once
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class LanguageLabel : public engine::Component {
public:
    std::vector<std::string> labels;  // one per language, in language order
    std::vector<std::string> codes;   // the language code of each label (its font), or none

    static void Describe(engine::Schema<LanguageLabel>& s);
    void OnEnable() override;
    void Update() override;

private:
    void Show(int language);
    int shown_ = -1;  // the language number the text was last set for, -1 = none yet
};

}  // namespace game

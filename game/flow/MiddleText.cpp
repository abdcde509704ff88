/*
 * Reads and writes one shared text element, the one on the game manager's middleText object, and
 * prepares strings for display. The element is looked up again on each call, so without a manager
 * or a text element the setters do nothing and the font size reads as 0.
 */
#include "game/flow/MiddleText.h"

#include "engine/Log.h"
#include "game/core/GameManager.h"

namespace game {

namespace {
engine::TextElement* Line() {
    GameManager* gm = GameManager::instance;
    if (!gm) return nullptr;
    engine::GameObject* o = gm->middleText.get();
    if (!o || !o->text) {
        engine::LogOnce("the game manager's middleText is not a text element");
        return nullptr;
    }
    return &*o->text;
}
}  // namespace

std::string CurrentTextOrEmpty(int number) {
    GameManager* gm = GameManager::instance;
    const std::string* t = gm ? gm->CurrentText(number) : nullptr;
    return t ? *t : std::string();
}

void SetMiddleText(const std::string& s) {
    if (engine::TextElement* t = Line()) t->text = s;
}

float MiddleTextFontSize() {
    engine::TextElement* t = Line();
    return t ? t->fontSize : 0;
}

void SetMiddleTextFontSize(float size) {
    if (engine::TextElement* t = Line()) t->fontSize = size;
}

std::string WithLineBreaks(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        // The bounds test comes before the look ahead, so a lone backslash at the end is copied as
        // it is. The four characters a, backslash, n, b come out as three.
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

}  // namespace game

/*
 * OnEnable writes the label whenever the object is shown, and Update compares the manager's
 * language number with the one last written, so the text is set again only after a change.
 */
#include "game/components/LanguageLabel.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "game/core/GameManager.h"
#include "game/core/Inventory.h"

namespace game {

void LanguageLabel::Describe(engine::Schema<LanguageLabel>& s) {
    s.summary("A fixed menu label (a caption, a title, a question) in the player's language: its text follows labels[L] whenever it is shown or the language changes.");
    s.field("labels", &LanguageLabel::labels).Length(kLanguageCount);
    s.field("codes", &LanguageLabel::codes).Lengths({0, kLanguageCount});
}

void LanguageLabel::OnEnable() {
    if (GameManager* gm = GameManager::instance) Show(gm->languageNumber);
}

void LanguageLabel::Update() {
    GameManager* gm = GameManager::instance;
    if (gm && gm->languageNumber != shown_) Show(gm->languageNumber);
}

void LanguageLabel::Show(int language) {
    // Recorded before the checks, so that a missing text or label is not tried again by Update
    // every frame.
    shown_ = language;
    engine::GameObject& o = gameObject();
    if (!o.text) {
        engine::LogOnce("language label \"" + o.path() + "\": the object has no text");
        return;
    }
    if (language < 0 || language >= int(labels.size())) {
        engine::LogOnce("language label \"" + o.path() + "\": no label for language " + std::to_string(language));
        // Emptied so that the words of the previous language do not stay on the screen.
        o.text->text.clear();
        return;
    }
    o.text->text = labels[language];
    // An empty codes list fails this test for every language and leaves the font alone; negative
    // numbers have already returned above.
    if (language < int(codes.size())) o.text->lang = codes[language];
}

PORCELAIN_COMPONENT(LanguageLabel)

}  // namespace game

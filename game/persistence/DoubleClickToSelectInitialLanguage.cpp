/*
 * Turns two clicks on one button into a confirmation. The first click starts ClickRemember, which
 * holds click_ true for doubleClickTime; a click that finds it true goes on to
 * ConfirmInitialLanguage.
 */
#include "game/persistence/DoubleClickToSelectInitialLanguage.h"

#include "game/core/Inventory.h"
#include "game/persistence/InitialLanguage.h"

namespace game {

void DoubleClickToSelectInitialLanguage::Describe(engine::Schema<DoubleClickToSelectInitialLanguage>& s) {
    s.summary("A first-run language button: a second click within `doubleClickTime` confirms the language the first click chose.");
    s.field("optionCheck", &DoubleClickToSelectInitialLanguage::optionCheck);
    // ConfirmInitialLanguage indexes this list by language number, so its order must be that of
    // the languages.
    s.field("optionLanguages", &DoubleClickToSelectInitialLanguage::optionLanguages).Length(kLanguageCount);
    s.field("menuFade", &DoubleClickToSelectInitialLanguage::menuFade);
    s.field("doubleClickTime", &DoubleClickToSelectInitialLanguage::doubleClickTime);
}

void DoubleClickToSelectInitialLanguage::Start() { click_ = false; }

void DoubleClickToSelectInitialLanguage::OnClick() {
    if (click_) Go();
    else StartSequence(ClickRemember());
}

// The window runs from the first click. With the default 0.5 s, a click 0.3 s later confirms,
// while one 0.6 s later only opens a new window.
engine::Seq DoubleClickToSelectInitialLanguage::ClickRemember() {
    click_ = true;
    co_await engine::Wait(doubleClickTime);
    click_ = false;
}

void DoubleClickToSelectInitialLanguage::Go() { ConfirmInitialLanguage(optionCheck, optionLanguages, menuFade); }

PORCELAIN_COMPONENT(DoubleClickToSelectInitialLanguage)

}  // namespace game

// The first-run language screen: a double click on a language, or a click and the confirm
// button, saves the options and goes down to the title menu.
#include "persistence_fixture.h"
#include "game/persistence/ChangeLanguage.h"
#include "game/persistence/DoubleClickToSelectInitialLanguage.h"
#include "game/persistence/SaveTables.h"
#include "game/persistence/StartLanguageExit.h"

namespace gametest {
namespace {

using engine::ObjRef;
using engine::Vec3;

// Puts fifteen language buttons, a confirm button and a switched-off options panel on the
// fixture's scene and drives them with clicks. A language button carries two components: one sets
// the language and moves this screen's mark, the other waits for a second click within
// kDoubleClick. That second component and the confirm button are given the same options mark,
// option buttons and menu fade, so ExpectConfirmed serves both routes. The saved file, camera,
// music and armed buttons outlast a confirmation, so Again must run before the screen is used for
// another round.
class PersistenceFirstRun : public PersistenceFixture {
protected:
    static constexpr float kDoubleClick = 0.3f;
    std::vector<ObjRef> buttons;         // this screen's language buttons
    std::vector<ObjRef> optionLanguages; // the options panel's buttons
    ObjRef screenCheck, confirm, menuFade, optionPanel;

    void BuildMore() override {
        screenCheck = w.CreateObject("FirstRunCheck", ui);
        menuFade = MakeSprite("MenuFade", ui, {0, 0, 50}, false);
        menuFade->SetActive(false);
        optionPanel = w.CreateObject("OptionPanel", ui);
        for (int n = 0; n < 15; ++n) {
            ObjRef o = w.CreateObject("OptionLanguage" + std::to_string(n), optionPanel);
            // The option buttons stand where the table puts them, so ExpectConfirmed can compare
            // the moved mark with LanguageCheckPosition.
            o->setLocalPosition(game::LanguageCheckPosition(n));
            optionLanguages.push_back(o);
        }
        optionPanel->SetActive(false);
        for (int n = 0; n < 15; ++n) {
            // Eight buttons to a row, 400 apart, with n / 8 as integer division: n = 9 gives
            // column 1 and row 1, so x = -1000 and y = 200.
            ObjRef b = MakeSprite("Language" + std::to_string(n), ui,
                                  {-1400.0f + 400.0f * (n % 8), 600.0f - 400.0f * (n / 8), 0}, true, {300, 300});
            auto* c = w.Get(b)->AddComponent<game::ChangeLanguage>();
            c->check = screenCheck;
            c->languageNumber = n;
            auto* d = w.Get(b)->AddComponent<game::DoubleClickToSelectInitialLanguage>();
            d->optionCheck = languageCheck;
            d->optionLanguages = optionLanguages;
            d->menuFade = menuFade;
            d->doubleClickTime = kDoubleClick;
            buttons.push_back(b);
        }
        confirm = MakeSprite("Confirm", ui, {0, -800, 0}, true, {300, 200});
        auto* e = w.Get(confirm)->AddComponent<game::StartLanguageExit>();
        e->optionCheck = languageCheck;
        e->optionLanguages = optionLanguages;
        e->menuFade = menuFade;
    }

    // Confirmed: options saved with the language, the options mark on its button, one screen
    // down (after the zero-length fade), title music, the menu fade on.
    void ExpectConfirmed(int n) {
        // The move down waits for the fade, so the camera cannot be read in the click's own frame.
        StepFrames(3);
        // A failed ASSERT leaves this helper before ReadJson needs the file, but the calling test
        // goes on.
        ASSERT_TRUE(Exists("save0")) << n;
        EXPECT_EQ(ReadJson("save0")["languageNumber"], n);
        EXPECT_EQ(gm->languageNumber, n);
        EXPECT_EQ(languageCheck->localPosition(), game::LanguageCheckPosition(n));
        EXPECT_EQ(camera->position(), (Vec3{0, -2160, 0})) << n;
        EXPECT_EQ(audio->PlayingBGM(), 0);
        EXPECT_TRUE(Active(menuFade));
    }
    // Waits as long as ExpectConfirmed, so a confirmation begun by mistake would have time to
    // show. Callers that click again afterwards rely on these three frames staying inside the
    // double-click time.
    void ExpectStillChoosing() {
        StepFrames(3);
        EXPECT_FALSE(Exists("save0"));
        EXPECT_EQ(camera->position(), (Vec3{0, 0, 0}));
        EXPECT_FALSE(Active(menuFade));
    }
    // Back to the first-run screen, every button disarmed.
    void Again() {
        std::filesystem::remove(File("save0"));
        camera->setPosition({0, 0, 0});
        menuFade->SetActive(false);
        audio->StopBGM();
        // 0.4 s is longer than the 0.3 s window, so the last clicks cannot pair with the next
        // round's.
        StepSeconds(kDoubleClick + 0.1);
    }
};

TEST_F(PersistenceFirstRun, ADoubleClickOnEachLanguageConfirmsIt) {
    Build();
    for (int n = 0; n < 15; ++n) {
        Click(buttons[n]);
        EXPECT_EQ(gm->languageNumber, n);
        EXPECT_EQ(screenCheck->localPosition(), buttons[n]->localPosition());
        ExpectStillChoosing();
        Click(buttons[n]);
        ExpectConfirmed(n);
        Again();
    }
}

TEST_F(PersistenceFirstRun, ASecondClickAfterTheTimeOnlyArmsAgain) {
    Build();
    Click(buttons[4]);
    // After 0.35 s the second click counts as a first one; the third then falls inside the new
    // window and confirms.
    StepSeconds(kDoubleClick + 0.05);
    Click(buttons[4]);
    ExpectStillChoosing();
    Click(buttons[4]);
    ExpectConfirmed(4);
}

TEST_F(PersistenceFirstRun, ClickingAnotherLanguageSelectsItWithoutConfirming) {
    Build();
    Click(buttons[2]);
    // Two quick clicks on different buttons do not add up, because the waiting belongs to the
    // button that was clicked.
    Click(buttons[9]);
    EXPECT_EQ(gm->languageNumber, 9);
    ExpectStillChoosing();
    Click(buttons[9]);
    ExpectConfirmed(9);
}

TEST_F(PersistenceFirstRun, TheConfirmButtonTakesTheChosenLanguage) {
    Build();
    Click(buttons[12]);
    ExpectStillChoosing();
    // The confirm button was given no language number, so the 12 has to come from the earlier
    // click.
    Click(confirm);
    ExpectConfirmed(12);
}

}  // namespace
}  // namespace gametest

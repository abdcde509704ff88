// The options file, the check-mark tables, the title's start-up check and the options screen.
#include <algorithm>

#include "persistence_fixture.h"
#include "game/persistence/CameraResolution.h"
#include "game/persistence/ChangeLanguage.h"
#include "game/persistence/ChangeResolution.h"
#include "game/persistence/ChangeResolutionCover.h"
#include "game/persistence/DoesSaveExist.h"
#include "game/persistence/GameQuit.h"
#include "game/persistence/MoreGames.h"
#include "game/persistence/OpenURL.h"
#include "game/persistence/OptionExit.h"
#include "game/persistence/OptionIcon.h"
#include "game/persistence/Option_GameExit_Reset_Button.h"
#include "game/persistence/Option_GameExit_Reset_No_Button.h"
#include "game/persistence/Option_GameExit_Reset_Yes_Button.h"
#include "game/persistence/SaveTables.h"
#include "game/audio/AudioManager.h"

namespace gametest {
namespace {

using engine::ObjRef;
using engine::Vec3;

// Runs the options code in small scenes and judges it by what it leaves behind: files, log lines,
// requested resolutions, opened addresses, loaded scenes and quits. A test that wants stored
// options writes save0 before Build, because start-up reads it; a file written later has no effect
// until a load is called by hand. After that the test clicks or calls, lets frames pass where a
// fade is running, and compares. The recorded lists and the log keep growing during a test, so
// loops clear them before a new case. The table and letterbox tests call their functions directly,
// without a scene.
void ExpectNear(Vec3 a, Vec3 b, const std::string& what) {
    EXPECT_FLOAT_EQ(a.x, b.x) << what;
    EXPECT_FLOAT_EQ(a.y, b.y) << what;
    EXPECT_FLOAT_EQ(a.z, b.z) << what;
}

float MixerDb(engine::World& w, const char* p) {
    // Should GetFloat leave v untouched, 99 comes back, which none of the expected decibel values
    // equals, so a wrong parameter name fails the comparison.
    float v = 99;
    w.mixer().GetFloat(p, v);
    return v;
}

// ---------------------------------------------------------------- tables

// Languages 0-5 fill columns 0-5 of the first row, 6-10 columns 1-5 of the second and 11-14
// columns 1-4 of the third, 192 apart from -606.6.
TEST(PersistenceTables, LanguageCheckStandsOnItsButton) {
    for (int n = 0; n < 15; ++n) {
        // The rows hold 6, 5 and 4 languages, and the later two begin at column 1. For n = 14 this
        // gives row 2 and column 4, so x = 192 * 4 - 606.6 = 161.4.
        const int row = n <= 5 ? 0 : n <= 10 ? 1 : 2;
        const int column = row == 0 ? n : row == 1 ? n - 5 : n - 10;
        const float y[3] = {-78.3f, -125.5f, -172.52f};
        ExpectNear(game::LanguageCheckPosition(n), {192.0f * column - 606.6f, y[row], 0}, "language " + std::to_string(n));
    }
    // These three places are written out as numbers, so a slip in the loop's own formula cannot
    // hide the same slip in the table.
    ExpectNear(game::LanguageCheckPosition(7), {-222.6f, -125.5f, 0}, "7");
    ExpectNear(game::LanguageCheckPosition(11), {-414.6f, -172.52f, 0}, "11");
    ExpectNear(game::LanguageCheckPosition(0), {-606.6f, -78.3f, 0}, "0");
}

TEST(PersistenceTables, ResolutionIsFoundOnlyAtTheFourPositions) {
    struct Case {
        float x;
        int w, h;
        bool fullScreen;
    };
    // The first two cases share 1920 by 1080, so the position alone has to tell full screen from a
    // window.
    const Case cases[] = {{-450.5f, 1920, 1080, true}, {-153.5f, 1920, 1080, false}, {76.5f, 1600, 900, false},
                          {306.5f, 1280, 720, false}};
    for (const Case& c : cases) {
        const game::ResolutionChoice* r = game::ResolutionAt(c.x);
        // ASSERT rather than EXPECT, because the next lines dereference r.
        ASSERT_NE(r, nullptr) << c.x;
        EXPECT_EQ(r->width, c.w);
        EXPECT_EQ(r->height, c.h);
        EXPECT_EQ(r->fullScreen, c.fullScreen);
    }
    // The lookup allows no tolerance. Floats near 76.5 lie about 0.0000076 apart, so 76.50001f is
    // the very next value after 76.5 and must still miss. Exact matching works for the four real
    // positions because a number ending in .5 of this size is held exactly by a float.
    for (float x : {0.0f, 76.4f, 76.50001f, -450.0f, 306.0f}) EXPECT_EQ(game::ResolutionAt(x), nullptr) << x;
}

// ---------------------------------------------------------------- the options file

class PersistenceOptionsFile : public PersistenceFixture {};

TEST_F(PersistenceOptionsFile, StartRestoresLanguageResolutionAndVolumes) {
    // The file has to exist before Build, since the options are loaded while the scene starts. The
    // five values are the language, the x of the resolution mark, and the master, music and effect
    // volumes.
    WriteFile("save0", OptionsText(7, 76.5f, -3, -10, -20));
    Build();
    EXPECT_TRUE(Logged("save0파일 존재"));
    EXPECT_EQ(gm->languageNumber, 7);
    ExpectNear(languageCheck->localPosition(), {-222.6f, -125.5f, 0}, "language check");
    EXPECT_EQ(resolutionCheck->localPosition(), (Vec3{76.5f, 0, 0}));
    EXPECT_EQ(resolutions, (std::vector<Resolution>{{1600, 900, false}}));
    EXPECT_TRUE(Logged("이거 두번 출력되냐?"));
    EXPECT_EQ(masterSlider->slider->value, -3);
    EXPECT_EQ(bgmSlider->slider->value, -10);
    EXPECT_EQ(sfxSlider->slider->value, -20);
    // the sliders hand the values on to the mixer
    EXPECT_FLOAT_EQ(MixerDb(w, "MasterVolume"), game::AudioManager::SliderToDecibel(-3));
    EXPECT_FLOAT_EQ(MixerDb(w, "BGMVolume"), game::AudioManager::SliderToDecibel(-10));
    // The -80 is written out, while the two lines above take their expected value from
    // SliderToDecibel; an error in that function would show here.
    EXPECT_FLOAT_EQ(MixerDb(w, "SFXVolume"), -80);
}

TEST_F(PersistenceOptionsFile, EachResolutionPositionSetsItsResolution) {
    Build();
    const std::pair<float, const char*> cases[] = {
        {-450.5f, "전체화면"}, {-153.5f, "1920"}, {76.5f, "이거 두번 출력되냐?"}, {306.5f, "1280"}};
    const Resolution want[] = {{1920, 1080, true}, {1920, 1080, false}, {1600, 900, false}, {1280, 720, false}};
    for (int i = 0; i < 4; ++i) {
        // Without clearing, the list would still hold the earlier cases' resolutions and the
        // comparison with a single entry would fail.
        resolutions.clear();
        engine::ClearLog();
        WriteFile("save0", OptionsText(0, cases[i].first, 0, 0, 0));
        dm->LoadOptionData();
        // Comparing the whole list also catches a resolution that is requested twice.
        EXPECT_EQ(resolutions, std::vector<Resolution>{want[i]}) << cases[i].first;
        EXPECT_TRUE(Logged(cases[i].second)) << cases[i].first;
        EXPECT_EQ(resolutionCheck->localPosition().x, cases[i].first);
    }
    // any other position moves the mark and changes nothing more
    resolutions.clear();
    WriteFile("save0", OptionsText(0, 12.5f, 0, 0, 0));
    dm->LoadOptionData();
    EXPECT_TRUE(resolutions.empty());
    EXPECT_EQ(resolutionCheck->localPosition(), (Vec3{12.5f, 0, 0}));
}

TEST_F(PersistenceOptionsFile, ThePhoneEditionLeavesTheResolutionAlone) {
    WriteFile("save0", OptionsText(11, 76.5f, -1, -2, -3));
    Build(false);
    EXPECT_TRUE(resolutions.empty());
    // The mark keeps the scene's -153.5 and ignores the file's 76.5, while the language and
    // volumes of the same file are still applied.
    EXPECT_EQ(resolutionCheck->localPosition(), (Vec3{-153.5f, 0, 0}));
    EXPECT_EQ(gm->languageNumber, 11);
    ExpectNear(languageCheck->localPosition(), {-414.6f, -172.52f, 0}, "language check");
    EXPECT_EQ(sfxSlider->slider->value, -3);
}

TEST_F(PersistenceOptionsFile, WithoutAFileTheSceneKeepsItsValues) {
    Build();
    EXPECT_FALSE(Logged("save0파일 존재"));
    EXPECT_EQ(gm->languageNumber, 0);
    EXPECT_EQ(masterSlider->slider->value, -5);
    EXPECT_EQ(resolutionCheck->localPosition().x, -153.5f);
    EXPECT_TRUE(resolutions.empty());
    // Starting must not create save0 by itself, because the title takes a missing options file as
    // a first run.
    EXPECT_TRUE(Files().empty());
}

TEST_F(PersistenceOptionsFile, SavingWritesTheOptionsInOrder) {
    Build();
    gm->languageNumber = 4;
    resolutionCheck->setLocalPosition({306.5f, 0, 0});
    masterSlider->slider->SetValue(w, -2.5f);
    dm->SaveOptionData();
    // ordered_json keeps the keys in file order; the plain json type sorts them by name, which
    // would make the order check below meaningless.
    nlohmann::ordered_json j = ReadJson("save0");
    std::vector<std::string> keys;
    for (auto& [k, v] : j.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"languageNumber", "resolutionPosX", "masterVolume", "bgmVolume",
                                              "effectVolume"}));
    EXPECT_EQ(j["languageNumber"], 4);
    // The resolution is stored as the x of the mark, not as a width and height. 306.5 becomes 1280
    // by 720 again only by way of ResolutionAt.
    EXPECT_EQ(j["resolutionPosX"], 306.5);
    EXPECT_EQ(j["masterVolume"], -2.5);
    // The music and effect sliders were not touched, so -6 and -7 are the values the scene gave
    // them.
    EXPECT_EQ(j["bgmVolume"], -6);
    EXPECT_EQ(j["effectVolume"], -7);
    // and it reads back
    gm->languageNumber = 0;
    // The language was set back to 0 just before, so the 4 can only come out of the file.
    dm->LoadOptionData();
    EXPECT_EQ(gm->languageNumber, 4);
}

TEST_F(PersistenceOptionsFile, DamagedOptionsAreSetAsideAndTheSceneKeepsItsValues) {
    Build();
    const std::string good = OptionsText(3, 76.5f, -1, -1, -1);
    // The cases run from text that does not parse to well-formed records with one bad field.
    // Languages go from 0 to 14, so 15 and -1 are the nearest numbers outside the range.
    const std::pair<const char*, std::string> cases[] = {
        {"cut short", good.substr(0, 20)},
        {"not JSON", "language=3"},
        {"language out of range", OptionsText(15, 76.5f, -1, -1, -1)},
        {"negative language", OptionsText(-1, 76.5f, -1, -1, -1)},
        {"language as a string", "{\"languageNumber\":\"3\",\"resolutionPosX\":0,\"masterVolume\":0,\"bgmVolume\":0,"
                                 "\"effectVolume\":0}"},
        {"language 2.5", "{\"languageNumber\":2.5,\"resolutionPosX\":0,\"masterVolume\":0,\"bgmVolume\":0,"
                         "\"effectVolume\":0}"},
        {"volume as null", "{\"languageNumber\":3,\"resolutionPosX\":0,\"masterVolume\":null,\"bgmVolume\":0,"
                           "\"effectVolume\":0}"},
        {"no effectVolume", "{\"languageNumber\":3,\"resolutionPosX\":0,\"masterVolume\":0,\"bgmVolume\":0}"},
        {"an object of something else", "{\"hello\": 1}"},
    };
    // Counts along with the names of the files set aside. Earlier ones stay in the folder, so the
    // first case ends up as save0.bad-1 and the second as save0.bad-2.
    int n = 0;
    for (const auto& [what, text] : cases) {
        ++n;
        WriteFile("save0", text);
        engine::ClearLog();
        resolutions.clear();
        dm->OptionLoad();
        // Some cases carry a valid language 3 beside a bad or missing volume. The language must
        // stay 0 there too, so the whole record has to be checked before any part of it is
        // applied.
        EXPECT_EQ(gm->languageNumber, 0) << what;
        EXPECT_EQ(masterSlider->slider->value, -5) << what;
        EXPECT_TRUE(resolutions.empty()) << what;
        EXPECT_FALSE(Exists("save0")) << what;
        // The damaged text must survive unchanged under its new name.
        EXPECT_EQ(ReadFile("save0.bad-" + std::to_string(n)), text) << what;
        EXPECT_EQ(LogCount(File("save0")), 1) << what;
    }
    // a whole-number language written as 3.0 is still language 3
    WriteFile("save0", "{\"languageNumber\":3.0,\"resolutionPosX\":0,\"masterVolume\":0,\"bgmVolume\":0,"
                       "\"effectVolume\":0}");
    // Together with the 2.5 case this fixes the rule: the value must be whole, however the number
    // is spelled.
    dm->OptionLoad();
    EXPECT_EQ(gm->languageNumber, 3);
}

// ---------------------------------------------------------------- the options screen

class PersistenceOptions : public PersistenceFixture {
protected:
    ObjRef panel, backdrop, icon, close;
    ObjRef exitButton, exitBox, exitYes, exitNo;
    ObjRef resetButton, resetBox, resetYes, resetNo;
    ObjRef language9, resolution1280, cover, moreGames, link, badLink, quit;
    ObjRef menuFade;
    game::MoreGames* more = nullptr;

    void BuildMore() override {
        // The icon hangs on ui rather than on the panel, so it can still be clicked while the
        // panel is switched off.
        icon = MakeSprite("OptionIcon", ui, {1700, 950, 0}, true, {100, 100});
        w.Get(icon)->AddComponent<game::OptionIcon>();
        panel = w.CreateObject("Option", ui);
        backdrop = MakeSprite("OptionBackground", panel, {0, 0, 10}, false);
        close = MakeSprite("OptionExit", panel, {1500, 900, 0}, true, {100, 100});

        // Makes one question box: the button that opens it, the hidden box, and Yes and No as
        // children that vanish with it. The objects go out through the reference parameters. The
        // exit flag decides what Yes does, and reset gets the opposite value, so exactly one of
        // the two is set.
        auto box = [&](const std::string& name, float y, ObjRef& button, ObjRef& b, ObjRef& yes, ObjRef& no,
                       bool exit) {
            button = MakeSprite(name + "Button", panel, {-1500, y, 0}, true, {100, 100});
            b = MakeSprite(name + "Sure", panel, {0, y, -5}, false);
            b->SetActive(false);
            yes = MakeSprite(name + "Yes", b, {-200, 0, -1}, true, {100, 100});
            no = MakeSprite(name + "No", b, {200, 0, -1}, true, {100, 100});
            auto* open = w.Get(button)->AddComponent<game::Option_GameExit_Reset_Button>();
            open->sure = b;
            open->Yes = yes;
            open->No = no;
            auto* n = w.Get(no)->AddComponent<game::Option_GameExit_Reset_No_Button>();
            n->sure = b;
            n->Yes = yes;
            n->No = no;
            auto* y2 = w.Get(yes)->AddComponent<game::Option_GameExit_Reset_Yes_Button>();
            y2->exit = exit;
            y2->reset = !exit;
        };
        box("Exit", -600, exitButton, exitBox, exitYes, exitNo, true);
        box("Reset", -300, resetButton, resetBox, resetYes, resetNo, false);

        // The box calls above fill exitBox and resetBox, so they must come before these references
        // are handed over.
        auto* x = w.Get(close)->AddComponent<game::OptionExit>();
        x->option = panel;
        x->exitSure = exitBox;
        x->resetSure = resetBox;
        // The icon got its component before the panel and backdrop existed, so its fields are
        // filled in here.
        auto* i = w.Get(icon)->GetComponent<game::OptionIcon>();
        i->option = panel;
        i->optionBackground = backdrop;

        language9 = MakeSprite("Language9", panel, {-30.6f, -125.5f, 0}, true, {100, 40});
        auto* cl = w.Get(language9)->AddComponent<game::ChangeLanguage>();
        cl->check = languageCheck;
        cl->languageNumber = 9;

        // The x of this button matters. Clicking puts the mark on the button, saving stores the
        // mark's x, and ResolutionAt knows exactly 306.5 as 1280 by 720 in a window. A button
        // moved elsewhere would save a place that restores no resolution.
        resolution1280 = MakeSprite("Resolution1280", panel, {306.5f, 300, 0}, true, {100, 40});
        auto* cr = w.Get(resolution1280)->AddComponent<game::ChangeResolution>();
        cr->steamManager = steamManager;
        cr->check = resolutionCheck;
        cr->resolutionX = 1280;
        cr->resolutionY = 720;
        cr->fullScreen = false;

        cover = MakeSprite("ResolutionCover", panel, {0, 300, -2}, false);
        // The resolution button, the cover and MoreGames share one steamManager object, so the
        // edition chosen in Build reaches all three.
        w.Get(cover)->AddComponent<game::ChangeResolutionCover>()->steamManager = steamManager;

        moreGames = MakeSprite("MoreGames", panel, {600, -600, 0}, true, {100, 100});
        more = w.Get(moreGames)->AddComponent<game::MoreGames>();
        more->steamManager = steamManager;
        more->steamUrl = "https://store.example.com/developer/porcelain";
        more->appStoreUrl = "https://apps.example.com/porcelain";
        link = MakeSprite("Link", panel, {900, -600, 0}, true, {100, 100});
        w.Get(link)->AddComponent<game::OpenURL>()->url = "http://example.org/porcelain?from=game";
        badLink = MakeSprite("BadLink", panel, {1200, -600, 0}, true, {100, 100});
        w.Get(badLink)->AddComponent<game::OpenURL>()->url = "file:///etc/passwd";
        quit = MakeSprite("Quit", panel, {1500, -600, 0}, true, {100, 100});
        w.Get(quit)->AddComponent<game::GameQuit>();
        // The panel goes off while the scene is still being built, so the cover's start-up waits
        // until the panel is first opened.
        panel->SetActive(false);
    }

    // Counts from the beginning of the world, not from the last call, so a test takes a reading
    // before the click it is interested in.
    int ButtonSounds() const {
        return int(std::count(w.soundsPlayed().begin(), w.soundsPlayed().end(), "sfx/11"));
    }
    // Opens through the icon, which adds a button sound; readings meant for later clicks are
    // therefore taken after Open. A failed ASSERT in here ends this helper but not the test.
    void Open() {
        Click(icon);
        ASSERT_TRUE(Active(panel));
    }
};

TEST_F(PersistenceOptions, TheIconOpensThePanelOnlyWhileOptionsAreAllowed) {
    Build();
    gm->activateOption = false;
    Click(icon);
    EXPECT_FALSE(Active(panel));
    EXPECT_EQ(ButtonSounds(), 0);

    gm->activateOption = true;
    // The backdrop is made opaque first, so the alpha of 0 found below can only be set by the
    // opening itself.
    backdrop->setTint({1, 1, 1, 1});
    Click(icon);
    EXPECT_TRUE(Active(panel));
    EXPECT_EQ(backdrop->tint(), (engine::Color{1, 1, 1, 0}));
    EXPECT_EQ(ButtonSounds(), 1);
}

TEST_F(PersistenceOptions, ClosingHidesTheBoxesAndSavesTheOptions) {
    Build();
    Open();
    // The boxes are switched on directly instead of through their buttons, so closing is tested on
    // boxes with no fade running.
    exitBox->SetActive(true);
    resetBox->SetActive(true);
    Click(language9);
    Click(close);
    EXPECT_FALSE(Active(panel));
    EXPECT_FALSE(Active(exitBox));
    EXPECT_FALSE(Active(resetBox));
    // Choosing a language changes memory alone; closing the panel is what writes it to save0.
    EXPECT_EQ(ReadJson("save0")["languageNumber"], 9);
}

TEST_F(PersistenceOptions, ALanguageButtonChoosesItsLanguageAndCarriesTheMark) {
    Build();
    Open();
    Click(language9);
    EXPECT_EQ(gm->languageNumber, 9);
    EXPECT_EQ(languageCheck->localPosition(), language9->localPosition());
    // Printing a text after the switch shows that the lookup really uses language 9, beyond the
    // number having changed.
    gm->TextPrintNumber(5, 3);
    EXPECT_EQ(Line(text), TextOf(9, 5));
    // a button for a language without a text table changes nothing
    w.Get(language9)->GetComponent<game::ChangeLanguage>()->languageNumber = 15;
    // The number is now 15, one past the last table. Accepting it would send later text lookups
    // outside the tables, so the click must leave language 9 in place.
    Click(language9);
    EXPECT_EQ(gm->languageNumber, 9);
}

TEST_F(PersistenceOptions, QuitBoxOpensOnceForTwoQuickClicks) {
    Build();
    Open();
    const int before = ButtonSounds();
    Click(exitButton);
    EXPECT_TRUE(Active(exitBox));
    // The alpha is read in the middle of the fade-in, so the second click arrives while the box is
    // still becoming visible.
    const float alpha = exitBox->tint().a;
    Click(exitButton);
    // The ignored click must stay silent too: two clicks raise the count by one.
    EXPECT_EQ(ButtonSounds(), before + 1);
    EXPECT_GT(exitBox->tint().a, alpha);  // the fade went on rather than starting again
}

TEST_F(PersistenceOptions, NoCannotBeClickedWhileTheBoxFadesIn) {
    Build();
    Open();
    Click(exitButton);
    // The buttons are kept from clicks by switching their areas off for as long as the fade runs.
    EXPECT_FALSE(exitNo->areaEnabled());
    EXPECT_FALSE(exitYes->areaEnabled());
    Click(exitNo);  // lands on nothing
    StepSeconds(0.6);
    EXPECT_TRUE(Active(exitBox));
    EXPECT_TRUE(exitNo->areaEnabled());
    EXPECT_TRUE(exitYes->areaEnabled());
    // The comparison is exact, so the fade has to end on 1 itself and not just short of it or
    // beyond it.
    EXPECT_EQ(exitBox->tint().a, 1.0f);

    // once open, No fades the box out; its buttons take no clicks until it is gone
    Click(exitNo);
    EXPECT_TRUE(Active(exitBox));
    EXPECT_FALSE(exitYes->areaEnabled());
    // Yes is still visible while the box fades out, and a click on it then must not quit.
    Click(exitYes);
    EXPECT_EQ(quits, 0);
    StepSeconds(0.5);
    EXPECT_FALSE(Active(exitBox));
    // and the box opens again
    Click(exitButton);
    // The guard that ignores a second quick click has to be lifted again once the box has closed,
    // or the button would work a single time.
    EXPECT_TRUE(Active(exitBox));
}

TEST_F(PersistenceOptions, YesQuitsAfterSavingTheOptions) {
    Build();
    Open();
    Click(language9);
    Click(exitButton);
    // Until the fade-in ends Yes takes no clicks, so without this wait the click below would hit
    // nothing.
    StepSeconds(0.5);
    const int sounds = ButtonSounds();
    Click(exitYes);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(Logged("게임 종료"));
    // The language was chosen with the panel still open, so the quit itself has to save it; the
    // close button was not used.
    EXPECT_EQ(ReadJson("save0")["languageNumber"], 9);
    EXPECT_EQ(ButtonSounds(), sounds);  // Yes makes no button sound
}

TEST_F(PersistenceOptions, ResetDeletesTheGameFileSavesTheOptionsAndReloads) {
    Build();
    // Saving slot 1 provides the game file that the reset has to delete; save0 holds the options.
    dm->SaveData(1);
    ASSERT_TRUE(Exists("save1"));
    Open();
    Click(resetButton);
    StepSeconds(0.5);
    Click(resetYes);
    EXPECT_FALSE(Exists("save1"));
    // The options are written before the scene is loaded again, so the reset costs the player the
    // game but not the settings.
    EXPECT_TRUE(Exists("save0"));
    EXPECT_TRUE(Logged("데이터 삭제"));
    EXPECT_EQ(scenesLoaded, std::vector<std::string>{"Game"});
    EXPECT_EQ(quits, 0);
}

TEST_F(PersistenceOptions, ResetWithoutAGameFile) {
    Build();
    Open();
    Click(resetButton);
    StepSeconds(0.5);
    Click(resetYes);
    EXPECT_FALSE(Logged("데이터 삭제"));
    // With nothing to delete there is no deletion message, yet the options are still saved and the
    // scene is still loaded.
    EXPECT_EQ(Files(), std::vector<std::string>{"save0"});
    EXPECT_EQ(scenesLoaded, std::vector<std::string>{"Game"});
}

TEST_F(PersistenceOptions, AYesWithNeitherFlagDoesNothing) {
    Build();
    auto* yes = w.Get(resetYes)->GetComponent<game::Option_GameExit_Reset_Yes_Button>();
    // BuildMore set exit to false for this button, so clearing reset leaves it with neither
    // action.
    yes->reset = false;
    Open();
    // Switching the box on directly skips the fade that would hold Yes back, so the click really
    // arrives and the empty result is due to the flags.
    resetBox->SetActive(true);
    Click(resetYes);
    EXPECT_TRUE(Files().empty());
    EXPECT_TRUE(scenesLoaded.empty());
    EXPECT_EQ(quits, 0);
}

TEST_F(PersistenceOptions, ResolutionButtonsWorkInTheDesktopEdition) {
    Build(true);
    Open();
    StepFrames(1);  // the cover starts with the panel's first opening
    EXPECT_FALSE(Active(cover));
    Click(resolution1280);
    EXPECT_EQ(resolutions, (std::vector<Resolution>{{1280, 720, false}}));
    EXPECT_EQ(resolutionCheck->localPosition(), resolution1280->localPosition());
    Click(close);
    // The saved 306.5 is the value the next start turns back into this resolution.
    EXPECT_EQ(ReadJson("save0")["resolutionPosX"], 306.5);
}

TEST_F(PersistenceOptions, ResolutionButtonsAreCoveredAndDeadOnAPhone) {
    Build(false);
    Open();
    StepFrames(1);
    EXPECT_TRUE(Active(cover));
    const int sounds = ButtonSounds();
    // Called directly instead of through Click, so the component's own refusal is tested whatever
    // the cover does with the mouse.
    w.Get(resolution1280)->GetComponent<game::ChangeResolution>()->OnClick();
    EXPECT_TRUE(resolutions.empty());
    EXPECT_EQ(resolutionCheck->localPosition().x, -153.5f);
    EXPECT_EQ(ButtonSounds(), sounds);
}

TEST_F(PersistenceOptions, MoreGamesOpensTheStoreOfTheEdition) {
    Build(true);
    Open();
    Click(moreGames);
    // Switched between two clicks without rebuilding: the edition has to be looked up at the
    // click, not remembered from the start.
    steamManager->SetActive(false);
    Click(moreGames);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://store.example.com/developer/porcelain",
                                                "https://apps.example.com/porcelain"}));
}

TEST_F(PersistenceOptions, OnlyPlainWebAddressesAreOpened) {
    Build();
    Open();
    Click(link);
    Click(badLink);
    // The entries cover a foreign scheme, a space, a line break, an empty address and a dash in
    // front of a good one, so the check must look at the whole text from its first character.
    for (const char* bad : {"javascript:alert(1)", "http://a b", "https://x.org/\n", "", "mailto:a@b.c",
                            "-https://x.org"}) {
        more->steamUrl = bad;
        Click(moreGames);
    }
    EXPECT_EQ(opened, std::vector<std::string>{"http://example.org/porcelain?from=game"});
    // Six addresses from the loop and the one behind badLink make seven refusals.
    EXPECT_EQ(LogCount("refused to open"), 7);
}

TEST_F(PersistenceOptions, QuitButtonQuitsWithoutSaving) {
    Build();
    Open();
    Click(language9);
    Click(quit);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(Logged("게임 종료"));
    // Unlike Yes in the quit box, this button leaves without saving, and the language chosen above
    // is lost.
    EXPECT_FALSE(Exists("save0"));
}

// ---------------------------------------------------------------- the title's start-up check

class PersistenceTitle : public PersistenceFixture {
protected:
    ObjRef menuFade;
    void BuildMore() override {
        menuFade = MakeSprite("MenuFade", ui, {0, 0, 0}, false);
        menuFade->SetActive(false);
        ObjRef title = w.CreateObject("Title");
        // The check runs when the scene starts, so a test that wants options present writes save0
        // before Build.
        auto* d = w.Get(title)->AddComponent<game::DoesSaveExist>();
        d->menuFade = menuFade;
        d->steamManager = steamManager;
    }
};

TEST_F(PersistenceTitle, WithOptionsTheTitleMenuComesAtOnce) {
    WriteFile("save0", OptionsText(2, -450.5f, 0, 0, 0));
    Build();
    StepFrames(3);
    EXPECT_EQ(camera->position(), (Vec3{0, -2160, 0}));
    EXPECT_EQ(audio->PlayingBGM(), 0);
    EXPECT_TRUE(Active(menuFade));
    // The menu is reached without the screen fade, which must not be left switched on.
    EXPECT_FALSE(Active(fade));
    // the saved resolution only, not the first run's full screen
    EXPECT_EQ(resolutions, (std::vector<Resolution>{{1920, 1080, true}}));
}

TEST_F(PersistenceTitle, AFirstRunStaysOnTheLanguageChoice) {
    Build(true);
    StepFrames(3);
    EXPECT_EQ(camera->position(), (Vec3{0, 0, 0}));
    EXPECT_FALSE(Active(menuFade));
    EXPECT_EQ(audio->PlayingBGM(), -1);
    // With no saved choice the desktop edition asks for 1920 by 1080 in full screen by itself.
    EXPECT_EQ(resolutions, (std::vector<Resolution>{{1920, 1080, true}}));
}

TEST_F(PersistenceTitle, AFirstRunOnAPhoneDoesNothing) {
    Build(false);
    StepFrames(3);
    EXPECT_EQ(camera->position(), (Vec3{0, 0, 0}));
    EXPECT_FALSE(Active(menuFade));
    EXPECT_TRUE(resolutions.empty());
}

TEST_F(PersistenceTitle, DamagedOptionsCountAsAFirstRun) {
    WriteFile("save0", "{\"languageNumber\": 2,");
    Build(true);
    StepFrames(3);
    EXPECT_EQ(camera->position(), (Vec3{0, 0, 0}));
    EXPECT_FALSE(Active(menuFade));
    EXPECT_TRUE(Exists("save0.bad-1"));
    // Start-up both loads the options and checks for their presence, yet the damaged file is
    // reported once.
    EXPECT_EQ(LogCount(File("save0")), 1);
}

// ---------------------------------------------------------------- letterboxing

TEST(PersistenceCameraResolution, LetterboxKeeps16To9) {
    struct Case {
        int w, h;
        float x, y, vw, vh;
    };
    // The target ratio is 16 / 9, about 1.778. 2400 by 1080 is 2.222 and too wide, so the width
    // becomes 1.778 / 2.222 = 0.8 and x = (1 - 0.8) / 2 = 0.1. 1440 by 1080 is 1.333 and too tall,
    // so the height becomes 1.333 / 1.778 = 0.75 and y = 0.125. The upright 1080 by 1920 follows
    // the second route: 0.5625 / 1.778 = 0.3164.
    const Case cases[] = {
        {1920, 1080, 0, 0, 1, 1},          {1280, 720, 0, 0, 1, 1},
        {2400, 1080, 0.1f, 0, 0.8f, 1},    {1440, 1080, 0, 0.125f, 1, 0.75f},
        {1080, 1920, 0, 0.341796875f, 1, 0.31640625f},
    };
    for (const Case& c : cases) {
        auto v = game::CameraResolution::Letterbox(c.w, c.h, {0, 0, 1, 1});
        EXPECT_NEAR(v.x, c.x, 1e-5) << c.w << "x" << c.h;
        EXPECT_NEAR(v.y, c.y, 1e-5) << c.w << "x" << c.h;
        EXPECT_NEAR(v.w, c.vw, 1e-5) << c.w << "x" << c.h;
        EXPECT_NEAR(v.h, c.vh, 1e-5) << c.w << "x" << c.h;
    }
}

class PersistenceCamera : public GameFixture {};

TEST_F(PersistenceCamera, TheCameraFollowsTheScreen) {
    // The size is set before the component is added, and the first checks run without a frame in
    // between, so adding it must already fit the view.
    w.setScreenSize(1440, 1080);
    auto* r = w.Get(camera)->AddComponent<game::CameraResolution>();
    ASSERT_NE(r, nullptr);
    EXPECT_FLOAT_EQ(camera->camera->viewportH, 0.75f);
    EXPECT_FLOAT_EQ(camera->camera->viewportY, 0.125f);
    EXPECT_FLOAT_EQ(camera->camera->viewportW, 1);
    w.setScreenSize(2400, 1080);
    // A later change of size is picked up while frames run, with no call from outside.
    StepFrames(2);
    EXPECT_FLOAT_EQ(camera->camera->viewportW, 0.8f);
    EXPECT_FLOAT_EQ(camera->camera->viewportX, 0.1f);
    // The bars move from top and bottom to the sides, so the height of 0.75 and the y of 0.125
    // from the first size must be put back.
    EXPECT_FLOAT_EQ(camera->camera->viewportH, 1);
    EXPECT_FLOAT_EQ(camera->camera->viewportY, 0);
}

}  // namespace
}  // namespace gametest

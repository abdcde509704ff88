// The menus of the real scene: the first run's screen has the title music from its first frame,
// the title's buttons take clicks only a second after the title is reached (the double click
// that chose the language cannot start a game), and the options panel's two web links open
// their addresses and are labelled in the chosen language.
#include <algorithm>

#include "engine/HeadlessPlatform.h"
#include "real_scene_fixture.h"

namespace {

using gametest::RealScene;

bool Clickable(engine::ObjRef o) { return o->area && o->area->enabled; }

TEST_F(RealScene, TheFirstRunScreenPlaysTheTitleMusicAtOnce) {
    Load();
    Step(1);
    ASSERT_TRUE(Active("LanguageScreen"));
    const auto& played = w.soundsPlayed();
    EXPECT_NE(std::find(played.begin(), played.end(), "music/0"), played.end());
}

TEST_F(RealScene, TheTitlesButtonsWakeASecondAfterTheTitleShows) {
    Load();
    const char* buttons[] = {"Title/Play", "Title/Quit", "Title/OptionIcon"};
    for (const char* b : buttons) EXPECT_FALSE(Clickable(Obj(b))) << b;
    Seconds(2);  // time on the language screen does not count
    for (const char* b : buttons) EXPECT_FALSE(Clickable(Obj(b))) << b;

    // the double click: the first chooses, the second confirms and the screen goes down
    Click("LanguageScreen/Buttons/Language0");
    Click("LanguageScreen/Buttons/Language0");
    Seconds(0.5);
    EXPECT_TRUE(Active("Title/MenuFade"));
    Click("Title/Play");  // too early: nothing starts
    EXPECT_FALSE(Active("Main Camera/UI/EyeOpening"));
    for (const char* b : buttons) EXPECT_FALSE(Clickable(Obj(b))) << b;
    Seconds(0.6);
    for (const char* b : buttons) EXPECT_TRUE(Clickable(Obj(b))) << b;
    Click("Title/Play");
    Seconds(3);
    EXPECT_TRUE(Active("Main Camera/UI/EyeOpening"));
}

TEST_F(RealScene, TheOptionsLinksOpenTheirAddressesAndSpeakTheLanguage) {
    struct Browser : engine::HeadlessPlatform {
        engine::World& w;
        std::vector<std::string> opened;
        explicit Browser(engine::World& world) : w(world) { w.setPlatform(this); }
        ~Browser() override { w.setPlatform(nullptr); }
        bool OpenUrl(const std::string& url) override {
            opened.push_back(url);
            return true;
        }
    } browser{w};
    std::vector<std::string>& opened = browser.opened;
    Load();
    Click("LanguageScreen/Buttons/Language1");  // Korean, chosen with a double click
    Click("LanguageScreen/Buttons/Language1");
    Seconds(1.5);
    Click("Title/OptionIcon");
    Seconds(0.5);
    ASSERT_TRUE(Active("Main Camera/UI/Option/MoreGames"));
    EXPECT_EQ(Obj("Main Camera/UI/Option/MoreGames/Label")->text->text, "다른 게임");
    EXPECT_EQ(Obj("Main Camera/UI/Option/Credits/Label")->text->text, "만든 사람들");

    Click("Main Camera/UI/Option/MoreGames");
    Click("Main Camera/UI/Option/Credits");
    // the desktop edition (its marker is in the scene) opens the desktop store's page
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/porcelain/more-games/desktop",
                                                "https://example.org/porcelain/credits"}));
}

}  // namespace

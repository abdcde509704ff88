// The system's preferred languages and how they meet the game's language tags.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Platform.h"

namespace {

// MatchLocale answers with a position in this list, so the numbers expected below depend on its
// order: "ko" is 1, "de" 6, "pt-BR" 8. A tag inserted before others shifts them.
const std::vector<std::string> kCodes = {"en", "ko", "ja", "zh-Hans", "zh-Hant", "fr", "de", "es",
                                         "pt-BR", "ru", "it", "pl", "tr", "th", "vi"};

TEST(Locale, MatchesTheGamesLanguageTags) {
    // The locales stand in order of preference; want is the index in kCodes, or -1 when none
    // matches.
    struct Case { std::vector<std::string> locales; int want; };
    const Case cases[] = {
        {{"ko_KR.UTF-8"}, 1},
        {{"de_AT.UTF-8@euro"}, 6},       // a region the game lacks: the bare language
        {{"pt_PT.UTF-8"}, 8},            // only Brazilian Portuguese: still Portuguese
        {{"pt_BR"}, 8},
        {{"zh_CN.UTF-8"}, 3},
        {{"zh_TW.UTF-8"}, 4},
        {{"zh_HK"}, 4},
        {{"zh"}, 3},
        {{"nl_NL.UTF-8", "fr_BE.UTF-8"}, 5},  // the first the game has wins
        {{"nl_NL.UTF-8"}, -1},
        {{}, -1},
        {{"TH_th"}, 13},                 // case does not matter
    };
    for (const Case& c : cases) {
        std::string name;
        for (auto& l : c.locales) name += l + " ";
        EXPECT_EQ(engine::MatchLocale(c.locales, kCodes), c.want) << name;
    }
}

// Clears the named variables for the length of a test and puts them back at its end, so the
// machine's own language settings neither change the result nor get lost.
struct EnvGuard {
    std::vector<std::pair<std::string, std::string>> saved;
    explicit EnvGuard(std::initializer_list<const char*> names) {
        for (const char* n : names) {
            const char* v = std::getenv(n);
            // The value is copied before unsetenv. "\x01" marks a variable that was not set, which
            // an empty string could not do, as a variable may be set to empty.
            saved.push_back({n, v ? v : std::string("\x01")});
            ::unsetenv(n);
        }
    }
    ~EnvGuard() {
        for (auto& [n, v] : saved)
            if (v == "\x01") ::unsetenv(n.c_str());
            else ::setenv(n.c_str(), v.c_str(), 1);
    }
};

TEST(Locale, ReadsTheEnvironmentInItsOrder) {
    // The settings below pile up: each step keeps the earlier variables, so it also shows which
    // one outranks which.
    EnvGuard guard({"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"});
    EXPECT_TRUE(engine::PreferredLocales().empty());
    ::setenv("LANG", "C.UTF-8", 1);
    EXPECT_TRUE(engine::PreferredLocales().empty()) << "the C locale names no language";
    ::setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(engine::PreferredLocales(), (std::vector<std::string>{"fr_FR.UTF-8"}));
    ::setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
    EXPECT_EQ(engine::PreferredLocales(), (std::vector<std::string>{"ja_JP.UTF-8"}));
    ::setenv("LANGUAGE", "vi:en", 1);
    // The colon-separated list goes in front of the locale from LC_MESSAGES, which stays as the
    // last choice.
    EXPECT_EQ(engine::PreferredLocales(), (std::vector<std::string>{"vi", "en", "ja_JP.UTF-8"}));
    ::setenv("LC_ALL", "C", 1);
    EXPECT_TRUE(engine::PreferredLocales().empty()) << "LC_ALL=C turns the language list off";
}

}  // namespace

// Checks the fifteen language files of assets/text against each other and
// against English, the language whose item names are the identity names.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// One row drives a full run of the LanguageFile tests. The number is both part of the file name
// and the value the file must give under "language", so the two cannot drift apart.
struct Language {
    int number;
    const char* code;
    const char* font;
    // A script that every non-empty text of the language must use; 0 for
    // languages written in Latin letters.
    char32_t scriptFrom, scriptTo;
};

// English must stay first: the comparisons load it as kLanguages[0], and the copy test skips
// number 0. A new row needs its file in the folder too, or the TextFolder test fails.
constexpr std::array<Language, 15> kLanguages{{
    {0, "en", "NotoSans", 0, 0},
    {1, "ko", "NotoSansCJKkr", 0xAC00, 0xD7A3},       // Hangul syllables
    {2, "ja", "NotoSansCJKjp", 0x3040, 0x9FFF},       // kana and kanji
    {3, "zh-Hans", "NotoSansCJKsc", 0x4E00, 0x9FFF},  // ideographs
    {4, "zh-Hant", "NotoSansCJKtc", 0x4E00, 0x9FFF},
    {5, "fr", "NotoSans", 0, 0},
    {6, "de", "NotoSans", 0, 0},
    {7, "es", "NotoSans", 0, 0},
    {8, "pt-BR", "NotoSans", 0, 0},
    {9, "ru", "NotoSans", 0x0400, 0x04FF},  // Cyrillic
    {10, "it", "NotoSans", 0, 0},
    {11, "pl", "NotoSans", 0, 0},
    {12, "tr", "NotoSans", 0, 0},
    {13, "th", "NotoSansThai", 0x0E01, 0x0E5B},  // Thai
    {14, "vi", "NotoSans", 0, 0},
}};

// GoogleTest finds this by argument-dependent lookup and prints the code for a failing parameter
// instead of the raw bytes of the struct.
void PrintTo(const Language& l, std::ostream* os) { *os << l.code; }

// Compared as an exact set, so an additional key fails just as a missing one does.
const std::set<std::string> kKeys{"language", "code", "name", "font", "texts", "clearText", "items", "ui"};
const std::set<std::string> kFonts{"NotoSans",      "NotoSansThai",  "NotoSansCJKkr",
                                   "NotoSansCJKjp", "NotoSansCJKsc", "NotoSansCJKtc"};
// Labels the title, options and confirmation boxes cannot do without.
const std::vector<std::string> kUiKeys{"play",     "continue",   "newGame",  "options",       "master",
                                       "music",    "effects",    "resolution", "language",    "fullScreen",
                                       "quit",     "reset",      "quitConfirm", "resetConfirm", "yes",
                                       "no",       "moreGames",  "credits",  "firstRunPrompt", "notSavedBusy",
                                       "notSavedFull", "notSavedDenied", "notSavedOther"};
// Text numbers the game's code prints; the ending and the intro among them.
const std::vector<int> kFixedTexts{1, 3, 4, 5, 7, 11, 13, 15, 18, 19, 22, 23, 24, 25, 26, 27, 28, 29};
// The ending shows these as they stand, without turning backslash-n into a break.
const std::vector<int> kVerbatimTexts{25, 27, 28, 29};
// Counted by Width, not in bytes: 60 Latin letters fit, but only 30 Hangul syllables or
// ideographs.
constexpr int kMessageWidth = 60;  // columns of the message line

// The number is padded to two digits, so {3, "zh-Hans"} becomes 03-zh-Hans.json.
fs::path FileOf(const Language& l) {
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "%02d-", l.number);
    return fs::path(PORCELAIN_SOURCE_DIR) / "assets" / "text" / (std::string(prefix) + l.code + ".json");
}

// A file that cannot be opened leaves the stream empty, and parsing an empty string throws like
// any malformed JSON. Comments in the file are accepted.
json Load(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return json::parse(ss.str(), nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

// Turns UTF-8 into code points. Bad input records a non-fatal failure and returns what was decoded
// so far, so callers carry on with a shortened text while the test still fails.
std::vector<char32_t> Decode(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The leading bits of the first byte give the sequence length. A stray continuation byte
        // such as 0x80 matches no pattern and gives 0; the size check below catches a sequence cut
        // off by the end of the string, before the loop reads past it.
        int n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > s.size()) {
            ADD_FAILURE() << "invalid UTF-8 in: " << s;
            return out;
        }
        // The mask strips the length bits, then each further byte adds six bits. For EA B0 80, n
        // is 3 and the mask 0x0F: 0xA, then 0x2B0, then 0xAC00, the first Hangul syllable.
        char32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
        for (int k = 1; k < n; ++k) {
            unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d >> 6) != 0x2) {
                ADD_FAILURE() << "invalid UTF-8 in: " << s;
                return out;
            }
            cp = (cp << 6) | (d & 0x3F);
        }
        out.push_back(cp);
        i += n;
    }
    return out;
}

// Columns a line takes: East Asian wide characters count two, combining marks none.
int Width(const std::string& line) {
    int w = 0;
    for (char32_t c : Decode(line)) {
        // Besides the general combining accents, these are the Thai vowel signs and tone marks
        // drawn above or below a consonant; U+0E01 followed by U+0E34 takes one column.
        bool combining = (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) ||
                         (c >= 0x0E47 && c <= 0x0E4E);
        bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
                    (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                    (c >= 0xFFE0 && c <= 0xFFE6);
        w += combining ? 0 : wide ? 2 : 1;
    }
    return w;
}

// Splits at the two characters backslash and n, not at a real newline, hence the step of 2. An
// empty text gives one empty line, and a text ending in the mark gives an empty last line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t at; (at = text.find("\\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(text.substr(start, at - start));
    lines.push_back(text.substr(start));
    return lines;
}

// One character in the range is enough, so digits, punctuation and Latin names may be mixed in. An
// empty string gives false.
bool UsesScript(const std::string& s, char32_t from, char32_t to) {
    for (char32_t c : Decode(s))
        if (c >= from && c <= to) return true;
    return false;
}

class LanguageFile : public ::testing::TestWithParam<Language> {
protected:
    // Parsed on the first call and then shared by the tests of every language in this process, so
    // it is handed out as const.
    static const json& English() {
        static const json en = Load(FileOf(kLanguages[0]));
        return en;
    }
    void SetUp() override {
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test works
        // on an unloaded doc. Checking for the file first gives a message with its path rather
        // than a parse error.
        ASSERT_TRUE(fs::exists(FileOf(GetParam()))) << FileOf(GetParam());
        ASSERT_NO_THROW(doc = Load(FileOf(GetParam())));
    }
    json doc;
};

TEST_P(LanguageFile, HasExactlyTheKeysWithTheirTypes) {
    std::set<std::string> keys;
    for (auto it = doc.begin(); it != doc.end(); ++it) keys.insert(it.key());
    EXPECT_EQ(keys, kKeys);
    // at() throws on a missing key, which ends the test; the key sets are compared first so that
    // the difference is already reported by then.
    ASSERT_TRUE(doc.at("language").is_number_integer());
    ASSERT_TRUE(doc.at("code").is_string());
    ASSERT_TRUE(doc.at("name").is_string());
    ASSERT_TRUE(doc.at("font").is_string());
    ASSERT_TRUE(doc.at("texts").is_array());
    ASSERT_TRUE(doc.at("clearText").is_string());
    ASSERT_TRUE(doc.at("items").is_object());
    ASSERT_TRUE(doc.at("ui").is_object());
    for (const auto& t : doc.at("texts")) EXPECT_TRUE(t.is_string());
    for (const auto& [k, v] : doc.at("items").items()) EXPECT_TRUE(v.is_string()) << k;
    for (const auto& [k, v] : doc.at("ui").items()) EXPECT_TRUE(v.is_string()) << k;
}

TEST_P(LanguageFile, NumberCodeAndFontMatchItsPlace) {
    const Language& l = GetParam();
    EXPECT_EQ(doc.at("language").get<int>(), l.number);
    EXPECT_EQ(doc.at("code").get<std::string>(), l.code);
    EXPECT_EQ(doc.at("font").get<std::string>(), l.font);
    EXPECT_TRUE(kFonts.count(doc.at("font").get<std::string>()));
    EXPECT_FALSE(doc.at("name").get<std::string>().empty());
}

// A text is known only by its index, so each table must have the same length and the same empty
// slots as English.
TEST_P(LanguageFile, TextTableLinesUpWithEnglish) {
    const json& en = English().at("texts");
    const json& texts = doc.at("texts");
    // Fatal, because the loop below uses one index for both tables.
    ASSERT_EQ(texts.size(), en.size());
    EXPECT_EQ(texts.at(0).get<std::string>(), "");
    for (size_t i = 0; i < en.size(); ++i) {
        bool enEmpty = en.at(i).get<std::string>().empty();
        EXPECT_EQ(texts.at(i).get<std::string>().empty(), enEmpty) << "text " << i;
    }
    // The loop above accepts a text that is empty in English and here alike; this list catches
    // that case.
    for (int i : kFixedTexts) {
        ASSERT_LT(static_cast<size_t>(i), texts.size());
        EXPECT_FALSE(texts.at(i).get<std::string>().empty()) << "text " << i << " is printed by the game";
    }
    EXPECT_FALSE(doc.at("clearText").get<std::string>().empty());
}

// Equal counts plus every English identity present means equal key sets, so a leftover name that
// English no longer has fails too.
TEST_P(LanguageFile, EveryItemHasADisplayName) {
    const json& en = English().at("items");
    const json& items = doc.at("items");
    EXPECT_EQ(items.size(), en.size());
    for (const auto& [identity, name] : en.items()) {
        ASSERT_TRUE(items.contains(identity)) << identity;
        EXPECT_FALSE(items.at(identity).get<std::string>().empty()) << identity;
    }
}

TEST_P(LanguageFile, EveryLabelIsThere) {
    const json& en = English().at("ui");
    const json& ui = doc.at("ui");
    EXPECT_EQ(ui.size(), en.size());
    for (const auto& [key, label] : en.items()) {
        ASSERT_TRUE(ui.contains(key)) << key;
        EXPECT_FALSE(ui.at(key).get<std::string>().empty()) << key;
    }
    // Comparing with English cannot reveal a label that English itself lacks; the fixed list does.
    for (const auto& key : kUiKeys) EXPECT_TRUE(ui.contains(key)) << key;
}

TEST_P(LanguageFile, LinesFitTheMessageLine) {
    const json& texts = doc.at("texts");
    for (size_t i = 0; i < texts.size(); ++i)
        for (const auto& line : Lines(texts.at(i).get<std::string>()))
            EXPECT_LE(Width(line), kMessageWidth) << "text " << i << ": " << line;
    for (int i : kVerbatimTexts)
        EXPECT_EQ(texts.at(i).get<std::string>().find("\\n"), std::string::npos)
            << "text " << i << " is shown without line breaks";
}

TEST_P(LanguageFile, IsWrittenInItsOwnScript) {
    const Language& l = GetParam();
    if (l.scriptFrom == 0) GTEST_SKIP() << "written in Latin letters";
    for (const auto& t : doc.at("texts")) {
        // Empty slots are legal here, since the text table test settles which ones may be empty.
        // Item names and labels get no such exemption below: an empty one fails.
        if (!t.get<std::string>().empty()) {
            EXPECT_TRUE(UsesScript(t.get<std::string>(), l.scriptFrom, l.scriptTo)) << t.get<std::string>();
        }
    }
    for (const auto& [identity, name] : doc.at("items").items())
        EXPECT_TRUE(UsesScript(name.get<std::string>(), l.scriptFrom, l.scriptTo)) << identity;
    for (const auto& [key, label] : doc.at("ui").items())
        EXPECT_TRUE(UsesScript(label.get<std::string>(), l.scriptFrom, l.scriptTo)) << key;
}

// A clue that the player must type or match as the world draws it keeps the world's letters and
// digits in every language: the sheep's teeth carry Latin letters, the poster an Arabic 7.
TEST_P(LanguageFile, CluesKeepTheLettersTheWorldShows) {
    struct Clue {
        int text;
        const char* shown;
    };
    // The search is exact, so a change of case or a full-width 7 fails.
    const Clue clues[] = {{41, "cat with map"}, {47, "7"}};
    for (const Clue& c : clues)
        EXPECT_NE(doc.at("texts").at(c.text).get<std::string>().find(c.shown), std::string::npos)
            << "text " << c.text << " does not show \"" << c.shown << "\"";
}

// Some short words are rightly the same in two languages, so up to six matches pass, provided none
// is longer than 12 bytes. A seventh match or one copied sentence fails.
TEST_P(LanguageFile, IsNotACopyOfEnglish) {
    if (GetParam().number == 0) GTEST_SKIP() << "English itself";
    const json& en = English();
    std::vector<std::string> same;
    // Matches are counted per entry, so the same word used as an item name and as a label counts
    // twice.
    auto compare = [&](const std::string& a, const std::string& b) {
        if (!a.empty() && a == b) same.push_back(a);
    };
    for (size_t i = 1; i < en.at("texts").size(); ++i)
        compare(doc.at("texts").at(i).get<std::string>(), en.at("texts").at(i).get<std::string>());
    compare(doc.at("clearText").get<std::string>(), en.at("clearText").get<std::string>());
    // A missing key is passed over here, because at() would throw and end the comparison; the item
    // and label tests report it.
    for (const auto& [k, v] : en.at("items").items())
        if (doc.at("items").contains(k)) compare(doc.at("items").at(k).get<std::string>(), v.get<std::string>());
    for (const auto& [k, v] : en.at("ui").items())
        if (doc.at("ui").contains(k)) compare(doc.at("ui").at(k).get<std::string>(), v.get<std::string>());
    EXPECT_LE(same.size(), 6u);
    for (const auto& s : same) EXPECT_LE(s.size(), 12u) << "a long entry copied from English: " << s;
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, LanguageFile, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             std::string name = info.param.code;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so pt-BR becomes pt_BR.
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

// Other languages are matched by these keys, so a renamed English item must change its key and its
// name together, and the key in every other file.
TEST(EnglishTexts, ItemNamesAreTheirOwnIdentity) {
    const json en = Load(FileOf(kLanguages[0]));
    for (const auto& [identity, name] : en.at("items").items()) EXPECT_EQ(name.get<std::string>(), identity);
}

// Comparing both sets catches a language without a file as well as a stray file without a row.
// Files with other extensions are ignored, and subfolders are not searched.
TEST(TextFolder, HoldsOneFilePerLanguageAndNothingElse) {
    std::set<std::string> expected, found;
    for (const auto& l : kLanguages) expected.insert(FileOf(l).filename().string());
    for (const auto& e : fs::directory_iterator(fs::path(PORCELAIN_SOURCE_DIR) / "assets" / "text"))
        if (e.path().extension() == ".json") found.insert(e.path().filename().string());
    EXPECT_EQ(found, expected);
}

}  // namespace

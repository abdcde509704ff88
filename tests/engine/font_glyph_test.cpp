// Fonts: every language gets its own face, and every character of every text file has a glyph
// in the fonts of its language (a missing glyph shows as an empty box on screen).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/sdl/Renderer.h"
#include "engine/sdl/TextCache.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Only the file name is compared, leaving the folder open. The four CJK entries share one font
// collection, so the file cannot tell them apart and the family name has to. That matters because
// the same character can be drawn differently in Japanese, Korean and Chinese.
TEST(Fonts, EachLanguageHasItsOwnFace) {
    struct Case {
        const char* code;
        const char* family;
        const char* file;
    } cases[] = {
        {"en", "Noto Sans", "NotoSans-Regular.ttf"},
        {"ru", "Noto Sans", "NotoSans-Regular.ttf"},
        {"vi", "Noto Sans", "NotoSans-Regular.ttf"},
        {"th", "Noto Sans Thai", "NotoSansThai-Regular.ttf"},
        {"ko", "Noto Sans CJK KR", "NotoSansCJK-Regular.ttc"},
        {"ja", "Noto Sans CJK JP", "NotoSansCJK-Regular.ttc"},
        {"zh-Hans", "Noto Sans CJK SC", "NotoSansCJK-Regular.ttc"},
        {"zh-Hant", "Noto Sans CJK TC", "NotoSansCJK-Regular.ttc"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fs::path(FontFileForLanguage(c.code)).filename(), c.file) << c.code;
        EXPECT_EQ(FontFamilyOf(c.code), c.family) << c.code;
    }
}

// On failure `missing` holds the code point of the first character without a glyph: in "key 열쇠"
// that is 열, U+C5F4, although 쇠 follows it. The Thai row also shows that a line break is not
// counted as missing.
TEST(Fonts, GlyphCheckFindsTheFirstMissingCharacter) {
    struct Case {
        const char* code;
        std::string text;
        bool ok;
        unsigned missing;
    } cases[] = {
        {"en", "Ça va? Zażółć gęślą jaźń. Ağaç ışık. Tiếng Việt. Привет!", true, 0},
        {"th", "สวัสดี 123, \"OK\"?\nใช่!", true, 0},  // digits and punctuation from Noto Sans
        {"ko", "화장실 열쇠 (3)", true, 0},
        {"ja", "トイレの鍵、見つけた！", true, 0},
        {"zh-Hant", "廁所鑰匙", true, 0},
        {"en", "key 열쇠", false, 0xC5F4},
        {"th", "กุญแจ 鍵", false, 0x9375},
        {"ru", "ключ ใ", false, 0x0E43},
    };
    for (const Case& c : cases) {
        unsigned missing = 0;
        EXPECT_EQ(FontHasGlyphs(c.code, c.text, missing), c.ok) << c.code << ": " << c.text;
        // `missing` is compared only for failing rows, as a passing one has no character to
        // report.
        if (!c.ok) { EXPECT_EQ(missing, c.missing) << c.code << ": " << c.text; }
    }
}

// Walks the JSON depth first and stores each string with the path to it, so that a failure can
// name its place: the second entry of list `a` under `ui` becomes "ui.a[1]". Numbers, booleans and
// nulls are passed over, and object keys go into the path but are not collected as text.
void Collect(const nlohmann::json& j, const std::string& where, std::vector<std::pair<std::string, std::string>>& out) {
    if (j.is_string()) {
        out.emplace_back(where, j.get<std::string>());
    } else if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i) Collect(j[i], where + "[" + std::to_string(i) + "]", out);
    } else if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) Collect(it.value(), where + "." + it.key(), out);
    }
}

TEST(Fonts, EveryTextFileHasAGlyphForEveryCharacter) {
    fs::path dir = fs::path(PORCELAIN_SOURCE_DIR) / "assets" / "text";
    std::vector<fs::path> files;
    if (fs::is_directory(dir))
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".json") files.push_back(e.path());
    // A missing folder and an empty one both end here, as a skip instead of a pass that checked
    // nothing.
    if (files.empty()) GTEST_SKIP() << "no text files in " << dir;
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::ifstream in(file);
        std::stringstream ss;
        ss << in.rdbuf();
        // With exceptions turned off, a syntax error gives a discarded value, which lets the next
        // line report the file by name.
        nlohmann::json j = nlohmann::json::parse(ss.str(), nullptr, false, /*ignore_comments=*/true);
        ASSERT_FALSE(j.is_discarded()) << file << " is not JSON";
        ASSERT_TRUE(j.contains("code") && j["code"].is_string()) << file << " has no language code";
        std::string code = j["code"];
        std::vector<std::pair<std::string, std::string>> strings;
        // Only strings under these five keys are checked, so text under a new top-level key has to
        // be added here. A file may lack some of them, but one that yields no string at all fails
        // below.
        for (const char* key : {"name", "texts", "clearText", "items", "ui"})
            if (j.contains(key)) Collect(j[key], key, strings);
        EXPECT_FALSE(strings.empty()) << file;
        for (auto& [where, text] : strings) {
            // "\n" written out in the files is a line break, not two characters
            std::string s = text;
            // Each pass replaces one backslash and n with a single newline, so the loop ends once
            // none is left. `text` stays as written for the failure message.
            for (size_t p; (p = s.find("\\n")) != std::string::npos;) s.replace(p, 2, "\n");
            unsigned missing = 0;
            EXPECT_TRUE(FontHasGlyphs(code, s, missing))
                << file.filename() << " " << where << ": no glyph for U+" << std::hex << std::uppercase << missing
                << " in the fonts of \"" << code << "\": " << text;
        }
    }
}

}  // namespace

// Hostile scene data: whatever a scene file holds, the reader and the checker answer with scene
// errors and neither crash, exhaust the stack or memory, nor read outside the scene's folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/Files.h"
#include "engine/SceneFormat.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Each test gets a temporary folder of its own with the asset folder one level below it, so a test
// can also place a file outside the assets.
class SceneLimits : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the six X characters, so this must be a writable
        // array and not a pointer to a literal.
        char tmpl[] = "/tmp/porcelain-limits-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root_ = tmpl;
        // The asset folders are shared by the whole process; without restoring them in TearDown,
        // later tests would search a deleted folder.
        saved_ = AssetDirs();
        SetAssetDirs({root_ + "/assets"});
        Write("assets/text/00-en.json", R"({"texts": [""], "items": {}})");
    }
    void TearDown() override {
        SetAssetDirs(saved_);
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    void Write(const std::string& rel, const std::string& text) {
        fs::path p = fs::path(root_) / rel;
        fs::create_directories(p.parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the reader opens the file.
        std::ofstream(p, std::ios::binary) << text;
    }
    // The scene "S" of one file "a.json" holding `objects`, with the scene's templates.
    void Scene(const std::string& objects, const std::string& templates = "{}") {
        Write("assets/scenes/S/a.json", objects);
        Write("assets/scenes/S/scene.json", R"({"files": ["a.json"], "templates": )" + templates + "}");
    }
    // Checks the scene; the text of every error.
    std::string Check() {
        std::vector<SceneError> errors;
        bool ok = CheckScene("S", errors);
        std::string all;
        for (auto& e : errors) all += e.ToString() + "\n";
        EXPECT_FALSE(ok) << "the scene was accepted";
        // Some inputs hold 200,000 characters, so an error that quoted its value whole would break
        // this bound.
        EXPECT_LT(all.size(), 20000u) << "error messages repeat whole values";
        return all;
    }
    std::string root_;
    std::vector<std::string> saved_;
};

std::string Repeat(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

}  // namespace

TEST_F(SceneLimits, DeepOrHugeValuesAreSceneErrors) {
    struct Case { const char* what; std::string objects; const char* expect; };
    // The last member is a part of the expected error. Unchecked, the nested repeats would make
    // 100,000 * 100,000 = 10^10 objects.
    const Case cases[] = {
        {"a deeply nested value", "[{\"name\": \"A\", \"position\": " + Repeat("[", 16000) + Repeat("]", 16000) + "}]",
         "nest"},
        {"deeply nested children",
         Repeat("[{\"name\": \"A\", \"children\": ", 8000) + "[]" + Repeat("}]", 8000), "nest"},
        {"100,000 parentheses",
         "[{\"name\": \"A\", \"layer\": \"${" + Repeat("(", 100000) + "1" + Repeat(")", 100000) + "}\"}]", "expression"},
        {"100,000 minus signs", "[{\"name\": \"A\", \"layer\": \"${" + Repeat("-", 100000) + "1}\"}]", "expression"},
        {"repeat inside repeat",
         R"([{"name": "a${i}", "repeat": 100000, "children": [{"name": "b${i}", "repeat": 100000}]}])", "objects"},
        {"a text that doubles in every variable",
         R"([{"name": "A", "vars": {"v0": "xxxxxxxxxxxxxxxx")" + [] {
             // Writes v1 to v39, each twice as long as the one before: 16 characters in v0 would
             // become 16 * 2^39, about 8.8 * 10^12, in v39.
             std::string v;
             for (int i = 1; i < 40; ++i)
                 v += ", \"v" + std::to_string(i) + "\": \"${v" + std::to_string(i - 1) + "}${v" + std::to_string(i - 1) + "}\"";
             return v;
         }() + R"(}, "layer": "${v39}"}])", "long"},
        {"a number too large for a double", R"([{"name": "A", "layer": 8888e8888888}])", "number overflow"},
        {"a gathered list of two billion entries",
         R"([{"name": "A", "components": [{"type": "SlWidget", "targets": {"$listed": "x", "length": 2000000000}}]}])",  // SlWidget: scene_loader_test.cpp
         "length"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene(c.objects);
        std::string errors = Check();
        EXPECT_NE(errors.find(c.expect), std::string::npos) << errors;
    }
}

TEST_F(SceneLimits, ATemplateInsideItsOwnExpansionIsRefused) {
    // T holds two children that use T again, so unchecked expansion would double at each level
    // without end.
    Scene(R"([{"use": "T"}])", R"({"T": {"name": "t", "children": [{"use": "T"}, {"use": "T"}]}})");
    std::string errors = Check();
    EXPECT_NE(errors.find("uses itself"), std::string::npos) << errors;
}

TEST_F(SceneLimits, ArithmeticThatOverflowsIsAnError) {
    // The results lie just outside or far outside 64 signed bits. In the fourth, the inner value
    // is the lowest number that fits, and only its negation does not; the last literal is too
    // large before any arithmetic.
    for (const char* e : {"9223372036854775807 + 1", "-9223372036854775807 - 2", "4611686018427387904 * 4",
                          "-(-9223372036854775807 - 1)", "99999999999999999999"}) {
        SCOPED_TRACE(e);
        scene::Json out;
        std::string message;
        EXPECT_FALSE(scene::Evaluate(e, {}, out, message)) << out.dump();
        EXPECT_NE(message.find("range"), std::string::npos) << message;
    }
    scene::Json out;
    std::string message;
    // The largest 64-bit number itself must still be accepted, so the check may not refuse one
    // step early.
    ASSERT_TRUE(scene::Evaluate("9223372036854775806 + 1", {}, out, message)) << message;
    EXPECT_EQ(out.get<long long>(), 9223372036854775807LL);
}

TEST_F(SceneLimits, FileNamesStayInsideTheSceneFolder) {
    // Three steps up from assets/scenes/S is root_, so the first and third names below really lead
    // to this file.
    Write("secret.json", R"([{"name": "Leaked"}])");
    Write("assets/scenes/S/a.json", "[]");
    for (const char* f : {"../../../secret.json", "/etc/passwd", "sub/../../../../secret.json", "a.json\\u0000x"}) {
        SCOPED_TRACE(f);
        Write("assets/scenes/S/scene.json", std::string(R"({"files": ["a.json", ")") + f + "\"]}");
        std::string errors = Check();
        EXPECT_NE(errors.find("inside the scene"), std::string::npos) << errors;
        EXPECT_EQ(errors.find("Leaked"), std::string::npos);
    }
}

TEST_F(SceneLimits, ObjectNamesDotDotDotAndNulAreRefused) {
    // References use "." for the object itself and ".." for its parent, so objects with these
    // names could not be addressed.
    for (const char* n : {".", "..", "a\\u0000b"}) {
        SCOPED_TRACE(n);
        Scene(std::string(R"([{"name": ")") + n + "\"}]");
        std::string errors = Check();
        EXPECT_NE(errors.find("name"), std::string::npos) << errors;
    }
}

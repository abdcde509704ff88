// LanguageLabel: a fixed menu label that shows the text of the chosen language, follows a
// change of language, shows nothing for a language without a label, and is refused by the scene
// check when it does not have a label for every language.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "GameFixture.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"
#include "game/components/LanguageLabel.h"

namespace {

using engine::ObjRef;
using game::LanguageLabel;
namespace fs = std::filesystem;

const std::vector<std::string> kCodes{"en", "ko", "ja", "zh-Hans", "zh-Hant", "fr", "de", "es",
                                      "pt-BR", "ru", "it", "pl", "tr", "th", "vi"};

class ComponentsLanguageLabel : public gametest::GameFixture {
protected:
    // a caption written in English, hidden while its label is configured
    ObjRef caption = MakeText("Caption", {}, {0, 0, 0});
    LanguageLabel* label = nullptr;

    ComponentsLanguageLabel() {
        caption->text->text = "Quit";
        caption->text->lang = "en";
        caption->SetActive(false);
        label = w.Get(caption)->AddComponent<LanguageLabel>();
        for (int l = 0; l < 15; ++l) label->labels.push_back("quit@" + std::to_string(l));
    }
    std::string Lang() const { return caption->text->lang; }
};

TEST_F(ComponentsLanguageLabel, ShowsTheChosenLanguageAndFollowsAChange) {
    label->codes = kCodes;
    gm->languageNumber = 2;
    caption->SetActive(true);  // shown: the label is there before any frame runs
    EXPECT_EQ(Line(caption), "quit@2");
    EXPECT_EQ(Lang(), "ja");

    gm->languageNumber = 13;
    StepFrames(1);
    EXPECT_EQ(Line(caption), "quit@13");
    EXPECT_EQ(Lang(), "th");

    // changed while hidden: shown again, it is in the new language at once
    caption->SetActive(false);
    gm->languageNumber = 1;
    StepFrames(1);
    EXPECT_EQ(Line(caption), "quit@13");
    caption->SetActive(true);
    EXPECT_EQ(Line(caption), "quit@1");
    EXPECT_EQ(Lang(), "ko");
}

TEST_F(ComponentsLanguageLabel, WithoutCodesTheTextKeepsItsFont) {
    caption->SetActive(true);
    gm->languageNumber = 9;
    StepFrames(1);
    EXPECT_EQ(Line(caption), "quit@9");
    EXPECT_EQ(Lang(), "en");
}

TEST_F(ComponentsLanguageLabel, ALanguageWithoutALabelShowsNothingAndIsLoggedOnce) {
    label->codes = kCodes;
    caption->SetActive(true);
    const std::string line = "language label \"Caption\": no label for language 15";
    for (int bad : {15, -1}) {
        gm->languageNumber = bad;
        StepFrames(3);
        EXPECT_EQ(Line(caption), "") << bad;
        EXPECT_EQ(Lang(), "en") << bad;  // the last good font stays
    }
    size_t n = 0;
    for (auto& l : engine::LogLines()) n += l == line;
    EXPECT_EQ(n, 1u);
    EXPECT_TRUE(Logged("language label \"Caption\": no label for language -1"));

    gm->languageNumber = 5;
    StepFrames(1);
    EXPECT_EQ(Line(caption), "quit@5");
    EXPECT_EQ(Lang(), "fr");
}

TEST_F(ComponentsLanguageLabel, WithoutAGameManagerTheTextStaysAsWritten) {
    game::GameManager* keep = game::GameManager::instance;
    game::GameManager::instance = nullptr;
    caption->SetActive(true);
    StepFrames(2);
    game::GameManager::instance = keep;
    EXPECT_EQ(Line(caption), "Quit");
    EXPECT_EQ(Lang(), "en");
}

// The scene check refuses a label list that is not one label per language; the language files
// fill it, and the label built from them follows the language.
TEST_F(ComponentsLanguageLabel, SceneCheckRefusesAWrongLengthAndTheTextFilesFillIt) {
    const fs::path root = fs::temp_directory_path() / ("porcelain-language-label-" + std::to_string(::getpid()));
    fs::create_directories(root / "scenes" / "Labels");
    auto write = [&](const std::string& labels, const std::string& codes) {
        std::ofstream(root / "scenes" / "Labels" / "scene.json") << R"({"files": ["labels.json"]})";
        std::ofstream(root / "scenes" / "Labels" / "labels.json")
            << R"([{"name": "Quit", "text": {"text": ""}, "components": [{"type": "LanguageLabel", "labels": )" << labels
            << R"(, "codes": )" << codes << "}]}]";
    };
    auto refused = [](const std::vector<engine::SceneError>& errors, const std::string& field, const std::string& msg) {
        for (auto& e : errors)
            if (e.field.find(field) != std::string::npos && e.message == msg) return true;
        return false;
    };
    const std::vector<std::string> oldDirs = engine::AssetDirs();
    engine::SetAssetDirs({root.string(), std::string(PORCELAIN_SOURCE_DIR) + "/assets"});

    std::vector<engine::SceneError> errors;
    write(R"(["Quit", "종료", "終了"])", "[]");
    EXPECT_FALSE(engine::CheckScene("Labels", errors));
    EXPECT_TRUE(refused(errors, "LanguageLabel.labels", "needs 15 entries, has 3"));

    errors.clear();
    write(R"({"$texts": "ui.quit"})", R"(["en", "ko"])");
    EXPECT_FALSE(engine::CheckScene("Labels", errors));
    bool codesRefused = false;
    for (auto& e : errors) codesRefused |= e.field.find("LanguageLabel.codes") != std::string::npos;
    EXPECT_TRUE(codesRefused);

    errors.clear();
    write(R"({"$texts": "ui.quit"})", R"({"$texts": "code"})");
    ASSERT_TRUE(engine::CheckScene("Labels", errors));
    for (auto& e : errors) ADD_FAILURE() << e.ToString();

    gm->languageNumber = 1;
    BeginBuild();
    bool built = engine::LoadScene(w, "Labels", errors);
    EndBuild();
    engine::SetAssetDirs(oldDirs);
    fs::remove_all(root);
    ASSERT_TRUE(built);
    ObjRef quit = w.Find("Quit");
    ASSERT_TRUE(quit.get());
    EXPECT_EQ(Line(quit), "종료");
    EXPECT_EQ(quit->text->lang, "ko");
    gm->languageNumber = 2;
    StepFrames(1);
    EXPECT_EQ(Line(quit), "終了");
    EXPECT_EQ(quit->text->lang, "ja");
}

}  // namespace

// The title's play button: the new game intro, continue from the game file, the fast start.
#include "persistence_fixture.h"
#include "game/flow/GamePlay.h"

namespace gametest {
namespace {

using engine::ObjRef;
using engine::Vec3;

class FlowTitle : public PersistenceFixture {
protected:
    ObjRef play, eyeParent, topMask, bottomMask, ghost, migraine;
    std::vector<ObjRef> onObjects, offObjects;
    game::GamePlay* gamePlay = nullptr;

    FlowTitle() {
        // the intro's and the elevator's sounds, as short clips of the fixture
        audio->sfxClip.resize(86);
        for (int n : {27, 74, 77, 85}) audio->sfxClip[n] = {"sfx/0" + std::to_string(n % 4)};
    }

    void BuildMore() override {
        play = MakeSprite("Play", ui, {0, -500, 0}, true, {400, 200});
        gamePlay = w.Get(play)->AddComponent<game::GamePlay>();
        eyeParent = w.CreateObject("EyeOpeningEffect", ui);
        topMask = MakeSprite("TopMask", eyeParent, {0, 0, 0}, false);
        bottomMask = MakeSprite("BottomMask", eyeParent, {0, 0, 0}, false);
        eyeParent->SetActive(false);
        ghost = MakeSprite("Ghost", {}, {7680, 2160, 0}, false);
        ghost->SetActive(false);
        migraine = MakeSprite("Migraine", ui, {0, 0, -10}, false);
        migraine->SetActive(false);
        for (int i = 0; i < 2; ++i) {
            onObjects.push_back(w.CreateObject("On" + std::to_string(i)));
            onObjects.back()->SetActive(false);
            offObjects.push_back(w.CreateObject("Off" + std::to_string(i)));
        }
        gamePlay->eyeOpeningEffectParent = eyeParent;
        gamePlay->ghost = ghost;
        gamePlay->onObjects = onObjects;
        gamePlay->offObjects = offObjects;
        gamePlay->topMask = topMask;
        gamePlay->bottomMask = bottomMask;
        gamePlay->migraine = migraine;
    }

    // On the first view of play: two screens right and one up, the scroll arrows with the left
    // one not shown, the music of play, the objects of play switched.
    void ExpectPlayBegun() {
        EXPECT_EQ(camera->position(), (Vec3{7680, 2160, 0}));
        EXPECT_EQ(arrows[4]->tint().a, 0.0f);
        EXPECT_TRUE(arrows[4]->areaEnabled());
        EXPECT_TRUE(Shown(arrows[5]));
        for (int i : {0, 1, 2, 3}) EXPECT_FALSE(Shown(arrows[i])) << i;
        EXPECT_EQ(audio->PlayingBGM(), 1);
        for (auto& o : onObjects) EXPECT_TRUE(Active(o));
        for (auto& o : offObjects) EXPECT_FALSE(Active(o));
    }
};

// Groups the eye's movements: a new group whenever the upper mask starts opening from closed;
// within it, each turn from closing back to opening while still open is a blink.
std::vector<int> BlinksPerOpening(const std::vector<float>& scaleY) {
    std::vector<int> groups;
    int dir = 0;  // +1 opening, -1 closing
    for (size_t i = 1; i < scaleY.size(); ++i) {
        const float d = scaleY[i] - scaleY[i - 1];
        if (std::fabs(d) < 1e-3f) continue;
        const int nd = d > 0 ? 1 : -1;
        if (nd == 1 && dir != 1) {
            if (scaleY[i - 1] < 1) groups.push_back(0);
            else if (!groups.empty()) ++groups.back();
        }
        dir = nd;
    }
    return groups;
}

TEST_F(FlowTitle, ANewGamePlaysTheIntroAndSavesAtItsVeryEnd) {
    Build();
    gm->languageNumber = 3;
    middleText->text->fontSize = 48;
    audio->BGMPlay(0);
    const double t0 = w.time() + 2 * kDt;  // the click lands in the second frame of Click
    Click(play);

    std::vector<std::string> texts;
    std::vector<float> sizes, maskScale;
    double savedAt = -1;
    bool sawIntroView = false, shadowOffDuringIntro = false, titleMusicStopped = false;
    while (w.time() - t0 < 66) {
        const std::string& s = Line(middleText);
        if (!s.empty() && (texts.empty() || texts.back() != s)) {
            texts.push_back(s);
            sizes.push_back(middleText->text->fontSize);
        }
        maskScale.push_back(topMask->localScale().y);
        if (gm->nowPosition == std::optional<std::string>("EyeOpeningEffect")) sawIntroView = true;
        if (w.time() - t0 > 3 && w.time() - t0 < 50) {
            shadowOffDuringIntro = !Active(scrollShadow) && Active(eyeParent);
            if (audio->PlayingBGM() == -1) titleMusicStopped = true;
        }
        if (savedAt < 0 && Exists("save1")) savedAt = w.time() - t0;
        StepFrames(1);
    }

    const std::vector<std::string> want = {TextOf(3, 4),  TextOf(3, 11), TextOf(3, 18), TextOf(3, 19),
                                           TextOf(3, 22), TextOf(3, 24), TextOf(3, 23)};
    EXPECT_EQ(texts, want);
    ASSERT_EQ(sizes.size(), want.size());
    EXPECT_EQ(sizes[4], 60);   // text 22
    EXPECT_EQ(sizes[3], 48);
    EXPECT_EQ(sizes[5], 48);   // back for text 24
    EXPECT_EQ(middleText->text->fontSize, 48);
    // one blink in steps 3 and 5, five in step 10, four in step 19; none in the glimpses
    EXPECT_EQ(BlinksPerOpening(maskScale), (std::vector<int>{1, 1, 0, 0, 5, 0, 0, 4}));
    EXPECT_TRUE(sawIntroView);
    EXPECT_TRUE(shadowOffDuringIntro);
    EXPECT_TRUE(titleMusicStopped);
    // the intro's waits add up to 63.6 s; each may end up to one frame late
    EXPECT_GE(savedAt, 63.6 - 1e-6);
    EXPECT_LT(savedAt, 64.3);

    ExpectPlayBegun();
    EXPECT_FALSE(gm->nowPosition);
    EXPECT_TRUE(Active(scrollShadow));
    EXPECT_FALSE(Active(eyeParent));
    EXPECT_TRUE(Active(ghost));
    EXPECT_FALSE(Active(migraine));
    EXPECT_FALSE(Active(fade));
    EXPECT_TRUE(Active(play));
}

TEST_F(FlowTitle, QuittingDuringTheIntroLeavesNoGameFile) {
    Build();
    Click(play);
    StepSeconds(63);
    EXPECT_FALSE(Exists("save1"));
    EXPECT_EQ(gm->nowPosition, std::optional<std::string>("EyeOpeningEffect"));
}

TEST_F(FlowTitle, WithAGameFileTheClickContinues) {
    Build();
    Give("apple", 2);
    list1[0]->SetActive(false);
    dm->SaveData(1);
    gm->inventory = game::Inventory(game::kLanguageCount);
    itemPictures[2]->SetActive(false);
    list1[0]->SetActive(true);

    Click(play);
    StepSeconds(1.9);
    EXPECT_TRUE(Active(fade));
    EXPECT_FALSE(gm->inventory.haveItem[0]);  // restored only under the full cover
    StepSeconds(0.2);
    EXPECT_EQ(gm->inventory.haveItem[0], std::optional<std::string>("apple"));
    EXPECT_TRUE(Active(itemPictures[2]));
    EXPECT_FALSE(Active(list1[0]));
    ExpectPlayBegun();
    EXPECT_FALSE(gm->nowPosition);
    EXPECT_TRUE(Active(fade));
    StepSeconds(3);
    EXPECT_FALSE(Active(fade));
}

TEST_F(FlowTitle, AfterTheGameFileIsDeletedTheSameClickPlaysTheIntro) {
    Build();
    dm->SaveData(1);
    std::filesystem::remove(File("save1"));
    Click(play);
    StepSeconds(2.1);
    EXPECT_EQ(gm->nowPosition, std::optional<std::string>("EyeOpeningEffect"));
    EXPECT_TRUE(Active(eyeParent));
}

TEST_F(FlowTitle, ADamagedGameFileStartsANewGame) {
    WriteFile("save1", "{\"haveItem\": [\"apple\", ");
    Build();
    Click(play);
    EXPECT_TRUE(Exists("save1.bad-1"));
    EXPECT_EQ(LogCount(File("save1")), 1);
    StepSeconds(2.1);
    EXPECT_EQ(gm->nowPosition, std::optional<std::string>("EyeOpeningEffect"));
}

TEST_F(FlowTitle, AFastStartNeitherLoadsNorSaves) {
    Build();
    Give("apple", 2);
    dm->SaveData(1);
    const std::string saved = ReadFile("save1");
    gm->inventory = game::Inventory(game::kLanguageCount);
    gamePlay->fast = true;
    Click(play);
    StepSeconds(0.1);
    EXPECT_EQ(camera->position(), (Vec3{0, 0, 0}));
    StepSeconds(0.1);
    ExpectPlayBegun();
    EXPECT_FALSE(gm->inventory.haveItem[0]);
    EXPECT_FALSE(gm->nowPosition);
    StepSeconds(1);
    EXPECT_EQ(ReadFile("save1"), saved);
    EXPECT_FALSE(Active(fade));
}

}  // namespace
}  // namespace gametest

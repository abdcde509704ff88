// The game manager's single instance, text output, bubbles, clear effects and state dump.
#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "engine/Log.h"
#include "game/core/ThoughtSpeechBubble.h"

using namespace engine;
using game::GameManager;

namespace gametest {
namespace {

// Checks the game manager's timed output: a call shows a text, bubble or flash at once, and the
// tests then step the clock to the frame before its end and the frame after. Most of these effects
// are sequences or scheduled calls on the game manager itself, so a later call can replace or stop
// an earlier one, and several tests overlap two calls to pin down which survives. The remaining
// tests cover the start state, the scene load, the state dump and the text language.
class GameManagerTest : public GameFixture {};

TEST_F(GameManagerTest, StartCreatesTheInventoryAndClearsTheView) {
    const auto& inv = gm->inventory;
    EXPECT_EQ(inv.haveItem.size(), 10u);
    EXPECT_EQ(inv.haveItemNames.size(), 15u);
    EXPECT_EQ(inv.haveItemNames[14].size(), 10u);
    // Slots run from 0 to 9, so 10 stands for no slot selected yet.
    EXPECT_EQ(inv.inventorySelectInt, 10);
    EXPECT_FALSE(inv.inventorySelectString);
    EXPECT_EQ(inv.itemImages.size(), 10u);
    EXPECT_FALSE(gm->nowPosition);
    EXPECT_EQ(GameManager::instance, gm);
    EXPECT_TRUE(w.Get(gmObject)->persistent);
}

// A new print must drop the pending clear of the one before. The first clear was due at 3 s, and
// the second text, printed at 1 s, has to stay until 4 s.
TEST_F(GameManagerTest, SecondPrintKeepsItsFullTimeAndTheFirstClearNeverFires) {
    gm->TextPrint("first", 3);
    StepSeconds(1);
    gm->TextPrint("second", 3);
    EXPECT_EQ(Line(text), "second");
    StepSeconds(2.5);  // 3.5 s after the first print
    EXPECT_EQ(Line(text), "second");
    StepSeconds(0.5 - kDt);
    EXPECT_EQ(Line(text), "second");
    StepFrames(1);  // 3 s after the second print
    EXPECT_EQ(Line(text), "");
}

TEST_F(GameManagerTest, BackslashNBecomesALineBreak) {
    // The doubled backslash puts two characters, a backslash and an n, into the text. Only that
    // pair is converted: a real line break and a lone backslash pass through unchanged.
    gm->TextPrint("one\\ntwo\\nthree", 3);
    EXPECT_EQ(Line(text), "one\ntwo\nthree");
    gm->TextPrint("real\nbreak \\ both", 3);
    EXPECT_EQ(Line(text), "real\nbreak \\ both");
    // the item line takes its text unchanged
    gm->ItemTextPrint(std::string("a\\nb"));
    EXPECT_EQ(Line(itemText), "a\\nb");
}

TEST_F(GameManagerTest, ItemLineAndMessageLineAreClearedSeparately) {
    gm->TextPrint("message", 3);
    gm->ItemTextPrint(std::string("item"));
    gm->TextDel();
    EXPECT_EQ(Line(text), "");
    EXPECT_EQ(Line(itemText), "item");
    gm->TextPrint("message", 3);
    // An empty optional clears the item line and leaves the message alone.
    gm->ItemTextPrint(std::nullopt);
    EXPECT_EQ(Line(itemText), "");
    EXPECT_EQ(Line(text), "message");
}

TEST_F(GameManagerTest, EmptyPrintWithTimeZeroCancelsThePendingClear) {
    gm->TextPrint("earlier", 3);
    // Printing nothing for zero seconds is the way to empty the line and also drop the clear still
    // waiting from the earlier print.
    gm->TextPrint("", 0);
    EXPECT_EQ(Line(text), "");
    StepFrames(1);
    // something else writes the line; the cancelled clear of "earlier" must not empty it
    text->text->text = "written later";
    // Runs past the 3 s at which the clear of "earlier" would have fired.
    StepSeconds(3.5);
    EXPECT_EQ(Line(text), "written later");
}

TEST_F(GameManagerTest, TextNumbersOutsideTheTableDoNothingAndLogOnce) {
    gm->languageNumber = 3;
    gm->TextPrintNumber(7, 3);
    EXPECT_EQ(Line(text), TextOf(3, 7));
    gm->TextPrint("kept", 3);
    gm->TextPrintNumber(400, 3);
    gm->TextPrintNumber(400, 3);
    EXPECT_EQ(Line(text), "kept");
    int n = 0;
    // Counts the log lines that mention the number: two failed prints may leave only one, so a
    // repeated call cannot flood the log.
    for (auto& l : LogLines()) n += l.find("text 400") != std::string::npos;
    EXPECT_EQ(n, 1);
    // Languages run from 0 to 14, so 15 is the first number without a table and yields a null
    // pointer, which callers must expect.
    gm->languageNumber = 15;
    EXPECT_EQ(gm->CurrentText(0), nullptr);
}

TEST_F(GameManagerTest, MiddleTextFadesInHoldsAndFadesOut) {
    // The outer sequence is started on another runner, but the fades it launches belong to the
    // game manager. That is why stopping the game manager's sequences further down freezes the
    // text.
    runner->StartSequence(gm->MiddleTextPrint("A\\nB", 0.5f, 1, 0.5f));
    EXPECT_EQ(Line(middleText), "A\nB");
    StepSeconds(0.5);
    EXPECT_GE(middleText->text->color.a, 1.0f);
    StepSeconds(1 - kDt);
    EXPECT_GE(middleText->text->color.a, 1.0f);
    // The extra frame makes up for the one left out above, which brings the total to 0.5 + 1 + 0.5
    // = 2 s.
    StepSeconds(0.5 + kDt);
    EXPECT_LE(middleText->text->color.a, 0.0f);
    // the fades ran on the game manager: stopping it stops them
    runner->StartSequence(gm->MiddleTextPrint("again", 1, 0, 1));
    // A quarter of the way into a one-second fade-in, alpha would still be rising if the stop had
    // missed it.
    StepSeconds(0.25);
    gm->StopAllSequences();
    float a = middleText->text->color.a;
    StepSeconds(0.5);
    EXPECT_EQ(middleText->text->color.a, a);
}

TEST_F(GameManagerTest, ObjectSwitches) {
    ObjRef o = bubble;
    gm->ActiveOn(o);
    EXPECT_TRUE(o->activeSelf());
    gm->ActiveOff(o);
    EXPECT_FALSE(o->activeSelf());
    ObjRef a = arrows[0];
    gm->ColliderOff(a);
    EXPECT_FALSE(a->areaEnabled());
    gm->ColliderOn(a);
    EXPECT_TRUE(a->areaEnabled());
    gm->TransparencyOff(a);
    EXPECT_EQ(a->tint(), (Color{1, 1, 1, 0}));
    // An odd tint shows that TransparencyOn sets plain opaque white: it does not bring back an
    // earlier colour or merely raise alpha.
    a->setTint({0.2f, 0.3f, 0.4f, 0.5f});
    gm->TransparencyOn(a);
    EXPECT_EQ(a->tint(), (Color{1, 1, 1, 1}));
}

TEST_F(GameManagerTest, BubbleFadesInHoldsFadesOutAndHides) {
    gm->ThoughtSpeechBubble(bubble, bubbleImage);
    EXPECT_TRUE(Active(bubble));
    EXPECT_TRUE(Active(bubbleImage));
    // The first fade step has already run inside the call, so alpha may be one frame's share above
    // zero.
    EXPECT_LE(bubble->tint().a, kDt + 1e-6f);
    StepSeconds(1);
    EXPECT_GE(bubble->tint().a, 1.0f);
    // One frame short of 3 s the picture has faded out completely, yet both objects are still
    // active. Hiding them is a separate last step.
    StepSeconds(2 - kDt);
    EXPECT_TRUE(Active(bubble));
    EXPECT_LE(bubbleImage->tint().a, 0.0f);
    StepFrames(1);
    EXPECT_FALSE(Active(bubble));
    EXPECT_FALSE(Active(bubbleImage));
}

// The second bubble starts at 1.5 s and must last its own three seconds, until 4.5 s. The first
// would have ended at 3 s, so its leftover hide must not reach the second.
TEST_F(GameManagerTest, SecondSelfBubbleCutsTheFirstShortAndLastsThreeSeconds) {
    gm->SelfThoughtSpeechBubble(5);
    StepSeconds(1.5);
    EXPECT_TRUE(Active(selfBubbleImages[5]));
    gm->SelfThoughtSpeechBubble(2);
    EXPECT_FALSE(Active(selfBubbleImages[5]));
    EXPECT_TRUE(Active(selfBubbleImages[2]));
    EXPECT_LE(selfBubble->tint().a, kDt + 1e-6f);  // restarted from 0 (one step in)
    StepSeconds(2.5);  // 4 s after the first call: the first bubble would have ended
    EXPECT_TRUE(Active(selfBubble));
    StepSeconds(0.5 - kDt);
    EXPECT_TRUE(Active(selfBubble));
    StepFrames(1);
    EXPECT_FALSE(Active(selfBubble));
    EXPECT_FALSE(Active(selfBubbleImages[2]));
}

// Starting a bubble stops everything else the game manager runs, including the last step of the
// flash that would switch its picture off. Anything added as a sequence there has to cope with
// being cut short like this.
TEST_F(GameManagerTest, BubbleStopsEverySequenceOfTheGameManager) {
    gm->ClearEffect();
    StepSeconds(0.5);
    float a = gameClearFade->tint().a;
    gm->SelfThoughtSpeechBubble(0);
    StepSeconds(3);
    // the flash stopped where it was and was never switched off
    EXPECT_TRUE(Active(gameClearFade));
    EXPECT_EQ(gameClearFade->tint().a, a);
}

TEST_F(GameManagerTest, BubblePictureOutsideTheTableDoesNothing) {
    gm->ClearEffect();
    // Pictures are numbered 0 to 5. The number must be checked before anything is stopped, or a
    // bad one would freeze the flash without showing a bubble.
    gm->SelfThoughtSpeechBubble(6);
    gm->SelfThoughtSpeechBubble(-1);
    EXPECT_FALSE(Active(selfBubble));
    StepSeconds(2.2);
    EXPECT_FALSE(Active(gameClearFade));  // the running flash was not stopped
    EXPECT_TRUE(Logged("bubble picture 6 is not in selfBubbleImages"));
}

TEST_F(GameManagerTest, ClearEffectEndsAfterTwoSecondsAtFrameGranularity) {
    const double t0 = w.time();
    gm->ClearEffect();
    EXPECT_EQ(w.soundsPlayed().back(), "sfx/29");
    EXPECT_TRUE(Active(gameClearFade));
    EXPECT_EQ(gameClearFade->tint(), (Color{1, 1, 1, 1}));
    StepSeconds(0.3 - 2 * kDt);
    EXPECT_EQ(gameClearFade->tint().a, 1.0f);  // held for 0.3 s
    float last = 1;
    // The loop ends two frames before the nominal 2 s, and four more frames follow. The end may
    // therefore shift by a frame or two, because the 0.3 s hold and the 1.7 s fade each end on a
    // whole frame.
    while (w.time() < t0 + 2.0 - 2 * kDt) {
        StepFrames(1);
        EXPECT_TRUE(Active(gameClearFade));
        EXPECT_LE(gameClearFade->tint().a, last);
        last = gameClearFade->tint().a;
    }
    StepFrames(4);
    EXPECT_FALSE(Active(gameClearFade));
}

TEST_F(GameManagerTest, ClearEffectCurveIsCubic) {
    gm->ClearEffect();
    StepSeconds(0.3);  // the wait ended and the first fade step ran with it
    // the flash loop: alpha = 1 - (elapsed / 1.7)^3 with elapsed counted in frames
    StepFrames(53);    // 54 steps: elapsed = 54/64
    // Worked through: 0.84375 / 1.7 is about 0.496, its cube about 0.122, so alpha should be near
    // 0.878. A linear fade would already be down to about 0.504.
    float u = (54.0f / 64) / 1.7f;
    EXPECT_NEAR(gameClearFade->tint().a, 1 - u * u * u, 1e-5);
}

TEST_F(GameManagerTest, ClearEffectDarkReachesAQuarterAndEnds) {
    const double t0 = w.time();
    gm->ClearEffectDark();
    EXPECT_EQ(w.soundsPlayed().back(), "sfx/30");
    EXPECT_TRUE(Active(gameClearFade_Dark));
    // Tracks the highest alpha, since the frame on which the rise turns into the fall is not fixed
    // by the test.
    float peak = 0;
    while (w.time() < t0 + 1.2) {
        StepFrames(1);
        peak = std::max(peak, gameClearFade_Dark->tint().a);
    }
    EXPECT_GE(peak, 0.25f);
    // Alpha climbs by 0.25 a second and may pass the quarter by one frame's share, about 0.004,
    // before the rise stops.
    EXPECT_LE(peak, 0.25f + 0.25f * kDt + 1e-6f);
    Color c = gameClearFade_Dark->tint();
    EXPECT_EQ(c.r, 0.0f);
    // At 1.2 s the darkening must already be on its way down.
    EXPECT_LT(c.a, peak);
    while (w.time() < t0 + 2.0 - 2 * kDt) {
        StepFrames(1);
        EXPECT_TRUE(Active(gameClearFade_Dark));
    }
    StepFrames(4);
    EXPECT_FALSE(Active(gameClearFade_Dark));
    EXPECT_LE(gameClearFade_Dark->tint().a, 0.0f);
}

TEST_F(GameManagerTest, BubbleComponentIsSilentWhileItsItemIsSelected) {
    ObjRef o = MakeSprite("Thinker", {}, {-1200, 300, 0}, true);
    auto* b = w.Get(o)->AddComponent<game::ThoughtSpeechBubble>();
    b->itemString = "Key";
    b->Bubbles = {bubble, bubbleImage};
    StepFrames(1);
    Click(o);
    EXPECT_TRUE(Active(bubble));
    // Outlasts the three-second bubble, so the check after the next click cannot be met by a
    // bubble left over from this one.
    StepSeconds(3.5);
    EXPECT_FALSE(Active(bubble));

    Give("Key", 0);
    Click(slots[0]);
    ASSERT_EQ(gm->inventory.inventorySelectString, "Key");
    Click(o);
    EXPECT_FALSE(Active(bubble));

    // the character's own bubble
    b->self = true;
    // "Key" is still selected, so the component needs another item name or this click would be
    // silent too.
    b->itemString = "Other";
    b->selfBubbleImageNumber = 3;
    Click(o);
    EXPECT_TRUE(Active(selfBubble));
    EXPECT_TRUE(Active(selfBubbleImages[3]));
}

TEST_F(GameManagerTest, NewestGameManagerIsTheInstanceAfterASceneLoad) {
    GameManager* first = gm;
    game::AudioManager* firstAudio = audio;
    // Music has to be playing before the load, or the final check for -1 would prove nothing.
    audio->BGMPlay(1);
    GameManager* loaded = nullptr;
    ObjRef secondAudioObject;
    // Stands in for a scene file: it builds a second game manager and a second audio manager. The
    // two follow opposite rules, as the newest game manager takes over while the first audio
    // manager stays.
    w.setSceneLoader([&](World& world, const std::string&) {
        ObjRef g = world.CreateObject("GameManager");
        loaded = world.Get(g)->AddComponent<GameManager>();
        secondAudioObject = world.CreateObject("AudioManager");
        world.Get(secondAudioObject)->AddComponent<game::AudioManager>();
        return true;
    });
    ASSERT_TRUE(w.LoadSceneNow("Game"));
    StepFrames(1);
    EXPECT_EQ(GameManager::instance, loaded);
    EXPECT_NE(loaded, first);
    EXPECT_TRUE(w.Get(gmObject));  // the earlier one is not destroyed
    // the first audio manager stays; the new scene's one removed itself
    EXPECT_EQ(game::AudioManager::instance, firstAudio);
    EXPECT_FALSE(w.Get(secondAudioObject));
    EXPECT_FALSE(w.FindByName("BGMSound"));
    // The surviving audio manager must not go on reporting track 1 once its sound object is gone.
    EXPECT_EQ(firstAudio->PlayingBGM(), -1);
}

TEST_F(GameManagerTest, StateDumpHoldsTheGameState) {
    gm->nowPosition = "Mirror";
    gm->languageNumber = 2;
    Give("Key", 0);
    Give("Cup", 1);
    // Selects slot 1, so the selected name and the slot contents can be told apart in the dump.
    // Empty slots are written as null, not as empty strings.
    Click(slots[1]);
    gm->ScreenArrowBottom();
    runner->StartSequence(gm->FadeIn(0.15f));
    audio->BGMPlay(1);
    nlohmann::json j;
    w.DumpState(j);
    const auto& g = j["game"];
    EXPECT_EQ(g["view"], "Mirror");
    EXPECT_EQ(g["languageNumber"], 2);
    EXPECT_EQ(g["inventory"]["slots"][0], "Key");
    EXPECT_TRUE(g["inventory"]["slots"][2].is_null());
    EXPECT_EQ(g["inventory"]["names"][1], "Cup@2");
    EXPECT_EQ(g["inventory"]["selected"], "Cup");
    EXPECT_EQ(g["arrows"], (nlohmann::json{false, true, false, false, false, false}));
    EXPECT_EQ(g["fade"], true);
    EXPECT_EQ(g["music"], 1);
    gm->nowPosition.reset();
    audio->StopBGM();
    // Dumps into the same json object again, so the cleared view and music must overwrite the old
    // values with null and not just be skipped.
    w.DumpState(j);
    EXPECT_TRUE(j["game"]["view"].is_null());
    EXPECT_TRUE(j["game"]["music"].is_null());
}

TEST_F(GameManagerTest, TextsWithoutALanguageOfTheirOwnFollowTheGamesLanguage) {
    struct Case { int number; const char* code; };
    // Numbers 0 and 99 both give English: the first as its own result, the second because a number
    // with no language falls back to it.
    for (auto [number, code] : {Case{1, "ko"}, Case{13, "th"}, Case{4, "zh-Hant"}, Case{0, "en"}, Case{99, "en"}}) {
        gm->languageNumber = number;
        // The world's text language is read one frame after the change, not straight after the
        // assignment.
        StepFrames(1);
        EXPECT_EQ(w.textLanguage(), code) << number;
    }
}

}  // namespace
}  // namespace gametest

// The game's script conditions against the game fixture: each holds in the state it names,
// fails in a neighbouring one saying what it saw, and refuses words it cannot take at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "GameFixture.h"
#include "engine/Files.h"
#include "engine/Script.h"
#include "game/persistence/SaveFiles.h"

using namespace gametest;

namespace {

// Wraps a condition's text in a one-line "expect" script, parses it and asks a ScriptPlayer
// whether it holds in the fixture's present state, keeping the answer, the message and the fatal
// flag. The first test runs a table of states and conditions through this; its rows share one
// fixture, so each row is preceded by a reset. The second changes files in a data folder between
// checks, and the third feeds in malformed conditions, which must get through the parser and be
// refused only on evaluation.
class ScriptConditions : public GameFixture {
protected:
    // Result of one evaluation. A false condition and a refused one both leave holds false; only
    // fatal tells them apart.
    struct Seen {
        bool holds = false, fatal = false;
        std::string why;
    };
    // Evaluates the condition of "expect COND" now.
    Seen Check(const std::string& cond) {
        engine::Script s;
        std::string err;
        // Bad operands must parse too: a condition refused here fails the test, even in the test
        // of words that cannot be taken.
        EXPECT_TRUE(engine::ParseScript("expect " + cond + "\n", "t.script", s, err)) << err;
        Seen out;
        // EXPECT_TRUE does not stop the function, so a failed parse can arrive here with no
        // command to index.
        if (s.commands.empty()) return out;
        engine::RawInput raw;
        engine::ScriptPlayer p(w, s, raw, {});
        // Holds is asked directly and no frame is stepped here, so the answer is about this
        // instant. The message can be filled on success as well: "music none" holds and still
        // reports "no music plays".
        out.holds = p.Holds(s.commands[0].cond, &out.why, &out.fatal);
        return out;
    }
};

TEST_F(ScriptConditions, EachHoldsInItsStateAndSaysWhatItSawOtherwise) {
    struct Case {
        const char* what;
        std::function<void()> setup;
        const char* cond;
        bool holds;
        // Looked for as a substring, and checked whether the condition holds or not.
        const char* seen;  // part of the message
    };
    auto none = [] {};
    auto pot = [this] { gm->nowPosition = "Mirror Pot"; };
    auto cheese = [this] { Give("Cheese", 0); };
    // Leaves Cheese in slot 0 and Ring selected in slot 1, so the rows can tell holding an item
    // from selecting it.
    auto cheeseSelected = [this] {
        Give("Cheese", 0);
        Give("Ring", 1);
        Click(slots[1]);
    };
    auto bottom = [this] { gm->ScreenArrowBottom(); };
    auto oneScroll = [this] {
        gm->ScreenArrowScroll();
        // Zero alpha is what hides an arrow here; the object itself is not switched off.
        arrows[4]->setTint({1, 1, 1, 0});  // at the panorama's left end
    };
    auto fading = [this] { fade->SetActive(true); };
    auto flash = [this] { gameClearFade->SetActive(true); };
    auto music1 = [this] { audio->BGMPlay(1); };
    auto quieter = [this] { audio->BGMSoundVolume(-10); };
    // a prop switched on inside a close-up that is off, and one switched off
    engine::ObjRef closeUp = Obj("CloseUp", {}, false);
    Obj("Prop", {}, true, closeUp);
    Obj("Gone", {}, false, closeUp);
    // The volume rows show the margin: at -10, asking for -9 within 1.5 holds since they differ by
    // 1, while asking for -5 with no margin fails.
    const Case cases[] = {
        {"the panorama is the null view", none, "view is null", true, "the view is null"},
        {"a view by name", pot, "view is \"Mirror Pot\"", true, ""},
        {"another view", pot, "view is Mirror", false, "the view is \"Mirror Pot\""},
        {"the panorama is not a view", none, "view Mirror", false, "the view is null"},
        {"an item held", cheese, "has item Cheese", true, ""},
        {"an item not held", cheese, "has item Ring", false, "the inventory holds 0: Cheese"},
        {"by identity name, not a display name", cheese, "has item Cheese@3", false, "holds 0: Cheese"},
        {"empty inventory", none, "has item Cheese", false, "the inventory is empty"},
        {"the selected item", cheeseSelected, "selected Ring", true, ""},
        {"another item selected", cheeseSelected, "selected Cheese", false, "\"Ring\" is selected"},
        {"nothing selected", cheese, "selected none", true, ""},
        {"nothing selected, an item asked", cheese, "selected Cheese", false, "nothing is selected"},
        {"a slot's item", cheeseSelected, "slot 1 is Ring", true, ""},
        {"a slot holding another", cheeseSelected, "slot 0 is Ring", false, "slot 0 holds \"Cheese\""},
        {"an empty slot", cheese, "slot 9 is empty", true, ""},
        {"an empty slot, an item asked", cheese, "slot 9 is Cheese", false, "slot 9 is empty"},
        {"bottom arrow mode", bottom, "arrows bottom", true, ""},
        {"another mode", bottom, "arrows scroll", false, "the arrows are bottom"},
        {"one scroll arrow is scroll mode", oneScroll, "arrows scroll", true, ""},
        {"every arrow shown is no mode", none, "arrows none", false, "mixed (top, bottom, left, right"},
        {"no cover", none, "cover clear", true, ""},
        {"the fade cover", fading, "cover clear", false, "the fade cover is up"},
        {"the clear flash", flash, "not cover clear", true, ""},
        {"silence", none, "music none", true, "no music plays"},
        {"music playing", music1, "music 1", true, ""},
        {"other music playing", music1, "music 0", false, "music 1 plays"},
        {"the music slider moved", quieter, "volume music -10", true, ""},
        {"the music slider not there", quieter, "volume music -5", false, "the music volume is -10"},
        {"within a wider margin", quieter, "volume music -9 within 1.5", true, ""},
        {"each slider its own", quieter, "volume effects 0", true, ""},
        {"switched on under an object that is off", none, "on CloseUp/Prop", true, "(under an object that is off)"},
        {"switched off", none, "on CloseUp/Gone", false, "is switched off"},
        {"no such object", none, "on CloseUp/Nothing", false, "there is no object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // a fresh state for each case: nothing held or selected, the plain view, no cover
        gm->nowPosition.reset();
        for (int i = 0; i < game::kInventorySlots; ++i) gm->inventory.haveItem[i].reset();
        gm->inventory.inventorySelectString.reset();
        // One past the last slot index, so no slot counts as selected.
        gm->inventory.inventorySelectInt = game::kInventorySlots;
        for (auto& l : slotsChoise) l->SetActive(false);
        for (auto& l : slots) l->SetActive(true);
        fade->SetActive(false);
        gameClearFade->SetActive(false);
        // Undoes the alpha 0 of oneScroll. With all arrows visible the state fits no mode, which
        // the "mixed" row relies on.
        for (auto& a : arrows) a->setTint({1, 1, 1, 1});
        audio->StopBGM();
        audio->BGMSoundVolume(0);
        // The "each slider its own" row needs this at 0 while its setup moves only the music
        // volume.
        audio->SFXSoundVolume(0);
        // The frame runs before the setup, not after it, so Check sees what the setup left with no
        // further step in between.
        StepFrames(1);
        c.setup();
        Seen s = Check(c.cond);
        EXPECT_EQ(s.holds, c.holds) << c.cond << ": " << s.why;
        // An unmet condition is an ordinary failure; fatal is kept for words the condition cannot
        // take.
        EXPECT_FALSE(s.fatal);
        EXPECT_NE(s.why.find(c.seen), std::string::npos) << c.cond << ": " << s.why;
    }
}

TEST_F(ScriptConditions, SavedIsTheGameFileInTheDataFolder) {
    std::string dir = NewTempDir("porcelain-saved");
    // Must come before the first check, which expects a folder without a game file.
    engine::SetDataDir(dir);
    Seen before = Check("saved");
    EXPECT_FALSE(before.holds);
    EXPECT_NE(before.why.find("save1 does not exist"), std::string::npos) << before.why;
    // the options file alone is not a saved game
    ASSERT_TRUE(engine::WriteAllTextAtomic(game::SaveFilePath(game::kOptionSlot), "{}"));
    EXPECT_FALSE(Check("saved").holds);
    // A bare "{}" is enough for the condition to hold, so it does not ask for any game fields in
    // the file.
    ASSERT_TRUE(engine::WriteAllTextAtomic(game::SaveFilePath(game::kGameSlot), "{}"));
    EXPECT_TRUE(Check("saved").holds);
    std::filesystem::remove_all(dir);
}

TEST_F(ScriptConditions, WordsAConditionCannotTakeFailAtOnce) {
    // Covers missing operands, surplus words, unknown words, non-numbers and a slot out of range:
    // slot 10 is refused, while slot 9 is accepted in the table above.
    for (const char* cond : {"view", "view is a b", "has Cheese", "has item", "selected", "slot 10 is Cheese",
                             "slot 1 Cheese", "slot x is Cheese", "arrows sideways", "arrows", "cover up",
                             "music loud", "music", "saved now", "on", "on a b", "volume", "volume bass 0",
                             "volume music", "volume music loud", "volume music 0 within", "volume music 0 by 1"}) {
        Seen s = Check(cond);
        EXPECT_TRUE(s.fatal) << cond << ": " << s.why;
        EXPECT_FALSE(s.holds) << cond;
        EXPECT_FALSE(s.why.empty()) << cond;
    }
}

}  // namespace

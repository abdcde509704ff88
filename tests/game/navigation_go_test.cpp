// The views files and the walks `go` plans through them and the way-back table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/navigation/GoCommand.h"
#include "game/navigation/ViewEntries.h"

using game::GoMove;
using game::PlanWalk;
using game::ViewAction;
using game::ViewEntries;

namespace {

ViewEntries Entries(const std::string& text) {
    ViewEntries e;
    std::string err;
    EXPECT_TRUE(e.Parse(text, "dir/t.views", err)) << err;
    return e;
}

// A walk written as "to:how" moves: "Mirror:click /bg/MirrorZoom", "null:back"
std::vector<std::string> Moves(const std::vector<GoMove>& path) {
    std::vector<std::string> out;
    for (auto& m : path)
        out.push_back((m.to ? *m.to : "null") + ":" +
                      (m.back && m.action.kind == ViewAction::None ? "back" : m.action.Describe()));
    return out;
}

const char* const kRestroom =
    "# the mirror, its pot, cubicle 1 and a place without a row in the way-back table\n"
    "view Mirror from null click /bg/MirrorZoom\n"
    "view \"Mirror Pot\" from Mirror click \"/bg/Mirror Closeup/Pot\"   # the pot\n"
    "view \"Toilet Cubicle 1\" from null click at world 1200 170\n"
    "view \"Turn Around\" from Mirror click /bg/Door leave click /turn/Wall to null\n"
    "view \"Back Wall\" from \"Turn Around\" key Up\n";

TEST(ViewsFile, WalksGoBackToWhereTheTargetIsEnteredFrom) {
    ViewEntries e = Entries(kRestroom);
    struct Case {
        const char* from;  // nullptr: the panorama
        const char* to;
        std::vector<std::string> moves;
    };
    const Case cases[] = {
        {nullptr, "Mirror Pot", {"Mirror:click /bg/MirrorZoom", "Mirror Pot:click \"/bg/Mirror Closeup/Pot\""}},
        // the pot's row leads back to the mirror, the mirror's to the panorama
        {"Mirror Pot", "Toilet Cubicle 1", {"Mirror:back", "null:back", "Toilet Cubicle 1:click at world 1200 170"}},
        {"Mirror Pot", nullptr, {"Mirror:back", "null:back"}},
        // no row: out through the entry's own way
        {"Turn Around", "Mirror", {"null:click /turn/Wall", "Mirror:click /bg/MirrorZoom"}},
        // no row and no leave: the bottom arrow, to the view it is entered from
        {"Back Wall", "Toilet Cubicle 1",
         {"Turn Around:back", "null:click /turn/Wall", "Toilet Cubicle 1:click at world 1200 170"}},
        {"Mirror", "Mirror", {}},
    };
    for (const Case& c : cases) {
        std::optional<std::string> from, to;
        if (c.from) from = c.from;
        if (c.to) to = c.to;
        EXPECT_EQ(Moves(PlanWalk(from, to, e)), c.moves) << (c.from ? c.from : "null") << " to " << (c.to ? c.to : "null");
    }
}

TEST(ViewsFile, TheSameEntryTwiceIsOne) {
    ViewEntries e = Entries("view A from null click /a\nview B from A key Up\nview A from null click /a\n");
    EXPECT_EQ(e.entries().size(), 2u);
}

TEST(ViewsFile, NoWalkWhereNoEntryLeads) {
    ViewEntries e = Entries(kRestroom);
    // a view with a row in the way-back table but no entry, and one nobody knows
    EXPECT_TRUE(PlanWalk(std::nullopt, std::string("Sink Faucet"), e).empty());
    EXPECT_TRUE(PlanWalk(std::string("Mirror"), std::string("Nowhere"), e).empty());
    // a known view entered only from a view no entry reaches
    ViewEntries island = Entries("view A from B click /a\n");
    EXPECT_TRUE(PlanWalk(std::nullopt, std::string("A"), island).empty());
}

TEST(ViewsFile, FaultyLinesNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"view A form null click /a", "dir/t.views:1: expected \"from VIEW\" after the view's name"},
        {"\nview A from null", "dir/t.views:2: expected \"click TARGET\" or \"key K\""},
        {"view A from null push /a", "dir/t.views:1: expected \"click TARGET\" or \"key K\", got \"push\""},
        {"view A from null click at world 1", "dir/t.views:1: expected \"at world X Y\""},
        {"view A from null key F5", "dir/t.views:1: unknown key \"F5\""},
        {"view A from null click /a leave", "dir/t.views:1: expected \"click TARGET\" or \"key K\""},
        {"view A from null click /a now", "dir/t.views:1: unexpected \"now\""},
        {"view A from B click /a leave key Up to", "dir/t.views:1: expected the view `leave` leads to"},
        {"view null from A click /a", "dir/t.views:1: the panorama (null) is where every walk starts"},
        {"view \"A from null click /a", "dir/t.views:1: unterminated quoted text"},
        {"go A", "dir/t.views:1: expected \"view NAME from VIEW click TARGET\""},
        {"view A from null click /a\nview A from null click /b", "dir/t.views:2: \"A\" is entered from null differently in t.views:1"},
    };
    for (const Case& c : cases) {
        ViewEntries e;
        std::string err;
        EXPECT_FALSE(e.Parse(c.text, "dir/t.views", err)) << c.text;
        EXPECT_EQ(err.rfind(c.error, 0), 0u) << c.text << " gave " << err;
    }
}

// every views file of the walkthrough reads (the walkthrough itself would stop at a faulty one)
TEST(ViewsFile, TheWalkthroughsFilesRead) {
    ViewEntries e;
    std::string err;
    ASSERT_TRUE(e.Load(std::string(PORCELAIN_SOURCE_DIR) + "/tests/walkthrough/views", err)) << err;
    ASSERT_FALSE(e.Of("Mirror").empty());
    EXPECT_FALSE(e.Of("Mirror").front()->from.has_value());
}

}  // namespace

// ---------------------------------------------------------------- select ITEM, on the fixture

#include "GameFixture.h"
#include "engine/Script.h"

namespace {

class SelectCommand : public gametest::GameFixture {
protected:
    // Plays the script to its end; false with the error when it fails.
    bool Play(const std::string& text, std::string& error) {
        engine::Script s;
        if (!engine::ParseScript(text, "t.script", s, error)) return false;
        engine::RawInput raw;
        engine::ScriptPlayer p(w, s, raw, {});
        for (int f = 0; f < 2000 && !p.finished(); ++f) {
            if (!p.BeforeFrame()) {
                error = p.error();
                return false;
            }
            raw.ApplyTo(w.input());
            w.Step(kDt);
        }
        return p.finished();
    }
};

TEST_F(SelectCommand, SelectsAnItemOnEitherPageAndSaysWhatIsHeldOtherwise) {
    // the panel as the game places it: page 1 at the screen's right edge, page 2 beyond it
    panel->setLocalPosition({1700, 0, panel->localPosition().z});
    for (int i = 0; i < 7; ++i) Give("Thing" + std::to_string(i), i);
    StepSeconds(1);  // the page nudge of the items placed on page 2
    pageArrows[0]->SetActive(true);  // the arrow to page 2, as the panel shows it
    std::string err;
    // page 1 shows; Thing6 is on page 2, beyond the screen's edge: the page turns first
    const float page1 = panel->localPosition().x;
    ASSERT_TRUE(Play("select Thing6\n", err)) << err;
    EXPECT_EQ(gm->inventory.inventorySelectString, std::optional<std::string>("Thing6"));
    EXPECT_NEAR(panel->localPosition().x, page1 - 964, 1) << "the page did not turn";
    ASSERT_TRUE(Play("select Thing1\nexpect selected Thing1\n", err)) << err;
    // once selected, selecting it again changes nothing
    ASSERT_TRUE(Play("select Thing1\nexpect selected Thing1\n", err)) << err;
    EXPECT_FALSE(Play("select Ring\n", err));
    EXPECT_EQ(err, "t.script:1: select Ring: \"Ring\" is not in the inventory (it holds 0: Thing0, 1: Thing1, 2: Thing2, "
                   "3: Thing3, 4: Thing4, 5: Thing5, 6: Thing6)");
}

}  // namespace

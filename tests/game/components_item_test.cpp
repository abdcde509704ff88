// The item components: giving items, accepting the selected one, taking items back, sliding
// objects aside.
#include "GameFixture.h"
#include "game/components/GetItem.h"
#include "game/components/ItemMove.h"
#include "game/components/RemoveItem.h"
#include "game/components/UseItem.h"

namespace {

using engine::ObjRef;
using engine::Vec3;
using namespace game;

// Tests the inventory through clicks alone: an object gives, accepts or takes back an item, and
// the checks compare slots, selection, pictures, texts and sounds. The shared state is
// gm->inventory, where a new item takes the first free slot; the slot numbers expected in a test
// therefore follow from the order of its Give calls and clicks.
class ComponentsItem : public gametest::GameFixture {
protected:
    // The key, the box and the further clickable objects of the tests lie well apart, so a click
    // at one object's position doesn't land on another.
    ObjRef floorKey = MakeSprite("FloorKey", {}, {-600, 300, -50}, true);
    ObjRef box = MakeSprite("Box", {}, {-600, -300, -50}, true);

    template <class T> T* On(ObjRef o) { return w.Get(o)->AddComponent<T>(); }
    size_t Played(const std::string& clip) const {
        size_t n = 0;
        for (auto& s : w.soundsPlayed()) n += s == clip;
        return n;
    }
    // Sets up what a gift needs, its names and its picture; the rest keeps its defaults. The
    // picture index goes through at(), so a wrong one throws instead of reading past the list.
    GetItem* Giver(ObjRef o, const std::string& name, int picture) {
        auto* g = On<GetItem>(o);
        g->itemName = ItemNames(name);
        g->itemImage = itemPictures.at(picture);
        return g;
    }
    Inventory& inv() { return gm->inventory; }
    // Selects as a player does, by clicking the slot, so the selection logic runs too and isn't
    // bypassed by writing inventorySelectString.
    void Select(int slot) { Click(slots.at(slot)); }
    Vec3 At(ObjRef o) const { return o->localPosition(); }
};

// ---------------------------------------------------------------- GetItem

TEST_F(ComponentsItem, GiveStoresTheItemWithItsNamesPictureAndSwitches) {
    ObjRef shown = MakeSprite("Shown", {}, {0, 0, 0}, false), hidden = MakeSprite("Hidden", {}, {0, 0, 0}, false);
    shown->SetActive(false);
    auto* g = Giver(floorKey, "key", 0);
    g->sfxNumber = 17;
    g->onObjects = {shown};
    g->offObjects = {hidden};
    Give("soap", 1);
    gm->languageNumber = 2;
    StepFrames(1);
    // With no needed item configured, a selection must neither block the gift nor be used up by
    // it.
    Select(0);  // selected, but nothing is needed
    Click(floorKey);
    EXPECT_EQ(inv().haveItem[1], "key");
    for (int l = 0; l < kLanguageCount; ++l) EXPECT_EQ(inv().haveItemNames[l][1], ItemNames("key")[l]);
    EXPECT_EQ(Line(text), "key@2");
    EXPECT_TRUE(Active(itemPictures[0]));
    EXPECT_EQ(At(itemPictures[0]).x, 0);
    EXPECT_EQ(At(itemPictures[0]).y, 530);
    EXPECT_EQ(At(itemPictures[0]).z, -1);
    EXPECT_TRUE(inv().itemImages[1] == itemPictures[0]);
    EXPECT_EQ(inv().inventorySelectString, "soap");  // the selection is left alone
    EXPECT_FALSE(Active(floorKey));
    EXPECT_EQ(Played("sfx/17"), 1u);
    EXPECT_TRUE(Active(shown));
    EXPECT_FALSE(Active(hidden));
}

// The checked positions fit rows 730 apart with five slots to a page. Slot 1 is at y 530, so slot
// 4 is at 530 - 3 * 730 = -1660. Slot 7 is the third of the second page, at 1260 - 2 * 730 = -200,
// with x 964 instead of 0.
TEST_F(ComponentsItem, SlotPlacementOnBothPages) {
    for (int i = 0; i < 4; ++i) Give("filler" + std::to_string(i), 2 + i);
    auto* g = Giver(floorKey, "key", 0);
    g->printItemString = false;
    // Keeps the key clickable after the first gift, so the same giver can be used again for the
    // second page.
    g->activeOffGameObject = false;
    StepFrames(1);
    Click(floorKey);  // slot 4
    EXPECT_EQ(At(itemPictures[0]).x, 0);
    EXPECT_EQ(At(itemPictures[0]).y, -1660);
    EXPECT_FALSE(Active(pageArrows[0]));
    // The key holds slot 4, so these two fillers take slots 5 and 6 and leave 7 as the first free
    // one.
    Give("filler4", 6);
    Give("filler5", 7);
    g->itemImage = itemPictures[1];
    Click(floorKey);  // still shown: gives again, into slot 7
    EXPECT_EQ(inv().haveItem[7], "key");
    EXPECT_EQ(At(itemPictures[1]).x, 964);
    EXPECT_EQ(At(itemPictures[1]).y, -200);
    EXPECT_TRUE(Active(pageArrows[0]));  // slot 7 set inventoryMoveInt: the page nudge ran
    EXPECT_EQ(gm->inventoryMoveInt, 0);
    EXPECT_EQ(Line(text), "");
}

// The check for a free slot comes before the selected item is used. With useItem set, the opposite
// order would take thing3 away first; here it stays in slot 3 and stays selected, and the giver
// remains in the scene. The refusal has its own sound 2 and text 1, and the gift's sound 17 is not
// heard.
TEST_F(ComponentsItem, FullInventoryRefusesBeforeConsumingAnything) {
    for (int i = 0; i < kInventorySlots; ++i) Give("thing" + std::to_string(i), i);
    auto* g = Giver(floorKey, "key", 10);
    g->useItem = true;
    g->sfxNumber = 17;
    StepFrames(1);
    Select(3);
    Click(floorKey);
    EXPECT_EQ(Played("sfx/02"), 1u);
    EXPECT_EQ(Played("sfx/17"), 0u);
    EXPECT_EQ(Line(text), TextOf(0, 1));
    EXPECT_EQ(inv().inventorySelectString, "thing3");
    EXPECT_EQ(inv().haveItem[3], "thing3");
    EXPECT_TRUE(Active(floorKey));
    EXPECT_FALSE(Active(itemPictures[10]));
}

// The coin is taken out before the new item looks for a slot, so the key lands in slot 0. Storing
// first would put it in slot 2, behind the soap. Using the coin also clears the selection and
// hides its picture.
TEST_F(ComponentsItem, UsingTheSelectedItemFreesItsSlotForTheNewOne) {
    Give("coin", 1);
    Give("soap", 2);
    auto* g = Giver(floorKey, "key", 0);
    g->useItem = true;
    g->needItemString = std::string("coin");
    StepFrames(1);
    Select(0);
    Click(floorKey);
    EXPECT_EQ(inv().haveItem[0], "key");
    EXPECT_EQ(inv().haveItem[1], "soap");
    EXPECT_EQ(inv().inventorySelectString, std::nullopt);
    EXPECT_FALSE(Active(itemPictures[1]));  // the coin's picture left
    EXPECT_TRUE(Active(itemPictures[0]));
}

// A refusal shows its text, sound and bubbles and switches the false objects, but stores nothing,
// which FirstFreeSlot() == 0 proves, and leaves the key lying there.
TEST_F(ComponentsItem, RefusalWithoutTheNeededItem) {
    ObjRef frown = MakeSprite("Frown", {}, {0, 0, 0}, false), smile = MakeSprite("Smile", {}, {0, 0, 0}, false);
    frown->SetActive(false);
    auto* g = Giver(floorKey, "key", 0);
    g->needItemString = std::string("glove");
    g->falseTextNumber = 7;
    g->falseStringTime = 2;
    g->falseSFXNumber = 18;
    g->falseOnObjects = {frown};
    g->falseOffObjects = {smile};
    g->bubbles = {bubble, bubbleImage};
    StepFrames(1);
    Click(floorKey);  // nothing selected
    EXPECT_EQ(Line(text), TextOf(0, 7));
    EXPECT_TRUE(Active(bubble) && Active(bubbleImage));
    EXPECT_EQ(Played("sfx/18"), 1u);
    EXPECT_TRUE(Active(frown));
    EXPECT_FALSE(Active(smile));
    EXPECT_TRUE(Active(floorKey));
    EXPECT_EQ(inv().FirstFreeSlot(), 0);
    // the character's own bubble, with a quiet refusal otherwise
    g->bubbles.clear();
    // For a refusal, 0 means no text and no sound. The second half relies on this: the character's
    // bubble with picture 4 appears while the line stays empty and the sound count doesn't move.
    g->falseTextNumber = 0;
    g->falseSFXNumber = 0;
    g->selfBubble = true;
    g->selfBubbleImageNumber = 4;
    gm->TextDel();
    const size_t sounds = w.soundsPlayed().size();
    Click(floorKey);
    EXPECT_TRUE(Active(selfBubble) && Active(selfBubbleImages[4]));
    EXPECT_EQ(Line(text), "");
    EXPECT_EQ(w.soundsPlayed().size(), sounds);
}

TEST_F(ComponentsItem, FaultyConfigurationChangesNothingAndDoesNotCrash) {
    // one bubble without its picture
    auto* g = Giver(floorKey, "key", 0);
    g->needItemString = std::string("glove");
    // The list is read as a pair, bubble first and its picture second. With one entry neither is
    // shown and the mistake is logged, so the second entry is never read.
    g->bubbles = {bubble};
    // an item without names
    auto* nameless = On<GetItem>(box);
    nameless->itemImage = itemPictures[1];
    StepFrames(1);
    Click(floorKey);
    EXPECT_FALSE(Active(bubble));
    EXPECT_TRUE(Logged("GetItem on \"FloorKey\": bubbles needs a bubble and its picture (2 entries), has 1"));
    Click(box);
    EXPECT_TRUE(Active(box));
    EXPECT_EQ(inv().FirstFreeSlot(), 0);
    EXPECT_TRUE(Logged("GetItem on \"Box\": the item has no names and cannot be given"));
    // names for fewer languages than the current one: given, its name not shown
    auto* shortNames = Giver(box, "cup", 2);
    // Leaves names for languages 0 to 2. The item can still be given in language 9: the names that
    // exist are stored, and the slot's entry for language 9 stays empty.
    shortNames->itemName.resize(3);
    gm->languageNumber = 9;
    Click(box);
    EXPECT_EQ(inv().haveItem[0], "cup");
    EXPECT_EQ(inv().haveItemNames[2][0], "cup@2");
    EXPECT_EQ(inv().haveItemNames[9][0], std::nullopt);
}

// ---------------------------------------------------------------- UseItem

TEST_F(ComponentsItem, UseItemOnlyInItsViewAndFailsWithNothingSelected) {
    ObjRef open = MakeSprite("Open", {}, {0, 0, 0}, false);
    ObjRef sulk = MakeSprite("Sulk", {}, {0, 0, 0}, false);
    open->SetActive(false);
    sulk->SetActive(false);
    auto* u = On<UseItem>(box);
    u->nowPosition = std::string("Sink");
    u->itemString = "key";
    u->trueOnObjects = {open};
    u->falseTextNumber = 8;
    u->falseTextTime = 2;
    u->falseSoundNumber = 19;
    u->falseOnObjects = {sulk};
    u->bubbles = {bubble, bubbleImage};
    StepFrames(1);
    const size_t sounds = w.soundsPlayed().size();
    Click(box);  // the plain panorama is not its view: nothing at all
    EXPECT_EQ(Line(text), "");
    EXPECT_EQ(w.soundsPlayed().size(), sounds);
    EXPECT_FALSE(Active(bubble) || Active(sulk));
    gm->nowPosition = "Sink";
    Click(box);
    EXPECT_EQ(Line(text), TextOf(0, 8));
    EXPECT_EQ(Played("sfx/19"), 1u);
    EXPECT_TRUE(Active(bubble));
    EXPECT_TRUE(Active(sulk));  // the refusal switches its objects
    EXPECT_FALSE(Active(open));
}

// A wrong item is neither taken nor deselected. Sound 5 is the one a successful use plays without
// being configured, so its absence shows that the success path wasn't entered.
TEST_F(ComponentsItem, UseItemWithTheWrongItemKeepsIt) {
    Give("soap", 1);
    auto* u = On<UseItem>(box);
    u->itemString = "key";
    StepFrames(1);
    Select(0);
    Click(box);
    EXPECT_EQ(inv().haveItem[0], "soap");
    EXPECT_EQ(inv().inventorySelectString, "soap");
    EXPECT_EQ(Played("sfx/05"), 0u);
}

// ---------------------------------------------------------------- RemoveItem

TEST_F(ComponentsItem, RemoveItemTakesItWhetherSelectedOrNotAndOnlySoundsWhenAbsent) {
    auto* r = On<RemoveItem>(box);
    r->itemString = "key";
    r->itemImage = itemPictures[0];
    r->sfxPlay = true;
    r->sfxNumber = 20;
    StepFrames(1);
    Click(box);  // not held
    EXPECT_EQ(Played("sfx/20"), 1u);
    EXPECT_EQ(inv().FirstFreeSlot(), 0);
    Give("soap", 1);
    Give("key", 0);
    Select(0);
    Click(box);
    EXPECT_EQ(inv().haveItem[1], std::nullopt);
    EXPECT_EQ(inv().haveItem[0], "soap");
    EXPECT_FALSE(Active(itemPictures[0]));
    EXPECT_EQ(inv().inventorySelectString, "soap");
    gm->nowPosition = "Mirror";  // not its view any more
    // Goes back into slot 1, which the removal freed. In another view the same click must leave it
    // there.
    Give("key", 0);
    Click(box);
    EXPECT_EQ(inv().haveItem[1], "key");
}

// ---------------------------------------------------------------- ItemMove

TEST_F(ComponentsItem, ItemMoveSlidesOnceAtATimeAndOnlyAShownItem) {
    ObjRef lid = MakeSprite("Lid", {}, {300, 0, 4}, true);
    auto* m = On<ItemMove>(box);
    m->item = lid;
    m->itemTargetX = 700;
    m->itemTargetY = 400;
    m->moveTime = 0.5f;
    // A hidden item can't be slid. The first click must also leave the box's own area on, or the
    // box couldn't be clicked again once the lid is shown.
    lid->SetActive(false);
    StepFrames(1);
    Click(box);
    StepSeconds(1);
    EXPECT_TRUE(At(lid) == (Vec3{300, 0, 4}));
    EXPECT_TRUE(box->areaEnabled());
    lid->SetActive(true);
    Click(box);
    EXPECT_FALSE(box->areaEnabled());
    EXPECT_FALSE(lid->areaEnabled());
    StepFrames(15);  // the move took its first step at the click: 16 of its 32 frames
    // The target is absolute, so the way along x is 700 - 300 = 400. At half time the sine easing
    // has covered 0.707 of it, which puts the lid near 582.8.
    EXPECT_NEAR(At(lid).x, 300 + 400 * std::sin(engine::kPi / 4), 0.5f);
    Click(box);  // its click area is off: no second slide
    StepSeconds(0.5);
    // Both axes arrive exactly, z keeps its 4, and the two click areas are back on.
    EXPECT_TRUE(At(lid) == (Vec3{700, 400, 4}));
    EXPECT_TRUE(lid->areaEnabled());
    EXPECT_TRUE(box->areaEnabled());
}

// The lid already has the target's y, and an axis without distance must not keep the slide from
// finishing. Its area was off beforehand and is on at the end, so finishing switches the area on
// and doesn't restore the earlier state.
TEST_F(ComponentsItem, ItemMoveAlongXOnlyStillHandsTheItemItsClickArea) {
    ObjRef lid = MakeSprite("Lid", {}, {300, 400, 0}, true);
    lid->setAreaEnabled(false);
    auto* m = On<ItemMove>(box);
    m->item = lid;
    m->itemTargetX = 0;
    m->itemTargetY = 400;
    m->moveTime = 0.25f;
    StepFrames(1);
    Click(box);
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(At(lid).x, 0);
    EXPECT_TRUE(lid->areaEnabled());
}

// ---------------------------------------------------------------- the family together

// A key on the floor and a locked box that wants it, in the "Sink" view: the box refuses the
// empty hand, the key is picked up, selected and accepted; the box opens with the success sound
// and a line; a soap bar given afterwards is taken back by the tap.
TEST_F(ComponentsItem, GiveRefuseAcceptAndTakeBack) {
    ObjRef openBox = MakeSprite("OpenBox", {}, {0, 0, 0}, false);
    ObjRef tap = MakeSprite("Tap", {}, {-600, 0, -50}, true);
    ObjRef soapBar = MakeSprite("SoapBar", {}, {-200, 300, -50}, true);
    openBox->SetActive(false);
    // Set before the first click because the box and the tap are bound to this view; in another
    // one they would ignore the clicks.
    gm->nowPosition = "Sink";

    auto* key = Giver(floorKey, "key", 0);
    key->sfxNumber = 11;
    auto* lock = On<UseItem>(box);
    lock->nowPosition = std::string("Sink");
    lock->itemString = "key";
    lock->trueTextNumber = 30;
    lock->trueTextTime = 3;
    lock->trueOnObjects = {openBox};
    // The box hides itself on success, so it leaves the scene in the same click that shows the
    // open box.
    lock->trueOffObjects = {box};
    lock->falseTextNumber = 31;
    lock->falseTextTime = 3;
    lock->selfBubble = true;
    lock->selfBubbleImageNumber = 2;
    Giver(soapBar, "soap", 1)->printItemString = false;
    auto* drain = On<RemoveItem>(tap);
    drain->nowPosition = std::string("Sink");
    drain->itemString = "soap";
    drain->itemImage = itemPictures[1];
    StepFrames(1);

    Click(box);  // refused: nothing in hand
    EXPECT_EQ(Line(text), TextOf(0, 31));
    EXPECT_TRUE(Active(selfBubbleImages[2]));
    EXPECT_TRUE(Active(box));

    Click(floorKey);  // given
    EXPECT_EQ(inv().haveItem[0], "key");
    EXPECT_EQ(Line(text), "key");
    EXPECT_EQ(Played("sfx/11"), 1u);
    EXPECT_FALSE(Active(floorKey));

    Select(0);
    EXPECT_EQ(inv().inventorySelectString, "key");
    Click(box);  // accepted
    // Accepting uses the key up: slot, selection and picture are cleared together. This also frees
    // slot 0, which is why the soap given next is expected there.
    EXPECT_EQ(inv().haveItem[0], std::nullopt);
    EXPECT_EQ(inv().inventorySelectString, std::nullopt);
    EXPECT_FALSE(Active(itemPictures[0]));
    EXPECT_EQ(Played("sfx/05"), 1u);
    EXPECT_EQ(Line(text), TextOf(0, 30));
    EXPECT_TRUE(Active(openBox));
    EXPECT_FALSE(Active(box));

    Click(soapBar);
    EXPECT_EQ(inv().haveItem[0], "soap");
    EXPECT_TRUE(Active(itemPictures[1]));
    Click(tap);  // taken back
    EXPECT_EQ(inv().haveItem[0], std::nullopt);
    EXPECT_FALSE(Active(itemPictures[1]));
    // The inventory ends as it began, with slot 0 free, so neither item left anything behind.
    EXPECT_EQ(inv().FirstFreeSlot(), 0);
}

}  // namespace

// The game file: what a save writes, what continuing restores, and files that do not fit.
#include <cmath>

#include "persistence_fixture.h"
#include "game/persistence/SaveData.h"

namespace gametest {
namespace {

using engine::ObjRef;
using nlohmann::ordered_json;

// Carries a scene's inventory, item pictures, object lists and camera height through save1 and
// back. A test either saves a live scene and reads the JSON, or takes EmptyRecord, changes a few
// fields, writes the text and loads it. GameFileUsable judges the file and sets a bad one aside;
// LoadData applies the record and then begins play, which it does even when nothing could be
// restored. A load leaves alone what the record does not cover, so FreshScene clears the scene
// first where old values could pass for restored ones.
class PersistenceSaveFile : public PersistenceFixture {
protected:
    // Items in slots 0, 1 and 6 (pictures 3, 5 and 9), as taking seven items and using four
    // of them leaves the inventory.
    void ItemsInSlots016() {
        Give("apple", 3);
        Give("key", 5);
        // Taking fills the first free slot, so these four occupy slots 2 to 5 and push the coin,
        // taken seventh, into slot 6. They use pictures other than 3, 5 and 9.
        for (int p : {0, 1, 2, 4}) Give("filler" + std::to_string(p), p);
        Give("coin", 9);
        StepFrames(40);  // the page nudge of slot 6 runs out
        auto& inv = gm->inventory;
        for (int s = 2; s <= 5; ++s) {
            // The item and its name in every language are separate tables, and both go into the
            // record, so both are emptied.
            inv.haveItem[s].reset();
            for (auto& row : inv.haveItemNames) row[s].reset();
        }
        for (int p : {0, 1, 2, 4}) itemPictures[p]->SetActive(false);
    }

    // The scene as a fresh load has it: empty inventory, pictures away, the page-2 arrow off.
    void FreshScene() {
        // The new inventory also forgets which picture stands in which slot, so a load has to
        // register the pictures again.
        gm->inventory = game::Inventory(game::kLanguageCount);
        for (auto& p : itemPictures) {
            p->SetActive(false);
            p->setLocalPosition({0, 1260, -1});
        }
        pageArrows[0]->SetActive(false);
    }

    // A game record for this scene with nothing in it.
    ordered_json EmptyRecord() const {
        game::GameData d;
        d.haveItem.assign(10, "");
        // 150 is 15 languages times 10 slots, stored as one flat list.
        d.haveItemNames.assign(150, "");
        d.itemImages.assign(kItemPictures, false);
        d.itemImageX.assign(kItemPictures, 0);
        d.itemImageY.assign(kItemPictures, 1260);
        // The lengths are taken from the scene, so loading this record unchanged logs no mismatch.
        d.objectActive0.assign(list0.size(), true);
        d.objectActive1.assign(list1.size(), true);
        d.objectActive2.assign(list2.size(), true);
        return game::ToJson(d);
    }
};

TEST_F(PersistenceSaveFile, SaveWritesTheRecordWithItsKeysInOrder) {
    Build();
    ItemsInSlots016();
    list0[1]->SetActive(false);
    list2[0]->SetActive(false);
    camera->setLocalPosition({0, 2160, 0});
    dm->SaveData(1);

    ASSERT_TRUE(Exists("save1"));
    ordered_json j = ReadJson("save1");
    ASSERT_TRUE(j.is_object());
    std::vector<std::string> keys;
    for (auto& [k, v] : j.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"haveItem", "haveItemNames", "itemImages", "itemImageX", "itemImageY",
                                              "objectActive0", "objectActive1", "objectActive2", "objectActive3",
                                              "objectActive4", "cameraPositionY"}));

    EXPECT_EQ(j["haveItem"], ordered_json({"apple", "key", "", "", "", "", "coin", "", "", ""}));
    ASSERT_EQ(j["haveItemNames"].size(), 150u);
    EXPECT_EQ(j["haveItemNames"][0], "apple");
    // A name's index is 10 * language + slot: the key in slot 1 for language 4 is entry 41.
    EXPECT_EQ(j["haveItemNames"][10 * 4 + 1], "key@4");
    EXPECT_EQ(j["haveItemNames"][10 * 14 + 6], "coin@14");
    EXPECT_EQ(j["haveItemNames"][10 * 3 + 2], "");

    ASSERT_EQ(j["itemImages"].size(), size_t(kItemPictures));
    for (int p = 0; p < kItemPictures; ++p) {
        bool in = p == 3 || p == 5 || p == 9;
        EXPECT_EQ(j["itemImages"][p], in) << p;
        // The fillers' pictures were moved into slots before they were hidden, yet a hidden
        // picture is stored with the plain 0 and 1260 instead of its real place.
        if (!in) {
            EXPECT_EQ(j["itemImageX"][p], 0) << p;
            EXPECT_EQ(j["itemImageY"][p], 1260) << p;
        }
    }
    // Slot 6 is the second row of the second column: x = 964 and y = 1260 - 730 = 530.
    EXPECT_EQ(j["itemImageX"][9], 964);
    EXPECT_EQ(j["itemImageY"][9], 1260 - 730);
    EXPECT_EQ(j["itemImageY"][5], 1260 - 730);
    EXPECT_EQ(j["objectActive0"], ordered_json({true, false, true, true}));
    EXPECT_EQ(j["objectActive1"], ordered_json({true, true, true}));
    EXPECT_EQ(j["objectActive2"], ordered_json({false, true}));
    // Lists without objects are written as empty arrays rather than left out.
    EXPECT_EQ(j["objectActive3"], ordered_json::array());
    EXPECT_EQ(j["objectActive4"], ordered_json::array());
    EXPECT_EQ(j["cameraPositionY"], 2160);
}

TEST_F(PersistenceSaveFile, LoadRestoresSlots016OntoAFreshScene) {
    Build();
    ItemsInSlots016();
    list0[1]->SetActive(false);
    list1[2]->SetActive(false);
    dm->SaveData(1);

    FreshScene();
    // The scene is turned against the file: objects saved as off are on, and list2[1], saved as
    // on, is off. Each check below then depends on the load having acted.
    for (auto& o : list0) o->SetActive(true);
    for (auto& o : list1) o->SetActive(true);
    list2[1]->SetActive(false);
    const engine::Vec3 cam = camera->position();
    engine::ClearLog();
    EXPECT_TRUE(dm->LoadData(1));

    auto& inv = gm->inventory;
    for (int s = 0; s < 10; ++s) {
        const char* want = s == 0 ? "apple" : s == 1 ? "key" : s == 6 ? "coin" : nullptr;
        // An empty slot comes back as an unset optional, not as an empty text.
        if (want) EXPECT_EQ(inv.haveItem[s], std::optional<std::string>(want)) << s;
        else EXPECT_FALSE(inv.haveItem[s]) << s;
    }
    EXPECT_EQ(inv.haveItemNames[7][6], std::optional<std::string>("coin@7"));
    EXPECT_FALSE(inv.haveItemNames[7][2]);
    // The arrow to the second page has to return because slot 6 is filled; FreshScene had switched
    // it off.
    EXPECT_TRUE(Active(pageArrows[0]));
    EXPECT_EQ(inv.itemImages[0], itemPictures[3]);
    EXPECT_EQ(inv.itemImages[1], itemPictures[5]);
    EXPECT_EQ(inv.itemImages[6], itemPictures[9]);
    EXPECT_TRUE(Active(itemPictures[9]));
    EXPECT_FALSE(Active(itemPictures[0]));
    // The record holds x and y alone, so the depth of -1 must be left as the scene has it.
    EXPECT_EQ(itemPictures[9]->localPosition(), (engine::Vec3{964, 530, -1}));
    EXPECT_FALSE(Active(list0[1]));
    EXPECT_TRUE(Active(list0[0]));
    EXPECT_FALSE(Active(list1[2]));
    EXPECT_TRUE(Active(list2[1]));

    // play begins on the first view with the scroll arrows, the left one not shown
    EXPECT_EQ(audio->PlayingBGM(), 1);
    // Measured from where the camera stood before the load: two widths of 3840 to the right and
    // one height of 2160 up.
    EXPECT_EQ(camera->position(), (cam + engine::Vec3{2 * 3840.0f, 2160, 0}));
    EXPECT_EQ(arrows[4]->tint().a, 0.0f);
    // The left arrow is hidden by its alpha alone and still takes clicks.
    EXPECT_TRUE(arrows[4]->areaEnabled());
    EXPECT_TRUE(Shown(arrows[5]));
    EXPECT_FALSE(Shown(arrows[0]));
    EXPECT_FALSE(gm->nowPosition);
    EXPECT_EQ(LogCount("save file"), 0);
}

// The slot a picture is registered in follows from where it was saved.
TEST_F(PersistenceSaveFile, PicturePositionChoosesTheSlot) {
    struct Case {
        float x, y;
        int slot;
    };
    // The slot is 5 * column + row, with column 1 at x = 964 and row = (1260 - y) / 730. For 964
    // and -200 the row is 1460 / 730 = 2, so the slot is 5 + 2 = 7. For 0 and -1660 the row is
    // 2920 / 730 = 4 in the first column, which is slot 4.
    const Case cases[] = {{964, -200, 7}, {0, 1260, 0}, {964, 1260, 5}, {0, -1660, 4}, {0, 530, 1}, {964, -1660, 9}};
    Build();
    for (const Case& c : cases) {
        // Without this the picture would stay registered in the slots of earlier cases.
        FreshScene();
        ordered_json j = EmptyRecord();
        j["haveItem"][c.slot] = "thing";
        j["itemImages"][2] = true;
        j["itemImageX"][2] = c.x;
        j["itemImageY"][2] = c.y;
        WriteFile("save1", j.dump());
        ASSERT_TRUE(dm->LoadData(1));
        for (int s = 0; s < 10; ++s) {
            if (s == c.slot) EXPECT_EQ(gm->inventory.itemImages[s], itemPictures[2]) << c.x << "," << c.y;
            else EXPECT_FALSE(gm->inventory.itemImages[s]) << c.x << "," << c.y << " slot " << s;
        }
        EXPECT_EQ(itemPictures[2]->localPosition(), (engine::Vec3{c.x, c.y, -1}));
    }
}

TEST_F(PersistenceSaveFile, AnEmptySlotStaysEmptyThoughANameIsStored) {
    Build();
    ordered_json j = EmptyRecord();
    j["haveItem"][3] = "";
    j["haveItemNames"][3] = "ghost name";
    WriteFile("save1", j.dump());
    // An old item is put there so that the load has to empty the slot, not merely skip it.
    gm->inventory.haveItem[3] = "old";
    ASSERT_TRUE(dm->LoadData(1));
    EXPECT_FALSE(gm->inventory.haveItem[3]);
    // haveItem alone decides whether a slot is filled; the names are restored independently of it.
    EXPECT_EQ(gm->inventory.haveItemNames[0][3], std::optional<std::string>("ghost name"));
    EXPECT_FALSE(Active(pageArrows[0]));
}

// A picture saved outside the two columns of slots is placed but registered nowhere.
TEST_F(PersistenceSaveFile, APictureOutsideTheSlotsIsNotRegistered) {
    Build();
    ordered_json j = EmptyRecord();
    j["itemImages"][4] = true;
    j["itemImageX"][4] = 0;
    // (1260 + 9000) / 730 is a little over 14, far beyond the last row, 4.
    j["itemImageY"][4] = -9000;  // row 14
    j["itemImages"][5] = true;
    j["itemImageX"][5] = 964;
    // (1260 - 2000) / 730 is about -1. In the second column that would compute as 5 - 1 = 4, a
    // real slot, so checking the final slot number is not enough: the row must be in range as
    // well.
    j["itemImageY"][5] = 2000;   // above the first row
    WriteFile("save1", j.dump());
    ASSERT_TRUE(dm->LoadData(1));
    for (int s = 0; s < 10; ++s) EXPECT_FALSE(gm->inventory.itemImages[s]) << s;
    EXPECT_TRUE(Active(itemPictures[4]));
    // Two pictures are out of place, but a single line reports them.
    EXPECT_EQ(LogCount("stands outside the slots"), 1);
}

// Arrays of another length than the scene's lists: what both have is restored, the rest of
// the scene stays, and one line says so.
TEST_F(PersistenceSaveFile, ArraysOfAnotherLengthRestoreWhatBothHave) {
    Build();
    ordered_json j = EmptyRecord();
    j["haveItem"] = ordered_json({"a", "b", "", "", "", "", "g"});  // 7 of 10
    j["haveItemNames"] = ordered_json({"a", "b"});
    j["itemImages"] = ordered_json::array();
    j["itemImageX"] = ordered_json::array();
    j["itemImageY"] = ordered_json::array();
    for (int p = 0; p < kItemPictures + 3; ++p) {  // three more pictures than the scene has
        // Picture 13 is marked as shown although the scene ends at picture 11, so its entry has to
        // be dropped without reaching past the scene's list.
        j["itemImages"].push_back(p == 1 || p == 13);
        j["itemImageX"].push_back(p == 1 ? 0 : 964);
        j["itemImageY"].push_back(p == 1 ? 530 : 1260);
    }
    // The three picture arrays now differ among themselves too, 15, 15 and 14 entries, so one
    // length cannot stand for the others.
    j["itemImageY"].erase(j["itemImageY"].size() - 1);
    j["objectActive0"] = ordered_json({false, false});             // 2 of 4
    j["objectActive1"] = ordered_json({false, false, false, false, false});  // 5 of 3
    j["objectActive2"] = ordered_json::array();                    // 0 of 2
    WriteFile("save1", j.dump());
    gm->inventory.haveItem[8] = "kept";
    // Switched off beforehand so that the empty objectActive2 can be seen to leave the scene's
    // state alone, in both directions.
    list2[0]->SetActive(false);
    engine::ClearLog();

    ASSERT_TRUE(dm->LoadData(1));
    EXPECT_EQ(gm->inventory.haveItem[0], std::optional<std::string>("a"));
    EXPECT_EQ(gm->inventory.haveItem[6], std::optional<std::string>("g"));
    // Slot 8 lies past the seven stored entries and keeps what the scene had.
    EXPECT_EQ(gm->inventory.haveItem[8], std::optional<std::string>("kept"));
    EXPECT_EQ(gm->inventory.haveItemNames[0][1], std::optional<std::string>("b"));
    // The stored y of 530 is row 1 of the first column, so picture 1 belongs to slot 1.
    EXPECT_EQ(gm->inventory.itemImages[1], itemPictures[1]);
    EXPECT_FALSE(Active(list0[0]));
    EXPECT_FALSE(Active(list0[1]));
    EXPECT_TRUE(Active(list0[2]));
    EXPECT_TRUE(Active(list0[3]));
    for (auto& o : list1) EXPECT_FALSE(Active(o));
    EXPECT_FALSE(Active(list2[0]));
    EXPECT_TRUE(Active(list2[1]));
    // One line covers all the lists, giving the stored length and the scene's length for those
    // that differ.
    EXPECT_EQ(LogCount("does not match the scene"), 1);
    EXPECT_EQ(LogCount("objectActive0 2 of 4"), 1);
    EXPECT_EQ(LogCount("itemImages 15 of 12"), 1);
    EXPECT_EQ(audio->PlayingBGM(), 1);
}

// Files that cannot be read as a game record: logged once with the file's name, set aside
// under a new name with their content, and treated as absent.
TEST_F(PersistenceSaveFile, DamagedGameFilesAreSetAsideAndTreatedAsAbsent) {
    Build();
    const std::string good = EmptyRecord().dump();
    ordered_json wrongItem = EmptyRecord();
    wrongItem["haveItem"][2] = 17;
    ordered_json wrongBool = EmptyRecord();
    wrongBool["objectActive1"][0] = "yes";
    ordered_json wrongNumber = EmptyRecord();
    wrongNumber["itemImageX"][0] = "left";
    ordered_json missing = EmptyRecord();
    missing.erase("itemImageY");
    ordered_json notArray = EmptyRecord();
    notArray["objectActive0"] = true;
    // The number beyond float is valid JSON, but 1e300 is far above a float's limit of about
    // 3.4e38, so checking for a number is not enough. The nested case would use up the stack of a
    // reader that calls itself for each bracket. The binary text passes its length because it
    // begins with a zero byte, where a plain C string would end.
    const std::pair<const char*, std::string> cases[] = {
        {"cut short", good.substr(0, good.size() / 2)},
        {"not JSON", "this is not a save"},
        {"empty", ""},
        {"binary", std::string("\0\xff\xfe{[\x01", 7)},
        {"an array", "[1, 2, 3]"},
        {"a number in haveItem", wrongItem.dump()},
        {"a string in objectActive1", wrongBool.dump()},
        {"a string in itemImageX", wrongNumber.dump()},
        {"no itemImageY", missing.dump()},
        {"objectActive0 not an array", notArray.dump()},
        {"a number beyond float", "{\"haveItem\":[],\"haveItemNames\":[],\"itemImages\":[true],\"itemImageX\":[1e300],"
                                  "\"itemImageY\":[0],\"objectActive0\":[],\"objectActive1\":[],\"objectActive2\":[]}"},
        {"deeply nested", std::string(100000, '[') + std::string(100000, ']')},
    };
    int n = 0;
    for (const auto& [what, text] : cases) {
        ++n;
        WriteFile("save1", text);
        engine::ClearLog();
        EXPECT_FALSE(dm->GameFileUsable(1)) << what;
        EXPECT_FALSE(Exists("save1")) << what;
        // Files set aside earlier stay in the folder, so the number in the name rises with the
        // cases.
        const std::string aside = "save1.bad-" + std::to_string(n);
        ASSERT_TRUE(Exists(aside)) << what;
        EXPECT_EQ(ReadFile(aside), text) << what;
        // ASSERT, because the next lines read entry 0 and an empty log would have none.
        ASSERT_EQ(engine::LogLines().size(), 1u) << what;
        EXPECT_NE(engine::LogLines()[0].find(File("save1")), std::string::npos) << engine::LogLines()[0];
        EXPECT_NE(engine::LogLines()[0].find(aside), std::string::npos) << engine::LogLines()[0];
    }
}

// Continuing from a file damaged after the title looked: nothing is restored, play still begins.
TEST_F(PersistenceSaveFile, LoadingADamagedFileRestoresNothingButPlayBegins) {
    Build();
    WriteFile("save1", "{\"haveItem\": [\"a\"");
    gm->inventory.haveItem[0] = "mine";
    // LoadData meets the damaged file without GameFileUsable having run first, so it has to do the
    // setting aside itself.
    EXPECT_FALSE(dm->LoadData(1));
    // The text breaks off after a first item, and that item must not be applied: a record counts
    // whole or not at all.
    EXPECT_EQ(gm->inventory.haveItem[0], std::optional<std::string>("mine"));
    EXPECT_TRUE(Exists("save1.bad-1"));
    EXPECT_EQ(audio->PlayingBGM(), 1);
    EXPECT_EQ(arrows[4]->tint().a, 0.0f);
    EXPECT_TRUE(Shown(arrows[5]));
}

TEST_F(PersistenceSaveFile, TooLargeAFileIsNotRead) {
    Build();
    // 5 << 20 is 5,242,880 bytes.
    WriteFile("save1", std::string(5 << 20, ' '));
    engine::ClearLog();
    EXPECT_FALSE(dm->GameFileUsable(1));
    EXPECT_EQ(LogCount("too large"), 1);
    EXPECT_TRUE(Exists("save1.bad-1"));
}

// Saving replaces the previous file whole and leaves no temporary file behind.
TEST_F(PersistenceSaveFile, SavingAgainReplacesTheFile) {
    Build();
    Give("apple", 0);
    dm->SaveData(1);
    gm->inventory.haveItem[0] = "pear";
    dm->SaveData(1);
    EXPECT_EQ(ReadJson("save1")["haveItem"][0], "pear");
    // The folder is listed whole, so a leftover under any name would show.
    EXPECT_EQ(Files(), std::vector<std::string>{"save1"});
}

// An item name that is not valid UTF-8 still saves (with replacement characters).
TEST_F(PersistenceSaveFile, ANameThatIsNotUtf8StillSaves) {
    Build();
    // The byte ff cannot occur in UTF-8, and the JSON library by default throws when asked to
    // write such text, so the save has to ask for replacement.
    gm->GetItem({std::string("bad\xff"), "x"}, itemPictures[0], false, false);
    dm->SaveData(1);
    ordered_json j = ReadJson("save1");
    ASSERT_TRUE(j.is_object());
    // The three bytes are U+FFFD, the replacement character, in UTF-8.
    EXPECT_EQ(j["haveItem"][0], "bad\xef\xbf\xbd");
    EXPECT_TRUE(dm->GameFileUsable(1));
}

class PersistenceSavePoint : public PersistenceFixture {
protected:
    ObjRef point;
    game::SaveData* save = nullptr;
    // BuildMore copies this into the save point, so a test that wants another view must set it
    // before Build.
    std::string view = "Sink";  // the save point's view as the scene gives it
    void BuildMore() override {
        point = MakeSprite("SavePoint", {}, {0, 300, 0}, true);
        save = w.Get(point)->AddComponent<game::SaveData>();
        save->nowPosition = view;
    }
};

TEST_F(PersistenceSavePoint, SavesOnlyInItsView) {
    Build();
    gm->nowPosition = "Mirror";
    Click(point);
    EXPECT_FALSE(Exists("save1"));
    // A refused save also shows no message.
    EXPECT_EQ(Line(text), "");

    gm->nowPosition = "Sink";
    Click(point);
    EXPECT_TRUE(Exists("save1"));
    EXPECT_EQ(Line(text), TextOf(0, 3));
}

TEST_F(PersistenceSavePoint, AnEmptyViewMeansThePanorama) {
    view = "";
    Build();
    // An unset nowPosition is the panorama, and the save point's view has to match it for the
    // click to save.
    gm->nowPosition.reset();
    Click(point);
    EXPECT_TRUE(Exists("save1"));
}

}  // namespace
}  // namespace gametest

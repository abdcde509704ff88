// The reusable components as scene data sees them: class names, field names in their order,
// the defaults that are not zero, and what the scene check refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/Files.h"
#include "engine/Registry.h"
#include "engine/SceneLoader.h"
#include "game/components/GetItem.h"
#include "game/components/PlacementBounce.h"
#include "game/components/RemoveItem.h"
#include "game/components/UseItem.h"

namespace {

// One row of the expected table: a class name as scene data writes it, and the complete field list
// that class must register.
struct ClassFields {
    const char* name;
    // Order counts, because the whole vector is compared at once. An empty list, as for KeepMove,
    // demands a class with no fields.
    std::vector<std::string> fields;
};

// Looks each class up by name in the registry, so the test needs no header for most of them. The
// comparison runs from table to registry: a registered class without a row here goes unnoticed, so
// a new component needs its own row.
TEST(ComponentsSchema, EveryClassWithItsFieldsInOrder) {
    // Names are matched letter by letter, so spellings such as "schaleChangeObject" and
    // "SoundNumber1" must stay as they are in both places. Renaming a field in a class fails here
    // until its row changes too.
    const ClassFields table[] = {
        // clicks
        {"OnClickDownMove", {"up", "down", "right", "left", "moveObject", "moveX", "moveY", "maxX", "maxY"}},
        {"OnClickMove", {"colliderOff", "move_SmoothStep", "move_SpeedUp", "moveObject", "moveX", "moveY", "moveTime", "delayTime"}},
        {"OnClickMove_ReturnTrip", {"colliderOff", "move_SmoothStep", "move_SpeedUp", "returnMove", "moveObject", "moveX", "moveY",
                                    "moveTime", "SoundNumber1", "SoundNumber2", "delayTime"}},
        {"OnClickObjectDownOnUpOff", {"onObjects"}},
        {"OnClickObjectOnOff", {"activeOnObjects", "activeOffObjects", "colliderOnObjects", "colliderOffObjects",
                                "transparencyOnObjects", "transparencyOffObjects", "sfxNumber", "delayTime"}},
        {"OnClickRotate", {"colliderOff", "rotate_SmoothStep", "rotateObject", "rotateX", "rotateY", "rotateZ", "rotateTime",
                           "delayTime", "sfxNumber"}},
        {"OnClickRotate_Key", {"rotateObject", "rotateX", "rotateY", "rotateZ", "rotateTime", "sfxNumber"}},
        {"OnClickSFX", {"colliderOff", "colliderOffObject", "sfxNumber", "delayTime", "colliderOffTimeControl"}},
        {"OnClickTextPrint", {"nowPosition", "textNumber", "textTime"}},
        {"OnDragRotate", {"correction"}},
        {"OnDragRotateSort", {"smoothStep", "interval", "sortTime", "colliderOff"}},
        {"OnEnterActiveImage", {"image"}},
        {"OnEnterObjectOnExitOnOff", {"onObjects"}},
        // activation
        {"StartBGM", {"bgmNumber", "delayTime"}},
        {"StartColliderOff", {"colliderOffObjects", "delayTime"}},
        {"StartColliderOff_On", {"colliderObjects", "delayTime"}},
        {"StartColliderOn", {"colliderOnObjects", "delayTime"}},
        {"StartColliderOn_Off", {"colliderObjects", "delayTime"}},
        {"StartMove", {"colliderOff", "move_SmoothStep", "move_SpeedUp", "moveObject", "moveX", "moveY", "moveTime", "delayTime"}},
        {"StartObjectChange", {"changeObject", "sfxNumber", "delayTime"}},
        {"StartObjectFadeInOut", {"fadeOut", "colliderOff", "smoothStep", "fadeObject", "fadeTime", "sfxNumber", "delayTime"}},
        {"StartObjectOnOff", {"onObjects", "offObjects", "delayTime"}},
        {"StartRotate", {"colliderOff", "rotate_SmoothStep", "rotateObject", "rotateX", "rotateY", "rotateZ", "rotateTime", "delayTime"}},
        {"StartScaleChange", {"colliderOff", "schaleChangeObject", "changeX", "changeY", "changeTime", "delayTime"}},
        {"StartSFX", {"colliderOff", "colliderOffObject", "sfxNumber", "delayTime", "colliderOffTimeControl"}},
        {"StartShake", {"loop", "shakeObject", "shakeX", "shakeY", "shakeCycle", "shakeTime"}},
        {"OnEnableColliderOff", {"colliderObject", "delayTime"}},
        {"OnEnablePlace", {"placeObject", "placeX", "placeY"}},
        {"OnEnableColliderOff_On", {"colliderObject", "delayTime"}},
        {"OnEnableColliderOn", {"colliderObject", "delayTime"}},
        {"OnEnableObjectFadeInOut", {"fadeIn", "fadeOut", "fadeOut_SmoothStep", "fadeObject", "fadeTime", "delayTime"}},
        {"OnEnableObjectOnOff", {"onObjects", "offObjects", "delayTime"}},
        {"OnDisableActiveOnOff", {"onObjects", "offObjects"}},
        {"OnDisableColliderOn", {"colliderObject"}},
        // looping motion
        {"KeepRotate", {"startRotate", "smoothStep", "rotateObject", "rotateZ", "rotateCycle"}},
        {"KeepShakeRotate", {"startShake", "smoothStep", "rotateObject", "time", "moveZ", "delayTime"}},
        {"PlacementBounce", {"colliderOff", "bounceObject", "bounceY", "bounceTime"}},
        {"PlacementBounceCustom", {"colliderOff", "bounceY1", "bounceY2", "bounceTime1", "bounceTime2"}},
        {"BackgroundLineRotation", {"mainCamera", "lines"}},
        {"KeepMove", {}},
        // items
        {"GetItem", {"useItem", "activeOffGameObject", "printItemString", "needItemString", "itemName", "playSFX", "sfxNumber",
                     "itemImage", "onObjects", "offObjects", "falseTextNumber", "falseStringTime", "falseSFXNumber",
                     "falseOnObjects", "falseOffObjects", "bubbles", "selfBubble", "selfBubbleImageNumber"}},
        {"UseItem", {"useItem", "nowPosition", "itemString", "trueSoundNumber", "trueTextNumber", "trueTextTime", "trueOnObjects",
                     "trueOffObjects", "falseSoundNumber", "falseTextNumber", "falseTextTime", "falseOnObjects",
                     "falseOffObjects", "bubbles", "selfBubble", "selfBubbleImageNumber", "wrongItemTextNumber"}},
        {"RemoveItem", {"nowPosition", "itemString", "itemImage", "sfxPlay", "sfxNumber"}},
        {"ItemMove", {"item", "itemTargetX", "itemTargetY", "moveTime"}},
    };
    for (const ClassFields& c : table) {
        const engine::ComponentClass* k = engine::Registry::Get().Find(c.name);
        // Fatal, unlike the comparison below, because the next lines read through the pointer. A
        // missing class therefore ends the test and leaves the later rows unchecked.
        ASSERT_NE(k, nullptr) << c.name;
        std::vector<std::string> names;
        for (auto& f : k->fields) names.push_back(f.name);
        // Vector equality covers length, names and order, so an added, dropped or swapped field
        // fails. The loop then goes on, and one run reports every class that differs.
        EXPECT_EQ(names, c.fields) << c.name;
    }
}

// The components are built bare, with no world or object around them, so what is read is what
// construction alone leaves in the fields.
TEST(ComponentsSchema, DefaultsThatAreNotZero) {
    game::GetItem g;
    EXPECT_TRUE(g.activeOffGameObject && g.printItemString && g.playSFX);
    // The same field name has opposite defaults in two classes: useItem starts false in GetItem
    // and true in UseItem. Scene data that omits it depends on this difference.
    EXPECT_FALSE(g.useItem || g.selfBubble);
    game::UseItem u;
    EXPECT_TRUE(u.useItem);
    EXPECT_EQ(u.trueSoundNumber, 5);
    EXPECT_FALSE(game::RemoveItem{}.sfxPlay);
    EXPECT_FLOAT_EQ(game::PlacementBounce{}.bounceTime, 0.3f);
}

// The scene check refuses an item named in fewer languages than the game has.
TEST(ComponentsSchema, SceneCheckRefusesAnItemWithoutANameForEveryLanguage) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time from writing into each other's
    // directory.
    const fs::path root = fs::temp_directory_path() / ("porcelain-components-scene-" + std::to_string(::getpid()));
    fs::create_directories(root / "scenes" / "ItemNames");
    // Rewrites both scene files on each call. The text goes into the JSON unquoted, so the caller
    // must pass a complete JSON value, here an array. Each stream is a temporary that closes at
    // the end of its statement, so the files are complete before a check reads them.
    auto write = [&](const std::string& names) {
        std::ofstream(root / "scenes" / "ItemNames" / "scene.json") << R"({"files": ["items.json"]})";
        std::ofstream(root / "scenes" / "ItemNames" / "items.json")
            << R"([{"name": "Key", "components": [{"type": "GetItem", "itemName": )" << names << "}]}]";
    };
    // Taken as a copy before the directories are replaced, since they are shared engine state that
    // must be put back for later tests. The checks in between are all non-fatal, so a failed one
    // still reaches the restoring lines.
    const std::vector<std::string> oldDirs = engine::AssetDirs();
    engine::SetAssetDirs({root.string()});

    write(R"(["key", "clé", "Schlüssel"])");
    std::vector<engine::SceneError> errors;
    EXPECT_FALSE(engine::CheckScene("ItemNames", errors));
    bool refused = false;
    // The field is matched by substring, which allows for a longer path around the name, while the
    // message must match exactly. Other errors in the list do not matter here.
    for (auto& e : errors) refused |= e.field.find("itemName") != std::string::npos && e.message == "needs 15 entries, has 3";
    EXPECT_TRUE(refused);

    // Builds fifteen distinct names, one per language. The first pass adds "key0" without a comma,
    // the second adds a comma and "key1", and the last ends with "key14".
    std::string fifteen = "[";
    for (int l = 0; l < 15; ++l) fifteen += (l ? ", \"key" : "\"key") + std::to_string(l) + "\"";
    write(fifteen + "]");
    // Cleared so that nothing from the refused scene can count against the accepted one.
    errors.clear();
    EXPECT_TRUE(engine::CheckScene("ItemNames", errors));
    // Stricter than the returned result: any entry left in the list fails the test, and its text
    // shows which field was at fault.
    for (auto& e : errors) ADD_FAILURE() << e.ToString();

    // Restored before the directory is deleted, so the engine is never left pointing at a path
    // that is gone.
    engine::SetAssetDirs(oldDirs);
    fs::remove_all(root);
}

}  // namespace

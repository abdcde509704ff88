// Scene data: loading objects, parts and component fields from files, templates and
// repetition, text tables, and the check that reports every error before anything is built.
#include <gtest/gtest.h>

#include <ostream>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/SceneFormat.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A record with more than one field. SlWidget holds it both singly and in a list, so error paths
// such as SlWidget.record.weight and doc rows such as records[].text can be tested.
struct SlRecord {
    std::vector<std::string> text;
    int weight = 0;
    // The names given here are the keys scene data may use; the loader reports a key that no field
    // was described for as unknown.
    static void Describe(Schema<SlRecord>& s) {
        s.field("text", &SlRecord::text);
        s.field("weight", &SlRecord::weight);
    }
};

// A record whose single field is a list of strings. When a text table fills a list of these, each
// record takes the whole list of one language.
struct SlLine {
    std::vector<std::string> text;
    static void Describe(Schema<SlLine>& s) { s.field("text", &SlLine::text); }
};

// The listener of the tests: sliders call its methods by name, and SlWidget's listener field
// refers to it.
struct SlTarget : Component {
    int awakes = 0;
    // Starts outside the 0 to 1 range of the tested slider, so -1 means that SetLevel was not
    // called yet.
    float level = -1;
    int pokes = 0;
    static void Describe(Schema<SlTarget>& s) {
        s.summary("Counts its wakings and takes a slider's level and pokes.");
        s.method("SetLevel", &SlTarget::SetLevel);
        s.method("Poke", &SlTarget::Poke);
    }
    // Counts instead of setting a flag, so that a component woken twice shows up as 2.
    void Awake() override { ++awakes; }
    void SetLevel(float v) { level = v; }
    void Poke() { ++pokes; }
};
// Registers the class under its name, which is what "type" in a scene's component list is looked
// up by. Registered classes also appear in DescribeComponents.
PORCELAIN_COMPONENT(SlTarget)

struct SlSubTarget : SlTarget {
    // Adds no fields. The class exists as a subclass, so that tests can tell a reference that
    // takes anything fitting from one that names an exact class.
    static void Describe(Schema<SlSubTarget>&) {}
};
PORCELAIN_COMPONENT(SlSubTarget)

struct SlOther : Component {
    // Unrelated to SlTarget, so a reference to a SlTarget must pass over it, or be refused when it
    // names this type.
    static void Describe(Schema<SlOther>&) {}
};
PORCELAIN_COMPONENT(SlOther)

struct SlWidget : Component {
    // One field for each kind of value the loader can fill. The defaults matter, because keys that
    // a scene leaves out must not change them.
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string label;
    // Starts with a value, so a null in the scene can be seen to clear it; with an empty default,
    // a null that was ignored would look the same.
    std::optional<std::string> view = std::string("start");
    engine::ObjRef target;
    std::vector<engine::ObjRef> targets;
    // Takes a SlTarget or a subclass of it, while peer below refers to the widget's own class.
    CompRef<SlTarget> listener;
    CompRef<SlWidget> peer;
    ClipRef sound;
    LayerMask mask;
    SlRecord record;
    std::vector<int> three;
    std::vector<float> values;
    std::vector<std::string> names;
    std::vector<std::string> threeNames;
    std::vector<float> some;
    std::vector<int> evenly;
    std::vector<SlLine> table;
    std::vector<SlRecord> records;
    static void Describe(Schema<SlWidget>& s) {
        s.field("flag", &SlWidget::flag);
        s.field("count", &SlWidget::count);
        s.field("speed", &SlWidget::speed);
        s.field("label", &SlWidget::label);
        s.field("view", &SlWidget::view);
        s.field("target", &SlWidget::target);
        s.field("targets", &SlWidget::targets);
        s.field("listener", &SlWidget::listener);
        s.field("peer", &SlWidget::peer);
        s.field("sound", &SlWidget::sound);
        s.field("mask", &SlWidget::mask);
        s.field("record", &SlWidget::record);
        // The length rules apply to a list the scene gives. This one is empty by default, and
        // widgets that leave it out still load.
        s.field("three", &SlWidget::three).Length(3);
        s.field("values", &SlWidget::values);
        s.field("names", &SlWidget::names);
        s.field("threeNames", &SlWidget::threeNames).Length(3);
        s.field("some", &SlWidget::some).MinLength(2);
        // Exact lengths to choose from, not a range: 0 or 2 entries are accepted, and 1 is an
        // error.
        s.field("evenly", &SlWidget::evenly).Lengths({0, 2});
        s.field("table", &SlWidget::table);
        s.field("records", &SlWidget::records);
        // Makes the method callable by name from a slider's onChanged; the docs list it as an
        // operation.
        s.method("Nudge", &SlWidget::Nudge);
    }
    void Nudge(float v) { speed += v; }
};
PORCELAIN_COMPONENT(SlWidget)

// String-or-none fields: one that turns an empty value into none when the component starts,
// one kept as is, and a list of the first kind. `seen` is what Start found.
struct SlViews : Component {
    // The two differ only in how they are described: an empty text in view turns into none at the
    // start, one in exact stays.
    std::optional<std::string> view, exact;
    std::vector<std::optional<std::string>> views;
    // The text tells a component that has not started from one whose Start found none in view.
    std::optional<std::string> seen = std::string("not started");
    static void Describe(Schema<SlViews>& s) {
        s.field("view", &SlViews::view);
        // KeepEmpty turns off the change to none for this field. The check answers an empty text
        // here with a warning, which does not stop the load.
        s.field("exact", &SlViews::exact).KeepEmpty();
        s.field("views", &SlViews::views);
    }
    // Copies view as it stands at this moment, which lets a test prove that empty texts are turned
    // into none before Start runs and not after it.
    void Start() override { seen = view; }
};
PORCELAIN_COMPONENT(SlViews)

const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100"><rect x="-50" y="-50" width="100" height="100" fill="#fff"/></svg>)";

// Builds a small asset folder with pictures, a sound and two languages for each test, then writes
// scenes into it and loads them into a fresh world.
class SceneData : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/porcelain-scene-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root_ = tmpl;
        // The folder list is global to the process, so TearDown must put the old one back before
        // other tests run.
        saved_ = AssetDirs();
        // The temporary folder is itself the asset folder, so scenes, art, audio and text lie
        // directly below it.
        SetAssetDirs({root_});
        // Scenes name a picture by its path below art without the extension: this one is "box",
        // and those below are "ui/arrow", "walk/1" and "walk/2".
        Write("art/box.svg", kSvg);
        Write("art/ui/arrow.svg", kSvg);
        Write("art/walk/1.svg", kSvg);
        Write("art/walk/2.svg", kSvg);
        // Scenes that name "sfx/05" load although this file has no content, so the check asks for
        // its presence and not for playable sound.
        Write("audio/sfx/05.wav", "");
        // The file names put the languages in order, and this is language 0. Mop is named
        // differently here from its key, on purpose: one of the broken cases needs an item whose
        // identity is not its language-0 name.
        Write("text/00-en.json", R"({
            // language 0 holds the identity names of the items
            "texts": ["", "Full.", "Nothing."],
            "clearText": "The end",
            "items": {"Soap": "Soap", "Key": "Key", "Mop": "Bucket mop"},
            "ui": {"play": "Play"}
        })");
        // Holds the same keys and list lengths as language 0, because a text table needs its key
        // in each language.
        Write("text/01-ko.json", R"({
            "texts": ["", "가득 찼다.", "아무 일도 없다."],
            "clearText": "끝",
            "items": {"Soap": "비누", "Key": "열쇠", "Mop": "대걸레"},
            "ui": {"play": "시작"}
        })");
    }
    void TearDown() override {
        SetAssetDirs(saved_);
        // With an error code, a failed removal is ignored instead of throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    void Write(const std::string& rel, const std::string& text) {
        fs::path p = fs::path(root_) / rel;
        // Creates missing folders on the way, so a test can write "scenes/Half/there.json" without
        // preparing anything.
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }

    // A scene of the given files, listed in this order in scene.json.
    void Scene(const std::string& name, const std::vector<std::pair<std::string, std::string>>& files,
               const std::string& templates = "") {
        // Builds the JSON list of names in the order of the vector, which is also the load order.
        // Two files a.json and b.json give "a.json", "b.json" with a comma only between them.
        std::string list;
        for (auto& [f, text] : files) {
            list += (list.empty() ? "\"" : ", \"") + f + "\"";
            Write("scenes/" + name + "/" + f, text);
        }
        // Leaves the templates key out when none are given, so most scenes here also show that it
        // is optional.
        Write("scenes/" + name + "/scene.json",
              "{\"files\": [" + list + "]" + (templates.empty() ? "" : ", \"templates\": " + templates) + "}");
    }

    // Clears the errors of the last load but not the world. A true result can still leave warnings
    // in errors_, so tests that want a clean load check both.
    bool Load(const std::string& name) {
        errors_.clear();
        return LoadScene(w_, name, errors_);
    }

    // Takes a path from the top of the hierarchy, such as "Room/Hidden", and finds inactive
    // objects as well. The pointer belongs to the world.
    GameObject* Obj(const std::string& path) { return w_.Get(w_.Find(path)); }

    std::string AllErrors() const {
        std::string s;
        for (auto& e : errors_) s += e.ToString() + "\n";
        return s;
    }

    std::string root_;
    std::vector<std::string> saved_;
    // googletest makes a new fixture object for each test, so each begins with an empty world.
    World w_;
    std::vector<SceneError> errors_;
};

// ------------------------------------------------------------------------ the happy path

TEST_F(SceneData, BuildsObjectsPartsAndHierarchyAcrossFiles) {
    // The first file is a plain list of objects and the second an object with an "objects" key;
    // both forms are valid.
    Scene("S", {{"core.json", R"([
        // comments are allowed
        {"name": "Main Camera", "position": [0, 0, -10], "camera": {"viewport": [0, 0.125, 1, 0.75], "main": true}},
        {"name": "Room", "layer": 5, "position": [100, 200], "rotation": [0, 0, 30], "scale": [2, 3],
         "sprite": {"picture": "box", "tint": [1, 0.5, 0.25, 0.5], "order": 10},
         "area": {"box": [300, 200], "offset": [10, 20], "enabled": false},
         "children": [
            {"name": "Hidden", "active": false, "area": {"circle": 40}},
            {"name": "Poly", "area": {"polygon": [[0, 0], [10, 0], [0, 10]]}},
            {"name": "Label", "text": {"text": "안녕하세요", "color": [0, 0, 0], "size": 80, "align": "left",
                                       "box": [900, 120], "lang": "ko", "order": 1200}}
         ]}
    ])"},
                 {"more.json", R"({"objects": [
        {"name": "Keeper", "persistent": true,
         "audio": {"clip": "sfx/05", "group": "BGM", "loop": true},
         "animator": {"params": {"Walking": false, "DirX": 0},
                      "rules": [{"when": [["Walking", "==", true], ["DirX", "<", 0]], "frames": ["walk/1", "walk/2"], "fps": 6},
                                {"frames": ["walk/1"]}]}}
    ]})"}});
    // Stops the test here on failure, since the lines below follow pointers to objects that a
    // failed load would not have built.
    ASSERT_TRUE(Load("S")) << AllErrors();
    // Warnings are kept in the same list, so this also demands that a correct scene gives none.
    EXPECT_TRUE(errors_.empty()) << AllErrors();

    auto roots = w_.Roots();
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_EQ(w_.Get(roots[0])->name(), "Main Camera");
    EXPECT_EQ(w_.Get(roots[2])->name(), "Keeper");  // files load in the order scene.json lists them

    GameObject* cam = Obj("Main Camera");
    ASSERT_TRUE(cam->camera);
    EXPECT_EQ(cam->localPosition(), (Vec3{0, 0, -10}));
    // The second of the four viewport numbers.
    EXPECT_FLOAT_EQ(cam->camera->viewportY, 0.125f);
    EXPECT_EQ(w_.mainCamera(), cam->ref());

    // Two numbers are enough for position and scale. The missing z becomes 0 in a position but 1
    // in a scale, so that the object keeps its depth.
    GameObject* room = Obj("Room");
    EXPECT_EQ(room->layer, 5);
    EXPECT_EQ(room->localPosition(), (Vec3{100, 200, 0}));
    EXPECT_EQ(room->localEulerRaw(), (Vec3{0, 0, 30}));
    EXPECT_EQ(room->localScale(), (Vec3{2, 3, 1}));
    ASSERT_TRUE(room->sprite);
    EXPECT_EQ(room->sprite->picture, "box");
    EXPECT_EQ(room->sprite->tint, (Color{1, 0.5f, 0.25f, 0.5f}));
    EXPECT_EQ(room->sprite->order, 10);
    ASSERT_TRUE(room->area);
    EXPECT_EQ(room->area->shape, AreaShape::Box);
    EXPECT_EQ(room->area->size, (Vec2{300, 200}));
    EXPECT_EQ(room->area->offset, (Vec2{10, 20}));
    // A part that is switched off is still created; only leaving out the key leaves the part away.
    EXPECT_FALSE(room->area->enabled);
    ASSERT_EQ(room->children().size(), 3u);

    GameObject* hidden = Obj("Room/Hidden");
    // Being inactive does not keep an object from being built or found by its path.
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_EQ(hidden->area->shape, AreaShape::Circle);
    EXPECT_FLOAT_EQ(hidden->area->radius, 40);
    EXPECT_EQ(Obj("Room/Poly")->area->points.size(), 3u);

    GameObject* label = Obj("Room/Label");
    ASSERT_TRUE(label->text);
    EXPECT_EQ(label->text->text, "안녕하세요");
    EXPECT_EQ(label->text->lang, "ko");
    EXPECT_EQ(label->text->align, TextAlign::Left);
    // The scene gives three numbers; the missing alpha becomes 1, which is opaque.
    EXPECT_EQ(label->text->color, (Color{0, 0, 0, 1}));
    EXPECT_FLOAT_EQ(label->text->fontSize, 80);
    EXPECT_EQ(label->text->box, (Vec2{900, 120}));
    EXPECT_EQ(label->text->order, 1200);

    GameObject* keeper = Obj("Keeper");
    EXPECT_TRUE(keeper->persistent);
    ASSERT_TRUE(keeper->audio);
    EXPECT_EQ(keeper->audio->clip, "sfx/05");
    EXPECT_EQ(keeper->audio->group, "BGM");
    EXPECT_TRUE(keeper->audio->loop);
    ASSERT_TRUE(keeper->animator);
    ASSERT_EQ(keeper->animator->rules.size(), 2u);
    const AnimatorRule& r0 = keeper->animator->rules[0];
    ASSERT_EQ(r0.when.size(), 2u);
    EXPECT_EQ(r0.when[0].param, "Walking");
    // A condition holds its value as a number, so true in the scene is stored as 1.
    EXPECT_FLOAT_EQ(r0.when[0].value, 1);
    EXPECT_EQ(r0.when[1].op, "<");
    EXPECT_EQ(r0.frames, (std::vector<std::string>{"walk/1", "walk/2"}));
    EXPECT_FLOAT_EQ(r0.fps, 6);
    EXPECT_FALSE(keeper->animator->GetBool("Walking"));
}

TEST_F(SceneData, FillsComponentFieldsOfEveryType) {
    // B and C come after A in the file, yet A refers to them, so references can only be resolved
    // once all objects are known.
    Scene("S", {{"a.json", R"([
        {"name": "Panel", "children": [
            {"name": "A", "components": [
                {"type": "SlWidget", "flag": true, "count": -4, "speed": 2.5, "label": "hello", "view": null,
                 "target": "../B", "targets": ["Panel/B", "/Panel/C", ".", null],
                 "listener": {"object": "Panel/C", "type": "SlSubTarget"},
                 "peer": "./Inner",
                 "sound": "sfx/05", "mask": [0, 3, 31],
                 "record": {"text": ["x", "y"], "weight": 7},
                 "three": [1, 2, 3], "values": [0.5, 2], "names": ["p", "q"],
                 "records": [{"weight": 1}, {"text": ["z"]}]}
            ], "children": [{"name": "Inner", "components": [{"type": "SlWidget", "enabled": false, "view": "inner"}]}]},
            {"name": "B", "components": [{"type": "SlTarget"}]},
            {"name": "C", "components": [{"type": "SlTarget"}, {"type": "SlSubTarget"}]}
        ]}
    ])"}});
    ASSERT_TRUE(Load("S")) << AllErrors();
    auto* wdg = Obj("Panel/A")->GetComponent<SlWidget>();
    ASSERT_NE(wdg, nullptr);
    EXPECT_TRUE(wdg->flag);
    EXPECT_EQ(wdg->count, -4);
    EXPECT_FLOAT_EQ(wdg->speed, 2.5f);
    EXPECT_EQ(wdg->label, "hello");
    EXPECT_EQ(wdg->view, std::nullopt);
    // The reference starts at the object holding the component: from Panel/A, ".." leads to Panel
    // and then to Panel/B.
    EXPECT_EQ(wdg->target, w_.Find("Panel/B"));
    ASSERT_EQ(wdg->targets.size(), 4u);
    // The list mixes the forms of a reference: "Panel/B" and "/Panel/C" both start at the top, and
    // "." is the object itself.
    EXPECT_EQ(wdg->targets[0], w_.Find("Panel/B"));
    EXPECT_EQ(wdg->targets[1], w_.Find("Panel/C"));
    EXPECT_EQ(wdg->targets[2], w_.Find("Panel/A"));
    // A null entry keeps its place in the list as an empty reference, so the indexes of the others
    // do not shift.
    EXPECT_TRUE(wdg->targets[3].isNone());
    // with a type, the reference takes that class, not the first component that would fit
    auto* sub = Obj("Panel/C")->GetComponent<SlSubTarget>();
    EXPECT_EQ(wdg->listener.get(), sub);
    // "./Inner" looks among the object's own children, while "Inner" alone would be searched from
    // the top.
    EXPECT_EQ(wdg->peer.get(), Obj("Panel/A/Inner")->GetComponent<SlWidget>());
    EXPECT_EQ(wdg->sound.name, "sfx/05");
    // The listed numbers are bit positions, not values: 0, 3 and 31 set three bits. The constants
    // are unsigned because bit 31 is the sign bit of an int.
    EXPECT_EQ(wdg->mask.bits, (1u << 0) | (1u << 3) | (1u << 31));
    EXPECT_EQ(wdg->record.text, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(wdg->record.weight, 7);
    EXPECT_EQ(wdg->three, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(wdg->values, (std::vector<float>{0.5f, 2}));
    EXPECT_EQ(wdg->names, (std::vector<std::string>{"p", "q"}));
    ASSERT_EQ(wdg->records.size(), 2u);
    // The two records each leave out a different field, which then keeps the default of the record
    // type.
    EXPECT_EQ(wdg->records[0].weight, 1);
    EXPECT_EQ(wdg->records[1].text, (std::vector<std::string>{"z"}));

    auto* inner = Obj("Panel/A/Inner")->GetComponent<SlWidget>();
    // "enabled" belongs to each component and need not be described as a field.
    EXPECT_FALSE(inner->enabled);
    EXPECT_EQ(inner->view, std::optional<std::string>("inner"));
    EXPECT_EQ(inner->count, 0);  // fields the scene leaves out keep the component's defaults
}

TEST_F(SceneData, ComponentReferenceWithoutTypeTakesTheFirstFittingComponent) {
    // T lists its components so that the order decides: SlOther does not fit, SlSubTarget at index
    // 1 does, and the exact SlTarget comes too late.
    Scene("S", {{"a.json", R"([
        {"name": "W", "components": [{"type": "SlWidget", "listener": "T"}]},
        {"name": "T", "components": [{"type": "SlOther"}, {"type": "SlSubTarget"}, {"type": "SlTarget"}]}
    ])"}});
    ASSERT_TRUE(Load("S")) << AllErrors();
    // a subclass fits a field of its base class
    EXPECT_EQ(Obj("W")->GetComponent<SlWidget>()->listener.getBase(), Obj("T")->components()[1].get());
}

TEST_F(SceneData, ComponentsAreCreatedAtTheEndOfTheLoadAndInactiveOnesWait) {
    // LoadSceneNow reaches scene files through the loader installed here, whereas the fixture's
    // Load calls LoadScene directly.
    InstallSceneLoader(w_);
    Scene("S", {{"a.json", R"([
        {"name": "On", "components": [{"type": "SlTarget"}]},
        {"name": "Off", "active": false, "components": [{"type": "SlTarget"}]}
    ])"}});
    ASSERT_TRUE(w_.LoadSceneNow("S"));
    // No Step has run yet, so the waking is part of the load itself.
    EXPECT_EQ(Obj("On")->GetComponent<SlTarget>()->awakes, 1);
    EXPECT_EQ(Obj("Off")->GetComponent<SlTarget>()->awakes, 0);
    // Activating wakes the waiting component within the call. The count of 1 below also shows that
    // it was not woken before.
    Obj("Off")->SetActive(true);
    EXPECT_EQ(Obj("Off")->GetComponent<SlTarget>()->awakes, 1);
}

TEST_F(SceneData, SliderIsBoundToANamedOperationAtLoad) {
    // The listener carries a SlOther first, so the binding must pick the component that has the
    // operation and not simply the first one.
    Scene("S", {{"a.json", R"([
        {"name": "Listener", "components": [{"type": "SlOther"}, {"type": "SlTarget"}]},
        {"name": "Volume", "slider": {"value": 0.25, "min": 0, "max": 1, "length": 800, "handle": "./Knob",
                                      "onChanged": {"target": "Listener", "call": "SetLevel"}},
         "children": [{"name": "Knob", "position": [0, 5, 0]}]}
    ])"}});
    ASSERT_TRUE(Load("S")) << AllErrors();
    GameObject* vol = Obj("Volume");
    ASSERT_TRUE(vol->slider);
    auto* t = Obj("Listener")->GetComponent<SlTarget>();
    // The target is resolved to a component during the load; the names of the operation and of the
    // object are kept beside it.
    EXPECT_EQ(vol->slider->target.getBase(), t);
    EXPECT_EQ(vol->slider->onChanged, "SetLevel");
    EXPECT_EQ(vol->slider->onChangedTarget, "Listener");
    EXPECT_EQ(vol->slider->handle, w_.Find("Volume/Knob"));
    // The track is centred on the slider: value 0.25 of 0 to 1 on a length of 800 gives 0.25 * 800
    // - 400 = -200. Only x is set, so the knob keeps its y of 5.
    EXPECT_EQ(Obj("Volume/Knob")->localPosition(), (Vec3{-200, 5, 0}));  // the knob sits at the value
    EXPECT_FLOAT_EQ(t->level, -1);  // loading does not notify
    // Setting the value from code does notify, and the world is passed along with it.
    vol->slider->SetValue(w_, 0.75f);
    EXPECT_FLOAT_EQ(t->level, 0.75f);
}

// ------------------------------------------------------------------------ templates

TEST_F(SceneData, TemplatesAndRepetitionExpandVariablesAndArithmetic) {
    // Covers a template that uses another, variables handed down to children, a repeat count that
    // is itself an expression, and a counter renamed with "as". In slot, i is the repeat counter,
    // while n and x0 come from the object around it.
    Scene("S",
          {{"inv.json", R"({"templates": {
                 "frame": {"sprite": {"picture": "box", "order": 3}, "area": {"box": [200, 200]}},
                 "slot": {"use": "frame", "name": "slot${i}", "position": ["${x0 + (i % 5) * 240}", "${-(i // 5) * 300}", 0],
                          "components": [{"type": "SlWidget", "count": "${i}", "label": "slot ${i} of ${n}", "speed": "${i / 4}"}]}
             },
             "objects": [
                 {"name": "Inventory", "vars": {"n": 10, "x0": -480}, "children": [
                     {"use": "slot", "repeat": "${n}"}
                 ]},
                 {"name": "Wheel", "children": [
                     {"name": "Digit${d}", "repeat": 2, "as": "d", "vars": {"pics": ["walk/1", "walk/2"]},
                      "sprite": {"picture": "${pics[d]}"},
                      "children": [{"name": "N${i}", "repeat": 3, "position": ["${d * 10 + i}", 0, 0]}]}
                 ]},
                 {"use": "slot", "name": "Plain", "vars": {"i": 7, "n": 1, "x0": 0}, "area": null,
                  "sprite": {"order": 9}},
                 {"use": "frame", "name": "Money", "components": [{"type": "SlWidget", "label": "$${not a variable}", "mask": "${2 + 4}"}]}
             ]})"}});
    ASSERT_TRUE(Load("S")) << AllErrors();
    GameObject* inv = Obj("Inventory");
    // The count "${n}" is worked out before repeating, with n = 10 from Inventory, and the counter
    // runs from 0 to 9.
    ASSERT_EQ(inv->children().size(), 10u);
    GameObject* s7 = Obj("Inventory/slot7");
    ASSERT_NE(s7, nullptr);
    // For i = 7 the column is 7 % 5 = 2 and the row 7 // 5 = 1, so x is -480 + 2 * 240 = 0 and y
    // is -1 * 300.
    EXPECT_EQ(s7->localPosition(), (Vec3{-480 + 2 * 240, -300, 0}));
    ASSERT_TRUE(s7->sprite && s7->area);
    // The order comes from frame through slot, so a template's own "use" is expanded too.
    EXPECT_EQ(s7->sprite->order, 3);
    auto* c = s7->GetComponent<SlWidget>();
    EXPECT_EQ(c->count, 7);  // "${i}" alone keeps the number, so it fills an int
    // With other text around them, expressions are turned into text and the result is a string.
    EXPECT_EQ(c->label, "slot 7 of 10");
    // A single slash keeps the fraction: 7 / 4 is 1.75, where // would give 1.
    EXPECT_FLOAT_EQ(c->speed, 1.75f);
    EXPECT_EQ(Obj("Inventory/slot0")->localPosition(), (Vec3{-480, 0, 0}));

    // The counter d picks from the list in pics, and d = 1 is its second entry.
    EXPECT_EQ(Obj("Wheel/Digit1")->sprite->picture, "walk/2");
    // The inner repeat sees the outer counter as well: d = 1 and i = 2 give 1 * 10 + 2 = 12.
    EXPECT_EQ(Obj("Wheel/Digit1/N2")->localPosition().x, 12);  // nested repetition with its own counter
    EXPECT_EQ(Obj("Wheel/Digit0")->children().size(), 3u);

    GameObject* plain = Obj("Plain");  // the object's own keys win; null removes a template's key
    EXPECT_FALSE(plain->area);
    ASSERT_TRUE(plain->sprite);
    EXPECT_EQ(plain->sprite->order, 9);
    EXPECT_EQ(plain->sprite->picture, "box");  // objects merge key by key
    // Used without a repeat, the template takes i from the object's vars, which must then also
    // supply n and x0.
    EXPECT_EQ(plain->GetComponent<SlWidget>()->count, 7);
    // A doubled dollar sign is the escape: one is dropped and the rest stays as plain text, not
    // evaluated.
    EXPECT_EQ(Obj("Money")->GetComponent<SlWidget>()->label, "${not a variable}");
    // A mask given as a number is taken as the bits themselves, so 6 means layers 1 and 2. A list
    // of numbers would name the layers.
    EXPECT_EQ(Obj("Money")->GetComponent<SlWidget>()->mask.bits, 6u);
}

TEST_F(SceneData, AFileHangsItsRootsUnderAnObjectOfAnEarlierFile) {
    // The second file shows a parent at the top and one deeper down, with and without a leading
    // slash; both start at the top. Loose has no parent and stays a root.
    Scene("Areas", {{"room.json", R"([{"name": "Room", "children": [{"name": "Wall"}]}])"},
                    {"corner.json", R"([{"name": "Corner", "parent": "/Room", "children": [{"name": "Bucket"}]},
                                        {"name": "Shelf", "parent": "Room/Wall"},
                                        {"name": "Loose"}])"}});
    ASSERT_TRUE(Load("Areas")) << AllErrors();
    GameObject* corner = Obj("Room/Corner");
    ASSERT_NE(corner, nullptr);
    // Checks the link from the child's side too, since the lookup by path proves only the way
    // down.
    EXPECT_EQ(w_.Get(corner->parent()), Obj("Room"));
    EXPECT_NE(Obj("Room/Corner/Bucket"), nullptr);
    EXPECT_NE(Obj("Room/Wall/Shelf"), nullptr);
    ASSERT_EQ(w_.Roots().size(), 2u) << "only Room and Loose are roots";
}

TEST_F(SceneData, ListedObjectsFillAListByTheirIndexFromAnyFile) {
    // The list states its name, its length and what goes into gaps; the objects state the name and
    // their own index. Neither file needs to know the object paths of the other. The name "other"
    // is asked for by no list, which is not an error.
    Scene("Lists", {{"core.json", R"([
        {"name": "Spare"},
        {"name": "W", "components": [{"type": "SlWidget",
            "targets": {"$listed": "save", "length": 4, "fill": "/Spare"}}]}])"},
                    {"area.json", R"([
        {"name": "A", "listed": {"save": 2}},
        {"name": "B", "children": [{"name": "C${i}", "repeat": 2, "listed": {"save": "${i * 3}", "other": "${i}"}}]}])"}});
    ASSERT_TRUE(Load("Lists")) << AllErrors();
    auto* w = w_.Get(w_.Find("W"))->GetComponent<SlWidget>();
    ASSERT_EQ(w->targets.size(), 4u);
    // The repeated C${i} takes index i * 3, so C0 goes to 0 and C1 to 3. A asks for 2, and index
    // 1, which nobody takes, gets the fill.
    EXPECT_EQ(w_.Get(w->targets[0]), Obj("B/C0"));
    EXPECT_EQ(w_.Get(w->targets[1]), Obj("Spare"));
    EXPECT_EQ(w_.Get(w->targets[2]), Obj("A"));
    EXPECT_EQ(w_.Get(w->targets[3]), Obj("B/C1"));
}

TEST_F(SceneData, ListedAndParentFaultsAreSceneErrors) {
    struct Case { const char* what; const char* core; const char* area; const char* message; };
    // In each case core is the list in W's targets, area is the second file, and message is a part
    // of the expected error. A gap is an error only when there is no fill.
    const Case cases[] = {
        {"an index taken twice", R"({"$listed": "save", "length": 3, "fill": "/Spare"})",
         R"([{"name": "A", "listed": {"save": 1}}, {"name": "B", "listed": {"save": 1}}])", "index 1 is taken already by \"A\""},
        {"an index past the length", R"({"$listed": "save", "length": 2, "fill": "/Spare"})",
         R"([{"name": "A", "listed": {"save": 5}}])", "past the list's length 2"},
        {"a gap without a fill", R"({"$listed": "save", "length": 2})",
         R"([{"name": "A", "listed": {"save": 0}}])", "no object is listed at \"save\" 1"},
        {"a negative index", R"({"$listed": "save", "length": 2, "fill": "/Spare"})",
         R"([{"name": "A", "listed": {"save": -1}}])", "0 or more"},
        {"no length", R"({"$listed": "save"})", R"([{"name": "A"}])", "needs the list's length"},
        {"a parent that does not exist", R"({"$listed": "save", "length": 0})",
         R"([{"name": "A", "parent": "/Nowhere"}])", "no object \"/Nowhere\" in an earlier file"},
    };
    // The same scene name is written anew for each case. The world can be reused because a load
    // that fails leaves nothing in it.
    for (const Case& c : cases) {
        Scene("L", {{"core.json", std::string(R"([{"name": "Spare"}, {"name": "W", "components": [{"type": "SlWidget", "targets": )") +
                                      c.core + "}]}]"},
                    {"area.json", c.area}});
        EXPECT_FALSE(Load("L")) << c.what;
        EXPECT_NE(AllErrors().find(c.message), std::string::npos) << c.what << "; got:\n" << AllErrors();
    }
}

TEST(SceneExpressions, EvaluatesAndRejects) {
    // The values cover the kinds an expression meets: a whole number, a fraction, a list and a
    // text.
    scene::Scope s{{"i", 7}, {"x", 2.5}, {"names", scene::Json::array({"a", "b"})}, {"t", "word"}};
    struct Case { const char* expr; scene::Json want; };
    // Two results differ from C++ habits: / keeps the fraction, so 7 / 2 is 3.5, and % takes the
    // sign of the divisor, so -7 % 3 is 2 and not -1. Operators of equal rank go from left to
    // right: 7 % 5 * 240 is 2 * 240. In names[i - 6] the index is 1, the second entry.
    for (const Case& c : std::vector<Case>{{"1 + 2 * 3", 7},
                                           {"(1 + 2) * 3", 9},
                                           {"i // 2", 3},
                                           {"i / 2", 3.5},
                                           {"-i % 3", 2},
                                           {"i % 5 * 240", 480},
                                           {"x * 2", 5},
                                           {"names[i - 6]", "b"},
                                           {"t", "word"},
                                           {"0.5 + 0.25", 0.75}}) {
        scene::Json out;
        std::string msg;
        ASSERT_TRUE(scene::Evaluate(c.expr, s, out, msg)) << c.expr << ": " << msg;
        EXPECT_EQ(out, c.want) << c.expr;
    }
    // Among these, names[2] is one past the end of a list of two, names[x] has the index 2.5, "i
    // i" leaves something over after a complete expression, and the last number does not fit 64
    // bits.
    for (const char* bad : {"1 / 0", "k + 1", "1 +", "(1", "names[2]", "t * 2", "i i", "names[x]", "1.2.3",
                            "99999999999999999999999"}) {
        scene::Json out;
        std::string msg;
        EXPECT_FALSE(scene::Evaluate(bad, s, out, msg)) << bad;
        // The message ends up in a scene error, so a refusal without one would tell the scene's
        // writer nothing.
        EXPECT_FALSE(msg.empty()) << bad;
    }
}

// ------------------------------------------------------------------------ text tables

TEST_F(SceneData, TextTablesComeFromTheLanguageFiles) {
    // One key is read from each language file and the results are joined in language order. What a
    // language contributes may be one string or a whole list, and the field it fills must have the
    // matching shape.
    Scene("S", {{"a.json", R"([
        {"name": "GM", "components": [{"type": "SlWidget", "table": {"$texts": "texts"}, "names": {"$texts": "clearText"}}]},
        {"name": "Soap", "components": [{"type": "SlWidget", "names": {"$items": "Soap"}, "label": "Soap"}]},
        {"name": "Play", "components": [{"type": "SlWidget", "table": [{"text": {"$texts": "ui.play"}}]}]},
        {"name": "One", "components": [{"type": "SlWidget", "names": {"$texts": "texts.2"}}]}
    ])"}});
    ASSERT_TRUE(Load("S")) << AllErrors();
    auto* gm = Obj("GM")->GetComponent<SlWidget>();
    // Two languages give two records, although each language has three texts.
    ASSERT_EQ(gm->table.size(), 2u);
    EXPECT_EQ(gm->table[0].text, (std::vector<std::string>{"", "Full.", "Nothing."}));
    // The first index is the language and the second the text: language 1, text 1.
    EXPECT_EQ(gm->table[1].text[1], "가득 찼다.");
    // Here each language contributes a single string, so a plain list of strings with one entry
    // per language is enough.
    EXPECT_EQ(gm->names, (std::vector<std::string>{"The end", "끝"}));
    // "$items" looks the name up under "items" in each language. The label beside it is ordinary
    // text and is left alone.
    EXPECT_EQ(Obj("Soap")->GetComponent<SlWidget>()->names, (std::vector<std::string>{"Soap", "비누"}));
    // a table may also fill a list inside a record: here the record's list gets one entry per language
    auto& play = Obj("Play")->GetComponent<SlWidget>()->table;
    ASSERT_EQ(play.size(), 1u);
    EXPECT_EQ(play[0].text, (std::vector<std::string>{"Play", "시작"}));
    // a number picks one entry of a list: text 2 of each language
    EXPECT_EQ(Obj("One")->GetComponent<SlWidget>()->names, (std::vector<std::string>{"Nothing.", "아무 일도 없다."}));
}

TEST_F(SceneData, TextTableMustMatchADeclaredLength) {
    // three entries are required, and there are two languages
    Scene("S", {{"a.json", R"([{"name": "W", "components": [{"type": "SlWidget", "threeNames": {"$texts": "clearText"}}]}])"}});
    // The length rule is held against the number of languages, so adding a language file can make
    // a scene with a fixed length fail.
    EXPECT_FALSE(Load("S"));
    ASSERT_EQ(errors_.size(), 1u) << AllErrors();
    // Fixes the whole form of an error: file, object path, field and message, in this order.
    EXPECT_EQ(errors_[0].ToString(), "S/a.json: W: SlWidget.threeNames: needs 3 entries, and there are 2 language files");
}

// ------------------------------------------------------------------------ errors

struct BrokenCase {
    // Also becomes the name of the test, so it must differ between cases even after its
    // punctuation is replaced.
    const char* what;
    const char* content;   // a.json
    // File, path and field must match exactly; only the message is compared by a part of it.
    const char* file;      // expected error
    const char* path;
    const char* field;
    const char* message;   // a part of the message
};
// googletest finds this by the argument's type. Without it, a failure would show the case as raw
// bytes.
inline void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.what; }  // a failure names its case

// Joins the scene fixture with the case as its parameter, so each case runs as a separate test
// with its own folder and world.
class BrokenScenes : public SceneData, public ::testing::WithParamInterface<BrokenCase> {};

// Both ways into the check are tested with each case: loading, which must also leave the world
// empty, and checking alone, which needs no world.
TEST_P(BrokenScenes, ReportFileObjectPathAndFieldAndBuildNothing) {
    const BrokenCase& c = GetParam();
    // A correct file comes first. It gives the cases something to refer to, Fine without a
    // SlTarget and Fine/T with one, and shows that even correct objects are not built when another
    // file has an error.
    Scene("Bad", {{"ok.json", R"([{"name": "Fine", "children": [{"name": "Twin"}, {"name": "T", "components": [{"type": "SlTarget"}]}]}])"},
                  {"a.json", c.content}});
    EXPECT_FALSE(Load("Bad")) << c.what;
    EXPECT_TRUE(w_.Roots().empty()) << c.what << ": a scene that fails the check builds nothing";
    // Searches all errors, because a case may cause more than the one it is about. A warning with
    // the same text does not count.
    bool found = false;
    for (auto& e : errors_)
        if (!e.warning && e.file == c.file && e.path == c.path && e.field == c.field &&
            e.message.find(c.message) != std::string::npos)
            found = true;
    EXPECT_TRUE(found) << c.what << "; got:\n" << AllErrors();
    std::vector<SceneError> check;
    EXPECT_FALSE(CheckScene("Bad", check));
    // The check alone must find as many errors as the load, or a scene could pass one and fail the
    // other.
    EXPECT_EQ(check.size(), errors_.size());
}

// A path holds "?" where an object has no usable name: "X/?" for a nameless child, "?" when the
// name cannot be expanded. Limits are tried one step outside: layer 32 of 0 to 31, and texts.3 of
// a list whose last index is 2. From the root X, the first ".." reaches the top and the second
// goes above it. The JSON with the missing colon has its fault on the third line, which the error
// must name.
INSTANTIATE_TEST_SUITE_P(
    SceneCheck, BrokenScenes,
    ::testing::Values(
        BrokenCase{"unknown component", R"([{"name": "X", "components": [{"type": "NoSuchThing"}]}])",
                   "Bad/a.json", "X", "components[0]", "unknown component class \"NoSuchThing\""},
        BrokenCase{"unknown field", R"([{"name": "X", "components": [{"type": "SlWidget", "spede": 1}]}])",
                   "Bad/a.json", "X", "SlWidget.spede", "unknown field"},
        BrokenCase{"int given a string", R"([{"name": "X", "components": [{"type": "SlWidget", "count": "3"}]}])",
                   "Bad/a.json", "X", "SlWidget.count", "needs a whole number"},
        BrokenCase{"int given a fraction", R"([{"name": "X", "components": [{"type": "SlWidget", "count": 1.5}]}])",
                   "Bad/a.json", "X", "SlWidget.count", "needs a whole number"},
        BrokenCase{"bool given a number", R"([{"name": "X", "components": [{"type": "SlWidget", "flag": 1}]}])",
                   "Bad/a.json", "X", "SlWidget.flag", "needs true or false"},
        BrokenCase{"array element of the wrong type", R"([{"name": "X", "components": [{"type": "SlWidget", "values": [1, "two"]}]}])",
                   "Bad/a.json", "X", "SlWidget.values[1]", "needs a number"},
        BrokenCase{"record field of the wrong type", R"([{"name": "X", "components": [{"type": "SlWidget", "record": {"weight": true}}]}])",
                   "Bad/a.json", "X", "SlWidget.record.weight", "needs a whole number"},
        BrokenCase{"dangling object reference", R"([{"name": "X", "children": [{"name": "Y", "components": [{"type": "SlWidget", "target": "Fine/Nobody"}]}]}])",
                   "Bad/a.json", "X/Y", "SlWidget.target", "nothing named \"Nobody\" under \"Fine\""},
        BrokenCase{"relative reference above the top", R"([{"name": "X", "components": [{"type": "SlWidget", "target": "../../Fine"}]}])",
                   "Bad/a.json", "X", "SlWidget.target", "goes above the top"},
        BrokenCase{"dangling reference in a list", R"([{"name": "X", "components": [{"type": "SlWidget", "targets": ["Fine", "Gone"]}]}])",
                   "Bad/a.json", "X", "SlWidget.targets[1]", "nothing named \"Gone\""},
        BrokenCase{"wrong array length", R"([{"name": "X", "components": [{"type": "SlWidget", "three": [1, 2]}]}])",
                   "Bad/a.json", "X", "SlWidget.three", "needs 3 entries, has 2"},
        BrokenCase{"array shorter than its least length", R"([{"name": "X", "components": [{"type": "SlWidget", "some": [1]}]}])",
                   "Bad/a.json", "X", "SlWidget.some", "needs at least 2 entries, has 1"},
        BrokenCase{"array of a length not allowed", R"([{"name": "X", "components": [{"type": "SlWidget", "evenly": [1]}]}])",
                   "Bad/a.json", "X", "SlWidget.evenly", "needs 0 or 2 entries, has 1"},
        BrokenCase{"component reference to an object without that class", R"([{"name": "X", "components": [{"type": "SlWidget", "listener": "Fine"}]}])",
                   "Bad/a.json", "X", "SlWidget.listener", "\"Fine\" has no SlTarget"},
        BrokenCase{"component reference with a type that does not fit", R"([{"name": "X", "components": [{"type": "SlWidget", "listener": {"object": "Fine/T", "type": "SlOther"}}]}])",
                   "Bad/a.json", "X", "SlWidget.listener.type", "a SlOther is not a SlTarget"},
        BrokenCase{"component reference with a type the object lacks", R"([{"name": "X", "components": [{"type": "SlWidget", "listener": {"object": "Fine/T", "type": "SlSubTarget"}}]}])",
                   "Bad/a.json", "X", "SlWidget.listener", "\"Fine/T\" has no SlSubTarget"},
        BrokenCase{"missing picture", R"([{"name": "X", "sprite": {"picture": "ui/nothing"}}])",
                   "Bad/a.json", "X", "sprite.picture", "no picture \"ui/nothing\""},
        BrokenCase{"missing animation frame", R"([{"name": "X", "animator": {"rules": [{"frames": ["walk/1", "walk/9"]}]}}])",
                   "Bad/a.json", "X", "animator.rules[0].frames[1]", "no picture \"walk/9\""},
        BrokenCase{"bad JSON", "[\n  {\"name\": \"X\",\n   \"layer\" 3}\n]",
                   "Bad/a.json", "", "", "line 3"},
        BrokenCase{"unknown object key", R"([{"name": "X", "postion": [0, 0, 0]}])",
                   "Bad/a.json", "X", "postion", "unknown key"},
        BrokenCase{"unknown part key", R"([{"name": "X", "sprite": {"picture": "box", "colour": [1, 1, 1]}}])",
                   "Bad/a.json", "X", "sprite.colour", "unknown key"},
        BrokenCase{"position of the wrong length", R"([{"name": "X", "position": [1]}])",
                   "Bad/a.json", "X", "position", "2 or 3 numbers"},
        BrokenCase{"layer out of range", R"([{"name": "X", "layer": 32}])",
                   "Bad/a.json", "X", "layer", "from 0 to 31"},
        BrokenCase{"layer mask out of range", R"([{"name": "X", "components": [{"type": "SlWidget", "mask": [40]}]}])",
                   "Bad/a.json", "X", "SlWidget.mask", "from 0 to 31"},
        BrokenCase{"two area shapes", R"([{"name": "X", "area": {"box": [1, 1], "circle": 3}}])",
                   "Bad/a.json", "X", "area", "exactly one"},
        BrokenCase{"missing name", R"([{"name": "X", "children": [{"layer": 1}]}])",
                   "Bad/a.json", "X/?", "name", "needs a name"},
        BrokenCase{"unknown template", R"([{"use": "nothing", "name": "X"}])",
                   "Bad/a.json", "X", "use", "no template \"nothing\""},
        BrokenCase{"unknown variable", R"([{"name": "X${j}", "repeat": 2}])",
                   "Bad/a.json", "?", "name", "unknown variable \"j\""},
        BrokenCase{"bad arithmetic", R"([{"name": "X", "position": ["${1 / 0}", 0]}])",
                   "Bad/a.json", "X", "position[0]", "division by zero"},
        BrokenCase{"text key missing in a language", R"([{"name": "X", "components": [{"type": "SlWidget", "names": {"$texts": "ui.quit"}}]}])",
                   "Bad/a.json", "X", "SlWidget.names", "\"ui.quit\" is missing in ../text/00-en.json"},
        BrokenCase{"text number past the end of the list", R"([{"name": "X", "components": [{"type": "SlWidget", "names": {"$texts": "texts.3"}}]}])",
                   "Bad/a.json", "X", "SlWidget.names", "\"texts.3\" is missing in ../text/00-en.json"},
        BrokenCase{"item that does not exist", R"([{"name": "X", "components": [{"type": "SlWidget", "names": {"$items": "Rope"}}]}])",
                   "Bad/a.json", "X", "SlWidget.names", "\"items.Rope\" is missing"},
        BrokenCase{"item whose identity is not its language-0 name", R"([{"name": "X", "components": [{"type": "SlWidget", "names": {"$items": "Mop"}}]}])",
                   "Bad/a.json", "X", "SlWidget.names", "item \"Mop\" is called \"Bucket mop\" in ../text/00-en.json"},
        BrokenCase{"text table into a list of numbers", R"([{"name": "X", "components": [{"type": "SlWidget", "values": {"$texts": "texts"}}]}])",
                   "Bad/a.json", "X", "SlWidget.values", "a text table fills"},
        BrokenCase{"slider calling an unknown operation", R"([{"name": "X", "slider": {"onChanged": {"target": "Fine/T", "call": "Explode"}}}])",
                   "Bad/a.json", "X", "slider.onChanged.target", "\"Fine/T\" has no component with the operation \"Explode\""},
        BrokenCase{"slider with a dangling handle", R"([{"name": "X", "slider": {"handle": "./Knob"}}])",
                   "Bad/a.json", "X", "slider.handle", "nothing named \"Knob\" under \"X\""},
        BrokenCase{"unknown mixer group", R"([{"name": "X", "audio": {"clip": "sfx/05", "group": "Voices"}}])",
                   "Bad/a.json", "X", "audio.group", "no mixer group"},
        BrokenCase{"a name with a slash", R"([{"name": "A/B"}])",
                   "Bad/a.json", "A/B", "name", "cannot hold \"/\""},
        BrokenCase{"an error inside a template names the template", R"({"templates": {"t": {"layer": "high"}}, "objects": [{"use": "t", "name": "X"}]})",
                   "Bad/a.json", "X", "layer", "(from template \"t\")"}),
    [](const ::testing::TestParamInfo<BrokenCase>& i) {
        // Test names may hold only letters, digits and underscores, so other characters become
        // underscores: "bad JSON" turns into bad_JSON.
        std::string n;
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can have.
        for (const char* p = i.param.what; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return n;
    });

TEST_F(SceneData, EveryErrorIsReportedAtOnce) {
    // Five faults in three files: two in A, one in B, one in C, and a file that is not JSON. None
    // of them may hide another.
    Scene("S", {{"one.json", R"([
        {"name": "A", "components": [{"type": "SlWidget", "count": "x", "target": "Nowhere"}]},
        {"name": "B", "sprite": {"picture": "missing"}}
    ])"},
                {"two.json", "[{\"name\": oops}]"},
                {"three.json", R"([{"name": "C", "components": [{"type": "Ghost"}]}])"}});
    EXPECT_FALSE(Load("S"));
    ASSERT_EQ(errors_.size(), 5u) << AllErrors();
    // The unreadable file comes first although it is listed second: all files are parsed before
    // any object is checked. Comparing rfind from position 0 with 0 tests that the text begins
    // this way.
    EXPECT_EQ(errors_[0].ToString().rfind("S/two.json: bad JSON at line 1", 0), 0u) << AllErrors();
    // From here the errors follow the order of files, objects and fields.
    EXPECT_EQ(errors_[1].ToString(), "S/one.json: A: SlWidget.count: needs a whole number, not \"x\"");
    EXPECT_EQ(errors_[2].field, "SlWidget.target");
    EXPECT_EQ(errors_[3].path, "B");
    EXPECT_EQ(errors_[4].file, "S/three.json");
    EXPECT_TRUE(w_.Roots().empty());
}

TEST_F(SceneData, MissingSceneAndMissingFile) {
    EXPECT_FALSE(Load("Nowhere"));
    // A scene that is not there gives one error, reported against its scene.json.
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_[0].file, "Nowhere/scene.json");
    EXPECT_NE(errors_[0].message.find("not found"), std::string::npos);

    // Lists one file that exists and one that does not. The existing one must cause no error of
    // its own, and its object must not be built.
    Write("scenes/Half/scene.json", R"({"files": ["there.json", "gone.json"]})");
    Write("scenes/Half/there.json", R"([{"name": "X"}])");
    EXPECT_FALSE(Load("Half"));
    ASSERT_EQ(errors_.size(), 1u) << AllErrors();
    EXPECT_EQ(errors_[0].ToString(), "Half/gone.json: file not found");
    EXPECT_TRUE(w_.Roots().empty());
}

TEST_F(SceneData, DuplicateSiblingNamesWarnOnlyWhenAReferenceUsesThem) {
    // Both names occur twice under P, but only Twin is referred to, so Other must give no warning.
    Scene("S", {{"a.json", R"([
        {"name": "P", "children": [{"name": "Twin", "layer": 1}, {"name": "Twin", "layer": 2}, {"name": "Other"}, {"name": "Other"}]},
        {"name": "W", "components": [{"type": "SlWidget", "target": "P/Twin"}]}
    ])"}});
    // An ambiguous reference is a warning, so the load still succeeds.
    ASSERT_TRUE(Load("S")) << AllErrors();
    ASSERT_EQ(errors_.size(), 1u) << AllErrors();
    EXPECT_TRUE(errors_[0].warning);
    // The warning belongs to the object that makes the reference, not to the twins.
    EXPECT_EQ(errors_[0].path, "W");
    EXPECT_EQ(errors_[0].field, "SlWidget.target");
    EXPECT_NE(errors_[0].ToString().find("warning: \"P/Twin\": 2 objects are named \"Twin\""), std::string::npos);
    // The layers differ only so that this line can tell the twins apart.
    EXPECT_EQ(w_.Get(Obj("W")->GetComponent<SlWidget>()->target)->layer, 1);  // the first is used
}

TEST_F(SceneData, InstalledLoaderLogsErrorsAndLoadsNothing) {
    InstallSceneLoader(w_);
    Scene("S", {{"a.json", R"([{"name": "X", "components": [{"type": "Ghost"}]}])"}});
    // The log is shared by the whole process; lines of earlier tests must not satisfy the search
    // below.
    ClearLog();
    // The caller learns only that the load failed. The reasons go to the log, one line per error
    // with "scene: " in front.
    EXPECT_FALSE(w_.LoadSceneNow("S"));
    EXPECT_TRUE(w_.Roots().empty());
    bool logged = false;
    for (auto& l : LogLines())
        if (l.find("scene: S/a.json: X: components[0]: unknown component class \"Ghost\"") != std::string::npos) logged = true;
    EXPECT_TRUE(logged);
}

// ------------------------------------------------------------------------ the docs

TEST(ComponentDocs, DescribeListsFieldsTypesAndOperations) {
    // Describes the classes registered in this test program, so the classes from the top of the
    // file appear.
    std::string d = DescribeComponents();
    // Rows show how nesting and limits are written: a dot leads into a record, [] into the entries
    // of a list, and the length rule stands after the type. The last entry fixes a whole section
    // with its blank lines, including the sentence for a class without fields.
    for (const char* want : {"## SlWidget", "| `count` | int |", "| `view` | string (empty = none) |",
                             "| `listener` | component `SlTarget` |", "| `three` | list of int (3 entries) |",
                             "| `some` | list of float (at least 2 entries) |", "| `evenly` | list of int (0 or 2 entries) |",
                             "| `record.weight` | int |", "| `records[].text` | list of string |",
                             "| `mask` | layer mask |", "| `sound` | clip |", "Operations (for a slider's `onChanged.call`): `Nudge`.",
                             "## SlTarget\n\nCounts its wakings and takes a slider's level and pokes.\n\nNo fields.\n\nOperations (for a slider's `onChanged.call`): `SetLevel`, `Poke`."})
        EXPECT_NE(d.find(want), std::string::npos) << want;
}

// docs/components.md is the output of `porcelain --components` (the game's components only).
TEST(ComponentDocs, DocsMatchTheRegisteredComponents) {
    std::string out;
    // The shell runs this command, so the path is quoted in case it holds spaces. Error output is
    // dropped, so that messages do not mix with the document.
    FILE* p = popen((std::string("\"") + PORCELAIN_EXE + "\" --components 2>/dev/null").c_str(), "r");
    ASSERT_NE(p, nullptr);
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    // Closes the pipe and waits for the program before anything is asserted, so a failing
    // assertion does not leave it open. The result is 0 only when the program ended without error.
    int rc = pclose(p);
    ASSERT_EQ(rc, 0) << "porcelain --components failed";
    ASSERT_EQ(out.rfind("# Components\n", 0), 0u) << "porcelain --components printed:\n" << out;
    std::string doc;
    ASSERT_TRUE(ReadAllText(std::string(PORCELAIN_SOURCE_DIR) + "/docs/components.md", doc))
        << "docs/components.md is missing; make it with: porcelain --components > docs/components.md";
    // The comparison is of the whole text, so even a different line ending counts.
    if (doc == out) return;
    // name the first line that differs rather than printing both documents
    std::istringstream a(doc), b(out);
    std::string la, lb;
    int line = 0;
    for (;;) {
        ++line;
        // Both reads happen on each turn, even when the first fails, which keeps the two texts on
        // the same line.
        bool ga = static_cast<bool>(std::getline(a, la)), gb = static_cast<bool>(std::getline(b, lb));
        // The end of either text also stops the loop, so it cannot run on. If the texts differ
        // only in a final newline, both end together and the message shows "<end>" twice.
        if (!ga || !gb || la != lb) {
            ADD_FAILURE() << "docs/components.md is out of date (line " << line << ": \"" << (ga ? la : "<end>")
                          << "\", now \"" << (gb ? lb : "<end>")
                          << "\"); regenerate it with: porcelain --components > docs/components.md";
            return;
        }
    }
}

// ------------------------------------------------------------------------ empty strings

TEST_F(SceneData, AnEmptyStringBecomesNoneWhenTheComponentStartsUnlessTheFieldKeepsIt) {
    // Empty texts stand in a plain field, in a list and in a field that keeps them, next to real
    // texts and nulls. Later is inactive, so its child does not start with the others.
    Scene("S", {{"a.json", R"([
        {"name": "Plain", "components": [{"type": "SlViews", "view": "", "exact": "Sink", "views": ["", "Sink", null]}]},
        {"name": "Named", "components": [{"type": "SlViews", "view": "Sink", "exact": null}]},
        {"name": "Later", "active": false, "children": [
            {"name": "Exact", "components": [{"type": "SlViews", "view": "", "exact": ""}]}]}
    ])"}});
    ASSERT_TRUE(Load("S")) << AllErrors();
    auto* plain = Obj("Plain")->GetComponent<SlViews>();
    auto* named = Obj("Named")->GetComponent<SlViews>();
    auto* exact = Obj("Later/Exact")->GetComponent<SlViews>();
    // The change belongs to the start of the component, not to the load.
    EXPECT_EQ(plain->view, std::optional<std::string>(""));  // as the scene gives it, until it starts
    // The first step starts the components of active objects.
    w_.Step(1.0f / 60);
    EXPECT_EQ(plain->view, std::nullopt);
    EXPECT_EQ(plain->seen, std::nullopt) << "Start already sees none";
    // Entries of a list are changed one by one; the list keeps its length and the real text its
    // place.
    EXPECT_EQ(plain->views, (std::vector<std::optional<std::string>>{std::nullopt, "Sink", std::nullopt}));
    EXPECT_EQ(plain->exact, "Sink");
    EXPECT_EQ(named->view, "Sink");
    EXPECT_EQ(named->exact, std::nullopt);
    // an object that becomes active later starts later, and only then
    EXPECT_EQ(exact->view, std::optional<std::string>(""));
    Obj("Later")->SetActive(true);
    // Activating alone is not relied on here: the component starts in the step that follows.
    w_.Step(1.0f / 60);
    EXPECT_EQ(exact->view, std::nullopt);
    EXPECT_EQ(exact->exact, std::optional<std::string>(""));

    // the one empty field kept as is is the one warning, naming the file, object and field
    ASSERT_EQ(errors_.size(), 1u) << AllErrors();
    EXPECT_TRUE(errors_[0].warning);
    EXPECT_EQ(errors_[0].file, "S/a.json");
    EXPECT_EQ(errors_[0].path, "Later/Exact");
    EXPECT_EQ(errors_[0].field, "SlViews.exact");
}

// Every component of the game says in one line what it does, right under its heading.
TEST(ComponentDocs, EveryGameComponentHasASummary) {
    // Asks the game's own program rather than DescribeComponents, which here would list the test
    // classes too, and some of those have no summary.
    std::string out;
    FILE* p = popen((std::string("\"") + PORCELAIN_EXE + "\" --components 2>/dev/null").c_str(), "r");
    ASSERT_NE(p, nullptr);
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    // A program that failed could have printed only part of the list, and the sections it left out
    // would go unchecked.
    ASSERT_EQ(pclose(p), 0) << "porcelain --components failed";
    std::istringstream in(out);
    std::string line, heading;
    int sections = 0;
    while (std::getline(in, line)) {
        // Only lines that begin with exactly two number signs and a space open a component's
        // section; the title has one.
        if (line.rfind("## ", 0) != 0) continue;
        ++sections;
        heading = line.substr(3);
        // Relies on the fixed layout of heading, blank line, summary. If the output ends early,
        // the string stays empty and the check below fails as it should.
        std::string blank, first;
        std::getline(in, blank);
        std::getline(in, first);
        // Without a summary, the field table or the sentence "No fields." would stand in its
        // place, so both are refused.
        EXPECT_TRUE(!first.empty() && first[0] != '|' && first != "No fields.") << heading << " has no summary";
    }
    // Without this, output with no headings would pass, since the loop would have checked nothing.
    EXPECT_GT(sections, 0) << "porcelain --components listed no component";
}

}  // namespace

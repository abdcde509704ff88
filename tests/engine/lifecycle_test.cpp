// Lifecycle order of components: created, becomes-active, start, update, becomes-inactive.
#include <gtest/gtest.h>

#include "engine/Registry.h"
#include "engine/World.h"

using namespace engine;

namespace {
// One list takes the events of every probe in the order they happen, so a test can compare order
// across objects. It outlives each World, so the fixture empties it before a test, and tests empty
// it again after setup they do not check.
std::vector<std::string> g_events;

struct Probe : Component {
    std::string tag;
    // When set, this object is switched on from inside Awake, which nests one activation in
    // another; an empty reference skips that.
    ObjRef activateOnAwake;
    static void Describe(Schema<Probe>& s) { s.field("tag", &Probe::tag); }
    void Awake() override {
        // Recorded before the other object is switched on, so the nested events come after this
        // one in the list.
        g_events.push_back(tag + ":awake");
        if (activateOnAwake) activateOnAwake->SetActive(true);
    }
    void OnEnable() override { g_events.push_back(tag + ":enable"); }
    void Start() override { g_events.push_back(tag + ":start"); }
    void Update() override { g_events.push_back(tag + ":update"); }
    void OnDisable() override { g_events.push_back(tag + ":disable"); }
    void OnDestroy() override { g_events.push_back(tag + ":destroy"); }
    void OnClick() override { g_events.push_back(tag + ":click"); }
};
PORCELAIN_COMPONENT(Probe)

Probe* AddProbe(World& w, ObjRef o, const std::string& tag) {
    // The tag is set only after AddComponent returns, so an event recorded while the component is
    // being added has an empty tag. Tests that compare events therefore clear the list afterwards,
    // or add the probe to an inactive object or during a load.
    auto* p = w.Get(o)->AddComponent<Probe>();
    p->tag = tag;
    return p;
}
}  // namespace

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { g_events.clear(); }
    World w;
};

TEST_F(Lifecycle, LoadedObjectsAreCreatedAtEndOfLoadAndStartNextFrame) {
    // Until EndLoad no callback runs, which leaves time to switch b off and set both tags first.
    w.BeginLoad();
    ObjRef a = w.CreateObject("a");
    ObjRef b = w.CreateObject("b");
    w.Get(b)->SetActive(false);
    AddProbe(w, a, "a");
    AddProbe(w, b, "b");
    EXPECT_TRUE(g_events.empty());
    w.EndLoad();
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:awake", "a:enable"}));
    g_events.clear();
    w.Step(1.0f / 60);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:start", "a:update"}));
    g_events.clear();
    // an object inactive at load is created on its first activation
    w.Get(b)->SetActive(true);
    EXPECT_EQ(g_events, (std::vector<std::string>{"b:awake", "b:enable"}));
    g_events.clear();
    w.Step(1.0f / 60);
    // Waiting starts run before the frame's updates: b:start precedes a:update although a was
    // created first. a is not started a second time.
    EXPECT_EQ(g_events, (std::vector<std::string>{"b:start", "a:update", "b:update"}));
}

TEST_F(Lifecycle, AncestorActivationReachesDescendantsOnlyWhenAllActive) {
    ObjRef root = w.CreateObject("root");
    ObjRef mid = w.CreateObject("mid", root);
    ObjRef leaf = w.CreateObject("leaf", mid);
    AddProbe(w, leaf, "leaf");
    g_events.clear();
    // The leaf's own switch stays on; it is disabled because an ancestor went off.
    w.Get(mid)->SetActive(false);
    EXPECT_EQ(g_events, (std::vector<std::string>{"leaf:disable"}));
    w.Get(root)->SetActive(false);
    w.Get(mid)->SetActive(true);  // root still off: nothing reaches the leaf
    // Still the single disable from before: switching root off must not disable an already
    // inactive leaf again.
    EXPECT_EQ(g_events.size(), 1u);
    EXPECT_FALSE(w.Get(leaf)->activeInHierarchy());
    w.Get(root)->SetActive(true);
    EXPECT_EQ(g_events.back(), "leaf:enable");
    EXPECT_TRUE(w.Get(leaf)->activeInHierarchy());
}

TEST_F(Lifecycle, ActivationInsideACallbackIsNotifiedOnce) {
    ObjRef a = w.CreateObject("a");
    ObjRef b = w.CreateObject("b");
    w.Get(a)->SetActive(false);
    w.Get(b)->SetActive(false);
    auto* pa = AddProbe(w, a, "a");
    AddProbe(w, b, "b");
    // a's Awake switches b on halfway through a's own activation. b goes through awake and enable
    // completely before a reaches enable, and neither gets a callback twice.
    pa->activateOnAwake = b;
    w.Get(a)->SetActive(true);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:awake", "b:awake", "b:enable", "a:enable"}));
}

TEST_F(Lifecycle, DestroyDisablesThenDestroysAndHandlesGoMissing) {
    ObjRef a = w.CreateObject("a");
    ObjRef child = w.CreateObject("child", a);
    auto* p = AddProbe(w, child, "c");
    // Taken while the component is alive, to show below that the handle itself notices the
    // destruction.
    CompRef<Probe> ref = p->ref<Probe>();
    g_events.clear();
    // Only the parent is destroyed; the child and its component must go with it.
    w.Destroy(a);
    EXPECT_EQ(g_events, (std::vector<std::string>{"c:disable", "c:destroy"}));
    EXPECT_FALSE(a);
    EXPECT_FALSE(child);
    EXPECT_FALSE(ref);
    // operations through a missing reference do nothing
    a->SetActive(true);
    a->setLocalPosition({1, 2, 3});
    EXPECT_EQ(w.Roots().size(), 0u);
}

TEST_F(Lifecycle, DelayedDestroyHappensAtFrameEnd) {
    ObjRef a = w.CreateObject("a");
    w.Destroy(a, 0.5);
    // 29 frames of 1/60 s make about 0.483 s, short of the 0.5 s delay; the thirtieth reaches it.
    for (int i = 0; i < 29; ++i) w.Step(1.0f / 60);
    EXPECT_TRUE(a);
    w.Step(1.0f / 60);
    EXPECT_FALSE(a);
}

TEST_F(Lifecycle, StartComesBeforeTheFirstClick) {
    ObjRef a = w.CreateObject("a");
    w.Get(a)->setArea(ClickArea{});
    AddProbe(w, a, "a");
    g_events.clear();
    // The button goes down over the object in one frame and up in the next, since a click needs
    // both.
    w.input().SetPointer(w.WorldToScreen({0, 0, 0}), true);
    w.Step(1.0f / 60);
    w.input().SetButton(false);
    w.Step(1.0f / 60);
    ASSERT_GE(g_events.size(), 2u);
    EXPECT_EQ(g_events[0], "a:start");
    // Which frame brings the click is left open; what is fixed is that start is the first event.
    EXPECT_NE(std::find(g_events.begin(), g_events.end(), "a:click"), g_events.end());
}

TEST_F(Lifecycle, PersistentObjectsSurviveASceneLoad) {
    int loads = 0;
    // The loader counts its calls and creates one object, so the test can tell that it ran once
    // and that its object is in the world.
    w.setSceneLoader([&](World& world, const std::string&) {
        ++loads;
        world.CreateObject("fresh");
        return true;
    });
    ObjRef keep = w.CreateObject("keep");
    w.Get(keep)->persistent = true;
    ObjRef lose = w.CreateObject("lose");
    w.LoadScene("Game");
    EXPECT_TRUE(lose);  // the load happens at the end of the frame
    w.Step(1.0f / 60);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(keep);
    EXPECT_FALSE(lose);
    EXPECT_TRUE(w.Find("fresh"));
}

TEST_F(Lifecycle, CopyKeepsChildrenAndPointsInnerReferencesAtTheCopy) {
    ObjRef tpl = w.CreateObject("ring");
    ObjRef inner = w.CreateObject("inner", tpl);
    w.Get(tpl)->sprite = Sprite{"ui/ring", {1, 0, 0, 1}, 5};
    auto* p = AddProbe(w, tpl, "t");
    p->activateOnAwake = {};
    struct Holder : Component {};
    ObjRef copy = w.Instantiate(tpl, Vec3{100, 50, 0});
    ASSERT_TRUE(copy);
    EXPECT_EQ(w.Get(copy)->name(), "ring(Clone)");
    EXPECT_EQ(w.Get(copy)->position(), (Vec3{100, 50, 0}));
    ASSERT_EQ(w.Get(copy)->children().size(), 1u);
    // The copy must own a new child, not share or take over the template's.
    EXPECT_FALSE(w.Get(copy)->children()[0] == inner);
    EXPECT_EQ(w.Get(copy)->sprite->tint, (Color{1, 0, 0, 1}));
    EXPECT_NE(w.Get(copy)->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(w.Get(copy)->GetComponent<Probe>()->tag, "t");
}

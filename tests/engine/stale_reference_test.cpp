// Calls through a reference to a destroyed object, or with no world at all, land on an inert
// stand-in that lives as long as the world: reading it and writing it in one expression is safe.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/World.h"

using namespace engine;

TEST(StaleReference, ReadAndWriteInOneExpressionThroughADestroyedObject) {
    World w;
    ObjRef o = w.CreateObject("gone");
    w.Destroy(o);
    w.Step(1.0f / 60);
    ASSERT_FALSE(o);
    // the shape of many game lines: the argument reads through the reference while the call
    // writes through it; under AddressSanitizer a stand-in made anew per use is a use after free
    o->setLocalPosition({1, 2, o->localPosition().z});
    o->setLocalScale({o->localScale().x * 2, o->localScale().y, o->localScale().z});
    o->setTint({0.5f, 0.5f, 0.5f, o->tint().a});
    // the stand-in holds nothing a later reader could see
    EXPECT_EQ(o->localPosition().x, 0.0f);
    EXPECT_FALSE(o->activeInHierarchy());
    EXPECT_EQ(o->path(), "(missing)");
}

TEST(StaleReference, NoCurrentWorldIsNotDereferenced) {
    ObjRef o;
    {
        World w;
        o = w.CreateObject("x");
    }
    ASSERT_EQ(World::current(), nullptr);
    EXPECT_FALSE(o);
    o->setLocalPosition({3, 4, o->localPosition().z});
    o->SetActive(true);
    EXPECT_FALSE(o->activeInHierarchy());
    EXPECT_EQ(o->position().x, 0.0f);
    EXPECT_TRUE(o->Find("a/b").isNone());
}

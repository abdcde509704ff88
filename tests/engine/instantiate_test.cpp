// A copy keeps every part of what it copies.
#include <gtest/gtest.h>

#include "engine/World.h"

using namespace engine;

TEST(Instantiate, ACopyKeepsTheCameraPersistenceAndInputParts) {
    World w;
    ObjRef o = w.CreateObject("Eye");
    GameObject* src = w.Get(o);
    src->camera = CameraPart{};
    src->camera->viewportW = 0.5f;
    src->persistent = true;
    src->cursor = "arrow";
    src->modal = true;
    w.AddModal(o);
    src->SetActive(false);
    ObjRef c = w.Instantiate(o);
    GameObject* copy = w.Get(c);
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(copy->camera.has_value());
    EXPECT_FLOAT_EQ(copy->camera->viewportW, 0.5f);
    EXPECT_TRUE(copy->persistent);
    EXPECT_EQ(copy->cursor, "arrow");
    // the copy holds the keys back while it is active, as the original would
    copy->SetActive(true);
    w.Step(1.0f / 60);
    EXPECT_TRUE(w.input().keysBlocked());
    copy->SetActive(false);
    w.Step(1.0f / 60);
    EXPECT_FALSE(w.input().keysBlocked());
}

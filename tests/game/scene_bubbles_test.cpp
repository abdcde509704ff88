// The player's own thought bubble in the real scene: each number a ThoughtSpeechBubble or an
// item refusal asks for shows the picture of that wish, alone, on the bubble, and both fade away.
#include "real_scene_fixture.h"

namespace {

using gametest::RealScene;

TEST_F(RealScene, EachSelfBubbleNumberShowsItsOwnWish) {
    Load();
    const char* wishes[] = {"toilet_paper", "beetle", "fly", "cheese", "key", "light", "eye", "cigar", "earthworm", "plunger"};
    ASSERT_EQ(gm().selfBubbleImages.size(), 10u);
    for (int n = 0; n < 10; ++n) {
        gm().SelfThoughtSpeechBubble(n);
        Step(2);
        EXPECT_TRUE(Active("Main Camera/UI/SelfBubble")) << n;
        int shown = 0;
        for (int k = 0; k < 10; ++k) {
            engine::ObjRef wish = gm().selfBubbleImages[k];
            ASSERT_TRUE(wish->sprite) << k;
            if (!wish->activeInHierarchy()) continue;
            ++shown;
            EXPECT_EQ(wish->sprite->picture, std::string("ui/bubble_") + wishes[n]) << "number " << n;
        }
        EXPECT_EQ(shown, 1) << "number " << n;
    }
    // the last one fades in, stays and fades out: after three seconds nothing of it is left
    Seconds(3.2);
    EXPECT_FALSE(Active("Main Camera/UI/SelfBubble"));
    for (auto& wish : gm().selfBubbleImages) EXPECT_FALSE(wish->activeInHierarchy());
}

}  // namespace

// Opening a web address reports what really happened: an opener that does not start is a
// failure with its reason, never "opened".
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Platform.h"

using namespace engine;

TEST(OpenUrl, AnOpenerThatCannotStartIsReportedAsAFailure) {
    ClearLog();
    EXPECT_FALSE(OpenUrl("https://example.org/", "porcelain-no-such-opener"));
    ASSERT_FALSE(LogLines().empty());
    const std::string& last = LogLines().back();
    EXPECT_EQ(last.find("opened"), std::string::npos) << last;
    EXPECT_NE(last.find("did not start"), std::string::npos) << last;
}

TEST(OpenUrl, AnOpenerThatStartsIsReportedAsOpened) {
    ClearLog();
    EXPECT_TRUE(OpenUrl("https://example.org/", "true"));
    EXPECT_EQ(LogLines().back().rfind("opened https://example.org/", 0), 0u) << LogLines().back();
}

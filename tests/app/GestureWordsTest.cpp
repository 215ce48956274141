/*
 * Checks that Gesture::FromWords turns a typed line into a gesture with its kind, places and
 * seconds, and that a line it cannot use gives no gesture but an error text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Gesture.h"

namespace {

TEST(GestureWordsTest, TheTerminalFormNamesPlacesByWordQuotesOrPoints) {
    std::string error;
    auto drag = Gesture::FromWords(R"(drag "Folder 3" 540,960 0.5)", error);
    ASSERT_TRUE(drag) << error;
    EXPECT_EQ(drag->kind, Gesture::Kind::Drag);
    EXPECT_EQ(drag->from.name, "Folder 3");
    EXPECT_EQ(drag->to.point, (engine::Vector2{540, 960}));
    EXPECT_DOUBLE_EQ(drag->seconds, 0.5);

    auto hold = Gesture::FromWords("hold Stain", error);
    ASSERT_TRUE(hold) << error;
    EXPECT_EQ(hold->at.name, "Stain");
    EXPECT_DOUBLE_EQ(hold->seconds, Gesture::kDefaultSeconds);
    auto release = Gesture::FromWords("release", error);
    ASSERT_TRUE(release) << error;
    EXPECT_FALSE(release->at.given());

    // The error is cleared before each case, so that a message left by the case before cannot pass
    // for a new one.
    for (const char* bad : {"", "pinch Stain", "tap", "tap A B", "drag A", R"(tap "Folder 3)",
                            "hold Stain soon", "rub Stain 61"}) {
        SCOPED_TRACE(bad);
        error.clear();
        EXPECT_FALSE(Gesture::FromWords(bad, error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace

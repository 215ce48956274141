/*
 * Checks that LogCapture keeps messages unchanged with their level, and that of two nested
 * captures the inner one receives the messages until it is destroyed, after which the outer one
 * does again.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"

namespace {

TEST(Debug, CaptureKeepsTextAsWrittenAndRestoresOnExit) {
    engine::LogCapture outer;
    {
        engine::LogCapture inner;
        engine::Debug::LogWarning("<color=green>显示</color>");
        ASSERT_EQ(inner.Entries().size(), 1u);
        EXPECT_EQ(inner.Entries()[0].text, "<color=green>显示</color>");
        EXPECT_TRUE(inner.Contains(engine::LogLevel::Warning, "显示"));
        EXPECT_FALSE(inner.Contains(engine::LogLevel::Error, "显示"));
    }
    engine::Debug::LogError("after");
    // A single entry also shows that the warning taken by the inner capture did not reach this
    // one.
    ASSERT_EQ(outer.Entries().size(), 1u);
    EXPECT_EQ(outer.Entries()[0].level, engine::LogLevel::Error);
}

}  // namespace

#include <gtest/gtest.h>

#include "content/StaticResets.h"

// Every engine a test makes starts clean.
int main(int argc, char** argv) {
    InstallStaticResets();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

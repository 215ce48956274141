#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/TestEngine.h"

namespace testing_support {

// A fresh engine over the given scenes, with an in-memory preference store installed.
class GameFixture : public ::testing::Test {
protected:
    explicit GameFixture(engine::SceneCatalogue catalogue = {}) : engine(std::move(catalogue)) {
        engine::PlayerPrefs::Install(&store);
    }
    ~GameFixture() override { engine::PlayerPrefs::Install(nullptr); }

    engine::MemoryPreferenceStore store;
    TestEngine engine;
};

}  // namespace testing_support

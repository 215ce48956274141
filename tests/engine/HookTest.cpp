#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Hook.h"
#include "support/TestEngine.h"

namespace {

// An isolated listener that throws is logged and dropped; the listeners after it still run,
// this time and every later time, and the raise itself does not fail.
TEST(Hook, FailingIsolatedListenerIsRemovedAndTheOthersRunOn) {
    testing_support::TestEngine engine;
    engine::GameObject* owner = nullptr;
    {
        engine::Engine::BuildScope scope(*engine);
        owner = engine::GameObject::Create("Screen");
    }
    engine::Hook<int> hook;
    std::string calls;
    hook.Add([&](int value) { calls += 'a' + std::to_string(value); });
    hook.AddIsolated(owner, [&](int) {
        calls += "!";
        throw std::runtime_error("the screen's label is gone");
    });
    hook.AddIsolated(owner, [&](int value) { calls += 'c' + std::to_string(value); });

    engine::LogCapture log;
    EXPECT_NO_THROW(hook.Raise(1));
    EXPECT_NO_THROW(hook.Raise(2));
    EXPECT_EQ(calls, "a1!c1a2c2");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the screen's label is gone"));

    // A plain listener's failure is the caller's to handle.
    hook.Add([](int) { throw std::logic_error("plain"); });
    EXPECT_THROW(hook.Raise(3), std::logic_error);
}

// A handler may raise its own hook again (the nested raise runs every handler, then the outer
// one goes on) or destroy the hook it runs from (the raise stops there, without touching it).
TEST(Hook, RaisedAgainOrDestroyedFromItsOwnHandler) {
    testing_support::TestEngine engine;
    auto hook = std::make_unique<engine::Hook<>>();
    std::string calls;
    hook->Add([&] {
        calls += "a";
        if (calls.size() == 1) hook->Raise();
    });
    hook->Add([&] { calls += "b"; });
    hook->Raise();
    EXPECT_EQ(calls, "aabb");

    calls.clear();
    hook->Set([&] {
        calls += "a";
        hook.reset();
    });
    hook->Add([&] { calls += "b"; });
    hook->Raise();
    EXPECT_EQ(calls, "a");
    EXPECT_EQ(hook, nullptr);
}

}  // namespace

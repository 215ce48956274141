/*
 * Parses animator controllers from JSON text and checks both outcomes. A well-formed controller is
 * handed to a live animator and stepped through its transitions and events, which shows that the
 * parsed values reach playback. Malformed ones must give a false result whose error names the
 * fault, together with an error log entry naming the source. Parse takes that source name as its
 * second argument, while LoadFile uses the path.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "support/TestEngine.h"

namespace {

using engine::AnimatorControllerLoader;
using engine::LogLevel;

// OnUnlock names both a bool parameter and a state, so the two must be looked up separately. Stage
// defaults to 3, which keeps the any-state transition, taken below 1, from pulling the animator
// back to Locked. Event and exit times are fractions of the clip, so 1 means its end.
constexpr const char* kButton = R"({
  "name": "EpisodeButton",
  "updateMode": "UnscaledTime",
  "parameters": [
    { "name": "OnUnlock", "type": "bool" },
    { "name": "Tap", "type": "trigger" },
    { "name": "Glow", "type": "float", "default": 0.25 },
    { "name": "Stage", "type": "int", "default": 3 }
  ],
  "layers": [ {
    "name": "Base Layer", "defaultState": "Locked",
    "states": [
      { "name": "Locked", "length": 1, "loop": true,
        "transitions": [ { "to": "OnUnlock", "duration": 0.1,
                           "conditions": [ { "parameter": "OnUnlock", "mode": "if" } ] } ] },
      { "name": "OnUnlock", "length": 0.5, "speed": 2,
        "events": [ { "time": 1, "function": "Unlocked", "string": "episode", "int": 7 } ],
        "transitions": [ { "to": "UnlockLoop", "exitTime": 1 } ] },
      { "name": "UnlockLoop", "length": 1, "loop": true }
    ],
    "anyState": [ { "to": "Locked",
                    "conditions": [ { "parameter": "Stage", "mode": "less", "threshold": 1 } ] } ]
  } ]
})";

TEST(AnimatorControllerLoaderTest, AuthoredControllerRunsAsWritten) {
    testing_support::TestEngine engine;
    const auto result = AnimatorControllerLoader::Parse(kButton, "EpisodeButton.json");
    // Asserted, because the controller is dereferenced next and a failed parse would otherwise
    // bring down the test without showing its message.
    ASSERT_TRUE(result) << result.error;
    const auto& controller = *result.controller;
    EXPECT_EQ(controller.name, "EpisodeButton");
    ASSERT_EQ(controller.layers.size(), 1u);
    EXPECT_EQ(controller.layers[0].states.size(), 3u);
    EXPECT_EQ(controller.layers[0].anyStateTransitions.size(), 1u);

    auto* animator = engine::GameObject::Create("Button")->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(result.controller);
    // Assigning the controller carries its update mode over to the animator, and the rest of the
    // test needs it, since the time scale is set to 0.
    EXPECT_EQ(animator->updateMode, engine::AnimatorUpdateMode::UnscaledTime);
    EXPECT_FLOAT_EQ(animator->GetFloat("Glow"), 0.25f);
    EXPECT_EQ(animator->GetInteger("Stage"), 3);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Locked"));
    std::string received;
    // Joining both payload fields into one string lets a single comparison check them: "episode"
    // and 7 give "episode7".
    animator->BindEvent("Unlocked", [&](const engine::AnimationEvent& e) {
        received = e.stringParameter + std::to_string(e.intParameter);
    });

    engine::Time::SetTimeScale(0);
    animator->SetBool("OnUnlock", true);
    engine.Step();
    // The fade lasts 0.1 s, so after one frame OnUnlock is still the next state and Locked the
    // current one.
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "OnUnlock");
    // A 0.5 s clip at speed 2 ends 0.25 s after the fade began.
    engine.Step(14);
    // After 14 frames the clip stands at 14/60 * 2 / 0.5, about 0.93; the 15th frame brings it to
    // 1 and fires the event.
    EXPECT_EQ(received, "");
    engine.Step();
    EXPECT_EQ(received, "episode7");
    engine.Step();
    // The exit transition has no duration, so one more frame is enough to land in UnlockLoop with
    // no blend to wait for.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("UnlockLoop"));
}

TEST(AnimatorControllerLoaderTest, MalformedControllersNameTheFault) {
    // The error text is a fragment that must occur somewhere in the message, not the whole
    // message.
    struct Case {
        const char* json;
        const char* error;
    };
    // The rows go from broken syntax through wrong keys and types to faults in the state graph,
    // such as a missing target. Some hold a second fault: 'vector' and 'Physics' come with an
    // empty layer list, and the mode 'above' tests a parameter that is not declared. In those rows
    // the listed fault must still make it into the error.
    const Case cases[] = {
        {"{ \"layers\": [", "not valid JSON"},
        {"[]", "root: expected an object"},
        {R"({ "name": "x" })", "layers: missing"},
        {R"({ "layers": [ { "states": [ { "name": "A", "lenght": 1 } ] } ] })",
         "layers[0].states[0]: unknown key 'lenght'"},
        {R"({ "layers": [ { "states": [ { "name": "A", "length": "long" } ] } ] })",
         "layers[0].states[0].length: expected a number"},
        {R"({ "layers": [ { "states": [ { "name": "A", "length": 0 } ] } ] })",
         "state 'A': length must be above 0"},
        {R"({ "parameters": [ { "name": "p", "type": "vector" } ], "layers": [] })",
         "parameters[0].type: unknown parameter type 'vector'"},
        {R"({ "updateMode": "Physics", "layers": [] })", "unknown update mode 'Physics'"},
        {R"({ "layers": [] })", "no layers"},
        {R"({ "layers": [ { "name": "L", "states": [] } ] })", "layer 'L' has no states"},
        {R"({ "layers": [ { "defaultState": "B", "states": [ { "name": "A", "length": 1 } ] } ] })",
         "default state 'B' is not one of its states"},
        {R"({ "layers": [ { "states": [ { "name": "A", "length": 1 },
                                       { "name": "A", "length": 2 } ] } ] })",
         "state 'A' is declared twice"},
        {R"({ "layers": [ { "states": [ { "name": "A", "length": 1,
              "transitions": [ { "to": "B", "exitTime": 1 } ] } ] } ] })",
         "'B': no such state"},
        {R"({ "layers": [ { "states": [ { "name": "A", "length": 1,
              "transitions": [ { "to": "A" } ] } ] } ] })",
         "needs a condition or an exit time"},
        {R"({ "layers": [ { "states": [ { "name": "A", "length": 1,
              "transitions": [ { "to": "A",
                "conditions": [ { "parameter": "Go", "mode": "if" } ] } ] } ] } ] })",
         "unknown parameter 'Go'"},
        {R"({ "parameters": [ { "name": "Speed", "type": "float" } ],
              "layers": [ { "states": [ { "name": "A", "length": 1,
              "transitions": [ { "to": "A",
                "conditions": [ { "parameter": "Speed", "mode": "if" } ] } ] } ] } ] })",
         "condition does not fit float parameter 'Speed'"},
        {R"({ "layers": [ { "states": [ { "name": "A", "length": 1,
              "transitions": [ { "to": "A",
                "conditions": [ { "parameter": "x", "mode": "above" } ] } ] } ] } ] })",
         "unknown condition mode 'above'"},
        {R"({ "layers": [ { "states": [ { "name": "A", "length": 1,
              "events": [ { "time": 1.5, "function": "End" } ] } ] } ] })",
         "event 'End' lies outside 0..1"},
    };
    testing_support::TestEngine engine;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A new capture for each row, so an entry logged for an earlier row cannot satisfy the
        // check for "popup.json".
        engine::LogCapture log;
        const auto result = AnimatorControllerLoader::Parse(c.json, "popup.json");
        EXPECT_FALSE(result);
        // On a mismatch the full error is printed, and the trace above adds the JSON that caused
        // it.
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "popup.json"));
    }
}

TEST(AnimatorControllerLoaderTest, UnreadableFileIsAnErrorNamingThePath) {
    testing_support::TestEngine engine;
    engine::LogCapture log;
    // The path does not exist, and the failure must come back as a false result, as an exception
    // would fail the test.
    const auto result = AnimatorControllerLoader::LoadFile("/nonexistent/Shop.controller.json");
    EXPECT_FALSE(result);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/nonexistent/Shop.controller.json"));
}

}  // namespace

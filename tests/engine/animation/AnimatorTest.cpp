/*
 * Builds small controllers in code, attaches them to animators and steps the engine frame by frame
 * to see which state is current and which events have fired. Play, CrossFade and parameter setters
 * are requests made between frames; time, transitions and events then move on in the step. Frames
 * are 1/60 s, so half a second is 30 steps, and many tests check the frame before the expected one
 * as well. Events reach a bound callback, a callback tied to a state, or a receiver component on
 * the same object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "support/TestEngine.h"

namespace {

using engine::AnimationEvent;
using engine::Animator;
using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::AnimatorUpdateMode;
using engine::GameObject;

// The offer popups' shape: a looping idle and two half-second clips that end in an event.
std::shared_ptr<const AnimatorController> PopupController() {
    // Event times are fractions of the clip, so 1 is the end of the half second, reached on frame
    // 30. No default state is named, and an animator given this controller starts in Idle, the
    // first one added.
    auto controller = std::make_shared<AnimatorController>("Popup");
    controller->AddLayer("Base Layer");
    controller->AddState(0, "Idle", 1, true);
    controller->AddState(0, "Open", 0.5).AddEvent("OpenAnimator", 1);
    controller->AddState(0, "Close", 0.5).AddEvent("CloseAnimator", 1);
    return controller;
}

struct AnimatorTest : ::testing::Test {
    testing_support::TestEngine engine;

    // The default argument is evaluated on each call, so two animators made without a controller
    // argument get separate ones.
    Animator* Make(const std::string& name,
                   std::shared_ptr<const AnimatorController> controller = PopupController(),
                   AnimatorUpdateMode mode = AnimatorUpdateMode::Normal) {
        auto* animator = GameObject::Create(name)->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(std::move(controller));
        // Set after the controller, because a controller that names an update mode applies it to
        // the animator on assignment; in this order the argument wins.
        animator->updateMode = mode;
        return animator;
    }
};

TEST_F(AnimatorTest, EndEventFiresOnTheClipsLastFrameAndOnlyUnscaledWhilePaused) {
    Animator* scaled = Make("Scaled");
    Animator* unscaled = Make("Unscaled", PopupController(), AnimatorUpdateMode::UnscaledTime);
    int scaledEnds = 0;
    int unscaledEnds = 0;
    scaled->BindEvent("OpenAnimator", [&] { ++scaledEnds; });
    unscaled->BindEvent("OpenAnimator", [&] { ++unscaledEnds; });

    engine::Time::SetTimeScale(0);
    scaled->Play("Open");
    unscaled->Play("Open");
    // 29 frames are about 0.483 s, or 0.97 of the clip, so the end event is still ahead.
    engine.Step(29);
    EXPECT_EQ(unscaledEnds, 0) << "0.5 s is 30 frames";
    engine.Step();
    EXPECT_EQ(unscaledEnds, 1);
    engine.RunFor(2);
    EXPECT_EQ(unscaledEnds, 1) << "a non-looping clip fires its end once";
    EXPECT_EQ(scaledEnds, 0);
    // The scaled animator was told to play but has not moved at all, so at scale 1 it needs the
    // full 30 frames from the start.
    EXPECT_FLOAT_EQ(scaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);

    engine::Time::SetTimeScale(1);
    engine.Step(30);
    EXPECT_EQ(scaledEnds, 1);
}

// A way to stop an animator and the matching way to start it again. Plain function pointers are
// enough, since the lambdas capture nothing and are given the animator.
struct Switch {
    const char* what;
    void (*off)(Animator&);
    void (*on)(Animator&);
};

TEST_F(AnimatorTest, NothingAdvancesOrFiresWhileInactiveOrDisabled) {
    const Switch switches[] = {
        {"object inactive", [](Animator& a) { a.gameObject().SetActive(false); },
         [](Animator& a) { a.gameObject().SetActive(true); }},
        {"parent inactive", [](Animator& a) { a.gameObject().parent()->SetActive(false); },
         [](Animator& a) { a.gameObject().parent()->SetActive(true); }},
        {"animator disabled", [](Animator& a) { a.SetEnabled(false); },
         [](Animator& a) { a.SetEnabled(true); }},
    };
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.what);
        auto* parent = GameObject::Create("Panel");
        auto* animator =
            GameObject::Create("Popup", &parent->transform())->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(PopupController());
        animator->updateMode = AnimatorUpdateMode::UnscaledTime;
        int ends = 0;
        animator->BindEvent("OpenAnimator", [&] { ++ends; });

        // Off comes before Play on purpose: deactivating an object rewinds its animator, as the
        // next test shows, so a Play made earlier could be lost.
        s.off(*animator);
        animator->Play("Open");  // the popup plays its opening as it is being shown
        // Open has an event half a second ahead, but a stopped animator will not get there and so
        // reports no work.
        EXPECT_FALSE(animator->HasWorkWithin(10, engine->Clock()));
        engine.RunFor(1);
        EXPECT_EQ(ends, 0);
        EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);

        s.on(*animator);
        // The state requested while off is still there once the animator is on again, and it
        // starts from 0, not from the second spent waiting.
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
        engine.Step(30);
        EXPECT_EQ(ends, 1);
        // The bound callback refers to this round's counter, so the animator is destroyed and a
        // frame stepped before the counter goes out of scope.
        GameObject::Destroy(parent);
        engine.Step();
    }
}

TEST_F(AnimatorTest, LeavingTheHierarchyRewindsUnlessTheStateIsKept) {
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "rewound");
        auto controller = std::make_shared<AnimatorController>();
        controller->AddParameter("Loop", AnimatorParameterType::Bool);
        controller->AddLayer("Base Layer");
        controller->AddState(0, "Locked", 1, true);
        controller->AddState(0, "Unlock", 1);
        Animator* animator = Make(keep ? "Kept" : "Rewound", controller);
        animator->keepStateOnDisable = keep;
        animator->SetBool("Loop", true);
        // State, time and parameter now all differ from their defaults, so the checks below can
        // tell a full rewind from a partial one.
        animator->Play("Unlock", 0, 0.5f);

        animator->gameObject().SetActive(false);
        // No frame is stepped in between: the rewind has to come from the activity change itself,
        // not from the tick.
        animator->gameObject().SetActive(true);
        const auto info = animator->GetCurrentAnimatorStateInfo(0);
        EXPECT_EQ(info.name, keep ? "Unlock" : "Locked");
        EXPECT_FLOAT_EQ(info.normalizedTime, keep ? 0.5f : 0);
        EXPECT_EQ(animator->GetBool("Loop"), keep);
    }
}

TEST_F(AnimatorTest, PlayAtNormalizedTimeStartsPartWayAndIsRecorded) {
    Animator* animator = Make("Popup");
    int ends = 0;
    // Tied to the state directly, so it needs neither an event in the controller nor a bound name.
    animator->AddStateEvent("Open", 1, [&] { ++ends; });

    animator->Play("Open", 0, 0.5f);
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Open"));
    // IsName accepts the bare state name as well as the one prefixed with its layer.
    EXPECT_TRUE(info.IsName("Base Layer.Open"));
    EXPECT_FALSE(info.IsName("Close"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    // The clip goes from 0.5 to about 0.97 in 14 frames.
    engine.Step(14);
    EXPECT_EQ(ends, 0);
    engine.Step();
    EXPECT_EQ(ends, 1) << "the remaining quarter second is 15 frames";

    animator->Play("Open", 0, 1);
    // Play itself fires nothing; the event at 1 waits for this frame even though the clip was
    // entered right on it.
    engine.Step();
    EXPECT_EQ(ends, 2) << "an event at the entry time fires on the first advance";

    engine::LogCapture log;
    animator->Play("Nowhere");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Nowhere"));
    // An unknown state name leaves the animator where it was.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));

    std::vector<std::string> calls;
    for (const auto& call : animator->Calls()) calls.push_back(call.Describe());
    // The log of calls keeps the failed Play too, and shows the layer and time left out by the
    // caller as 0.
    EXPECT_EQ(calls, (std::vector<std::string>{R"(Play("Open", 0, 0.5))", R"(Play("Open", 0, 1))",
                                               R"(Play("Nowhere", 0, 0))"}));
}

// One controller with a transition for each parameter type: trigger, bool, float and int. The Dead
// transition belongs to the layer, so it applies from whatever state is current, while the others
// leave from Idle.
std::shared_ptr<AnimatorController> JumpController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Jump", AnimatorParameterType::Trigger);
    controller->AddParameter("Dead", AnimatorParameterType::Bool);
    controller->AddParameter("Speed", AnimatorParameterType::Float);
    controller->AddParameter("Stage", AnimatorParameterType::Int);
    controller->AddLayer("Base Layer")
        .AddAnyStateTransition("Dead")
        .When("Dead", AnimatorConditionMode::If);
    auto& idle = controller->AddState(0, "Idle", 1, true);
    // Targets are given by name, so a transition may point to a state that is added further down.
    idle.AddTransition("Jump").When("Jump", AnimatorConditionMode::If);
    idle.AddTransition("Run").When("Speed", AnimatorConditionMode::Greater, 0.5);
    idle.AddTransition("Stage2").When("Stage", AnimatorConditionMode::Equals, 2);
    // No condition, just an exit time: Jump returns to Idle by itself when its half second is
    // over.
    controller->AddState(0, "Jump", 0.5).AddTransition("Idle").ExitAt(1);
    controller->AddState(0, "Run", 1, true);
    controller->AddState(0, "Dead", 1);
    controller->AddState(0, "Stage2", 1, true);
    return controller;
}

TEST_F(AnimatorTest, TriggerIsConsumedByItsTransitionAndExitTimeLeadsBack) {
    Animator* animator = Make("Hero", JumpController());
    animator->SetTrigger("Jump");
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle")
        << "transitions run in the tick";
    engine.Step();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Jump");
    EXPECT_FALSE(animator->GetBool("Jump")) << "taking the transition consumed the trigger";
    // 29 frames take the clip to about 0.97, below the exit time of 1; the next frame reaches it.
    engine.Step(29);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Jump");
    engine.Step();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
    // A trigger that was still set would send Idle straight back to Jump within these frames.
    engine.Step(5);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle") << "no second jump";

    animator->SetTrigger("Jump");
    // Cleared before any frame runs, so no transition gets to see the trigger.
    animator->ResetTrigger("Jump");
    engine.Step();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
}

TEST_F(AnimatorTest, ConditionsOnEachParameterTypeAndFromAnyState) {
    struct Case {
        const char* what;
        void (*set)(Animator&);
        const char* expected;
    };
    // Greater is strict: a Speed of exactly 0.5 stays in Idle and 0.6 moves to Run.
    const Case cases[] = {
        {"float at the threshold", [](Animator& a) { a.SetFloat("Speed", 0.5f); }, "Idle"},
        {"float above", [](Animator& a) { a.SetFloat("Speed", 0.6f); }, "Run"},
        {"int equal", [](Animator& a) { a.SetInteger("Stage", 2); }, "Stage2"},
        {"int different", [](Animator& a) { a.SetInteger("Stage", 3); }, "Idle"},
        {"bool from any state", [](Animator& a) { a.SetBool("Dead", true); }, "Dead"},
        {"any state before the state's own",
         [](Animator& a) {
             // Both transitions become possible in the same tick, so the state reached tells which
             // one is tried first.
             a.SetTrigger("Jump");
             a.SetBool("Dead", true);
         },
         "Dead"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets a new animator, so parameters set by one row cannot affect the next.
        Animator* animator = Make(c.what, JumpController());
        c.set(*animator);
        engine.Step(2);
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, c.expected);
    }
}

TEST_F(AnimatorTest, MisusedParametersAreLoggedAndChangeNothing) {
    Animator* animator = Make("Hero", JumpController());
    engine::LogCapture log;
    // Speed exists but is a float; the call is refused with a warning that names the real type,
    // and the value stays 0.
    animator->SetBool("Speed", true);
    animator->SetFloat("Missing", 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'Speed', which is a float"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'Missing', which does not exist"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0);
    EXPECT_EQ(animator->Calls().size(), 2u) << "misused calls are still recorded";
}

TEST_F(AnimatorTest, CrossFadeBlendsThenLandsInTheTargetOnItsLayer) {
    auto controller = std::make_shared<AnimatorController>("Heroine");
    controller->AddLayer("Base");
    controller->AddState(0, "Idle", 1, true);
    controller->AddLayer("Face");
    controller->AddState(1, "cry", 1, true);
    controller->AddState(1, "happy", 1, true);
    Animator* animator = Make("Heroine", controller);
    // The layer is passed because cry and happy live on layer 1; layer 0 must stay in Idle
    // throughout.
    animator->Play("cry", 1);

    animator->CrossFade("happy", 0.2f, 1);
    EXPECT_TRUE(animator->IsInTransition(1));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).name, "cry");
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(1).name, "happy");
    // 11 frames are about 0.183 s, still inside the 0.2 s blend.
    engine.Step(11);
    EXPECT_TRUE(animator->IsInTransition(1));
    engine.Step();
    EXPECT_FALSE(animator->IsInTransition(1)) << "0.2 s is 12 frames";
    const auto info = animator->GetCurrentAnimatorStateInfo(1);
    EXPECT_EQ(info.name, "happy");
    // The target's clip is 1 s long and started from 0 with the blend, so 0.2 s of blending leaves
    // it at 0.2.
    EXPECT_NEAR(info.normalizedTime, 0.2, 1e-5) << "the target ran during the blend";
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
    // Once the blend is over there is no next state, which shows as an empty name.
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(1).name.empty());
}

TEST_F(AnimatorTest, EventsOfOneLongFrameFireInTimeOrderAndEveryLoop) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddLayer("Base");
    auto& walk = controller->AddState(0, "Walk", 1, true);
    // The later event is added first, so the expected order can only come from the event times,
    // not from the order of adding. AddEvent returns the event, which lets its payload be filled
    // in here.
    walk.AddEvent("Step", 0.75).stringParameter = "right";
    walk.AddEvent("Step", 0.25).stringParameter = "left";
    Animator* animator = Make("Walker", controller);
    std::vector<std::string> order;
    animator->BindEvent("Step",
                        [&](const AnimationEvent& e) { order.push_back(e.stringParameter); });
    animator->AddStateEvent("Walk", 1, [&] { order.push_back("loop"); });

    // Called on the engine itself, this is one frame of 2.1 s, unlike the fixture's Step, which
    // takes a number of frames.
    engine->Step(2.1);
    // The frame passes 0.25, 0.75, 1, 1.25, 1.75 and 2; the next event would be at 2.25.
    EXPECT_EQ(order, (std::vector<std::string>{"left", "right", "loop", "left", "right", "loop"}));
    // Normalized time goes on counting across loops instead of wrapping to 0.1.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.1, 1e-5);
}

// A popup that follows the offer protocol through authored events, hiding itself at the end
// of its closing clip from inside the animator's own dispatch.
class Popup : public engine::Component, public engine::AnimationEventReceiver {
public:
    // Whether the popup takes input: set when the opening clip ends, cleared when the popup is
    // shown or starts to close.
    bool isClick = false;
    int closed = 0;

    // Clearing the flag on each showing blocks the close button until the new opening clip has
    // sent its event.
    void Show() {
        gameObject().SetActive(true);
        GetComponent<Animator>()->Play("Open");
        isClick = false;
    }
    void CloseButton() {
        if (!isClick) return;
        // Cleared before Close starts, so a second press returns early and cannot restart the
        // clip.
        isClick = false;
        GetComponent<Animator>()->Play("Close");
    }
    void OnAnimationEvent(const AnimationEvent& event) override {
        if (event.functionName == "OpenAnimator") isClick = true;
        if (event.functionName == "CloseAnimator") {
            ++closed;
            // This deactivates the animator's own object while the animator is still dispatching
            // the event, so the dispatch has to tolerate it.
            gameObject().SetActive(false);
        }
    }
};

TEST_F(AnimatorTest, PopupOpensAndClosesThroughItsEventsWhileTheGameIsPaused) {
    Animator* animator = Make("Shop", PopupController(), AnimatorUpdateMode::UnscaledTime);
    // The popup sits on the animator's object and is reached as a receiver there; no callback is
    // bound by name.
    auto* popup = animator->gameObject().AddComponent<Popup>();
    // Hidden at first, so Show has to activate the object as well as start the clip.
    animator->gameObject().SetActive(false);
    engine::Time::SetTimeScale(0);

    popup->Show();
    popup->CloseButton();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open")) << "input ignored";
    engine.Step(30);
    EXPECT_TRUE(popup->isClick);
    popup->CloseButton();
    // The second press comes while Close is playing and is dropped, so closed reaches 1 after 30
    // frames and not later.
    popup->CloseButton();
    engine.Step(30);
    EXPECT_EQ(popup->closed, 1);
    EXPECT_FALSE(animator->gameObject().activeSelf());
    // Running on for a second shows that the end event is not sent again by the hidden popup.
    engine.RunFor(1);
    EXPECT_EQ(popup->closed, 1);

    popup->Show();
    engine.Step(30);
    EXPECT_TRUE(popup->isClick) << "a second opening works after hiding from an event";
}

TEST_F(AnimatorTest, UnreceivedEventIsReportedOnceAndDestroyedAnimatorsAreSkipped) {
    Animator* animator = Make("Lonely");
    engine::LogCapture log;
    animator->Play("Open");
    // Nothing is bound and there is no receiver component, so the event at the clip's end has
    // nowhere to go.
    engine.Step(30);
    animator->Play("Open");
    // The event goes unreceived a second time, but the count below still has to be 1.
    engine.Step(30);
    int warnings = 0;
    // The comparison adds 1 for a matching entry and 0 for another.
    for (const auto& entry : log.Entries())
        warnings += entry.text.find("no receiver") != std::string::npos;
    EXPECT_EQ(warnings, 1);

    GameObject::Destroy(&animator->gameObject());
    engine.Step(2);
    // The system must answer without counting the animator that was just destroyed.
    EXPECT_FALSE(engine->System<engine::AnimatorSystem>().HasWorkWithin(1));
}

TEST_F(AnimatorTest, HasWorkUntilAStateEndsOrWhileAnEventIsAhead) {
    Animator* animator = Make("Popup");
    EXPECT_FALSE(animator->HasWorkWithin(10, engine->Clock())) << "idle loop without events";
    animator->Play("Open");
    // The end of Open is 0.5 s off, far beyond this window, yet a clip still running to its end
    // counts as work the whole time.
    EXPECT_TRUE(engine->System<engine::AnimatorSystem>().HasWorkWithin(0.01));
    EXPECT_FALSE(engine->IdleFor(0.01));
    engine::Time::SetTimeScale(0);
    EXPECT_FALSE(animator->HasWorkWithin(10, engine->Clock())) << "a scaled clip stands still";
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    EXPECT_TRUE(animator->HasWorkWithin(0.01, engine->Clock()));
    // No frame has run since Play, so these 30 cover the entire clip.
    engine.Step(30);
    EXPECT_FALSE(animator->HasWorkWithin(10, engine->Clock())) << "Open has ended";

    auto looping = std::make_shared<AnimatorController>();
    looping->AddLayer("Base");
    // Halfway through a 2 s clip, the event lies 1 s ahead: outside a window of 0.5 s, and just
    // inside one of 1.0 s, whose end counts.
    looping->AddState(0, "Spin", 2, true).AddEvent("Turn", 0.5);
    // The time scale is still 0, so the work found below relies on the animator staying in the
    // unscaled mode set above.
    animator->SetRuntimeAnimatorController(looping);
    EXPECT_FALSE(animator->HasWorkWithin(0.5, engine->Clock()));
    EXPECT_TRUE(animator->HasWorkWithin(1.0, engine->Clock()));
}

TEST_F(AnimatorTest, InvalidControllerIsRefusedWithItsProblems) {
    auto broken = std::make_shared<AnimatorController>("Broken");
    broken->AddLayer("Base");
    // Adding a transition to a state that does not exist raises nothing here; the fault comes to
    // light when the controller is assigned.
    broken->AddState(0, "Idle", 1, true).AddTransition("Gone").ExitAt(1);
    engine::LogCapture log;
    Animator* animator = Make("Hero", broken);
    // A refused controller is not attached, so the animator is left with none.
    EXPECT_EQ(animator->runtimeAnimatorController(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'Broken' refused"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'Gone': no such state"));
    animator->Play("Idle");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Play without a controller"));
    // Stepping an animator that has no controller must simply pass.
    engine.Step();
}

}  // namespace

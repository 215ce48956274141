/*
 * Checks the life of objects, components and scenes: the order of callbacks, activation and
 * destruction, scene loading, and what happens when a callback changes the hierarchy during a walk
 * over it. Recorder components append their label and the callback's name to one shared list,
 * which the tests compare with the expected sequence. Changes are made by direct calls or by
 * stepping the engine, and the tests tell apart what takes effect at once from what waits for a
 * step. Tests clear the list midway so that a comparison covers just the action before it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "support/TestEngine.h"

namespace {

using engine::Component;
using engine::GameObject;

std::vector<std::string> gCalls;

// Writes "label.Callback" for each callback it gets. Labels must not contain a dot, because
// RecordersCalled takes the text before the first one as the label.
class Recorder : public Component {
public:
    explicit Recorder(std::string label) : label_(std::move(label)) {}

protected:
    void Awake() override { gCalls.push_back(label_ + ".Awake"); }
    void OnEnable() override { gCalls.push_back(label_ + ".OnEnable"); }
    void Start() override { gCalls.push_back(label_ + ".Start"); }
    void Update() override { gCalls.push_back(label_ + ".Update"); }
    void LateUpdate() override { gCalls.push_back(label_ + ".LateUpdate"); }
    void FixedUpdate() override { gCalls.push_back(label_ + ".FixedUpdate"); }
    void OnDisable() override { gCalls.push_back(label_ + ".OnDisable"); }
    void OnDestroy() override { gCalls.push_back(label_ + ".OnDestroy"); }

private:
    std::string label_;
};

class LifecycleTest : public ::testing::Test {
protected:
    // The list is global and outlives a test, so entries from the test before must go.
    void SetUp() override { gCalls.clear(); }
};

// Registers functions that build the scenes; nothing is created until a scene is loaded. In
// "Main", B is a child of A, which the tests use to see whether what happens to A reaches B.
engine::SceneCatalogue TwoObjectScene() {
    engine::SceneCatalogue catalogue;
    catalogue.Register("Main", [] {
        auto* a = GameObject::Create("A");
        a->AddComponent<Recorder>("a");
        auto* b = GameObject::Create("B", &a->transform());
        b->AddComponent<Recorder>("b");
    });
    catalogue.Register("Other", [] { GameObject::Create("C")->AddComponent<Recorder>("c"); });
    return catalogue;
}

TEST_F(LifecycleTest, SceneObjectsAllWakeBeforeAnyStartsAndFrameRunsInDocumentedOrder) {
    testing_support::TestEngine engine(TwoObjectScene());
    ASSERT_TRUE(engine->Boot("Main"));
    // Booting wakes and enables the objects but starts none of them, so Start can rely on the
    // whole scene being awake.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    gCalls.clear();
    // 1/60 s holds no whole fixed step yet; the second frame holds one.
    engine.Step();
    // Both Starts come before the first Update, and both Updates before the first LateUpdate: the
    // frame goes callback by callback, not object by object.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update",
                                                "a.LateUpdate", "b.LateUpdate"}));
    gCalls.clear();
    engine.Step();
    EXPECT_EQ(gCalls.front(), "a.FixedUpdate");
}

TEST_F(LifecycleTest, DeactivationDisablesSubtreeAndStopsItsRoutines) {
    testing_support::TestEngine engine(TwoObjectScene());
    engine->Boot("Main");
    engine.Step();
    auto* a = engine->FindGameObject("A");
    auto* b = engine->FindGameObject("B");
    int ticks = 0;
    auto* recorder = b->GetComponent<Recorder>();
    // The counter is passed as a parameter and not captured. A coroutine keeps its parameters in
    // its own frame, while captures stay in the lambda object, a temporary that is gone after this
    // statement, and the routine runs on for later frames.
    recorder->StartCoroutine([](int& counter) -> engine::Routine {
        for (;;) {
            ++counter;
            co_await engine::Wait::NextFrame();
        }
    }(ticks));
    gCalls.clear();
    a->SetActive(false);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.OnDisable", "b.OnDisable"}));
    // B itself was not switched off; it is inactive through its parent.
    EXPECT_FALSE(b->activeInHierarchy());
    // Taken after the deactivation, so the check does not depend on how often the routine had run
    // before.
    const int before = ticks;
    engine.Step(3);
    EXPECT_EQ(ticks, before);
    gCalls.clear();
    a->SetActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.OnEnable", "b.OnEnable"}));
    engine.Step(2);
    EXPECT_EQ(ticks, before) << "a stopped routine does not come back with its object";
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndHandlesReadGone) {
    testing_support::TestEngine engine(TwoObjectScene());
    engine->Boot("Main");
    engine.Step();
    GameObject* a = engine->FindGameObject("A");
    // Handles notice when their target is gone, which a raw pointer cannot. After the step below,
    // a must not be dereferenced, and only the handles are asked.
    engine::Handle<GameObject> handleA(a);
    engine::Handle<Recorder> handleB(engine->FindGameObject("B")->GetComponent<Recorder>());
    gCalls.clear();
    GameObject::Destroy(a);
    EXPECT_TRUE(handleA) << "still there until the end of the frame";
    EXPECT_TRUE(a->IsDestroying());
    engine.Step();
    EXPECT_FALSE(handleA);
    // B was not destroyed by name: it goes with its parent, and its component with it.
    EXPECT_FALSE(handleB);
    EXPECT_EQ(gCalls.back(), "b.OnDestroy");
    // Destruction also disables: OnDisable is delivered to an object that was still enabled.
    EXPECT_NE(std::find(gCalls.begin(), gCalls.end(), "a.OnDisable"), gCalls.end());
}

TEST_F(LifecycleTest, SingleModeLoadReplacesSceneButKeepsPersistentObjects) {
    testing_support::TestEngine engine(TwoObjectScene());
    engine->Boot("Main");
    GameObject* keeper = GameObject::Create("Keeper");
    // Takes the object out of the fate of the active scene; without this call the load below would
    // remove it along with A.
    GameObject::DontDestroyOnLoad(keeper);
    engine::Handle<GameObject> a(engine->FindGameObject("A"));
    engine::SceneManager::LoadScene("Other");
    engine.Step();
    EXPECT_FALSE(a);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Other");
    EXPECT_NE(engine->FindGameObject("Keeper"), nullptr);
    // Keeper has no Recorder and A is gone, so the one found comes from the new scene.
    EXPECT_NE(engine->FindObjectOfType<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, AsyncLoadReportsProgressThenDone) {
    testing_support::TestEngine engine(TwoObjectScene());
    engine->Boot("Main");
    auto operation = engine::SceneManager::LoadSceneAsync("Other");
    std::vector<float> progress;
    while (!operation->isDone) {
        engine.Step();
        progress.push_back(operation->progress);
        // Bounds the loop, so a load that does not finish fails at the tenth step instead of
        // hanging the test run.
        ASSERT_LT(progress.size(), 10u);
    }
    // More than one reading means the load was spread over several frames, and the sorted check
    // means progress did not go backwards.
    EXPECT_GT(progress.size(), 1u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Other");
}

TEST_F(LifecycleTest, UnknownSceneIsAnErrorNotACrash) {
    testing_support::TestEngine engine(TwoObjectScene());
    engine::LogCapture log;
    engine->Boot("Main");
    // An unknown name still yields an operation. It has to reach isDone and carry failed, or code
    // waiting on it would wait forever.
    auto operation = engine::SceneManager::LoadSceneAsync("Nowhere");
    ASSERT_TRUE(engine.RunUntil([&] { return operation->isDone; }, 10));
    EXPECT_TRUE(operation->failed);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Nowhere"));
    // A failed load leaves the running scene in place.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Main");
}

TEST_F(LifecycleTest, ComponentAddedAtRunTimeWakesAtOnceAndStartsNextFrame) {
    testing_support::TestEngine engine;
    auto* object = GameObject::Create("Late");
    object->AddComponent<Recorder>("late");
    // No step has run yet: both calls happen inside AddComponent, so the component is usable as
    // soon as it is returned.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    engine.Step();
    // The two earlier entries take places 0 and 1, so Start is the first thing the next frame
    // calls.
    EXPECT_EQ(gCalls[2], "late.Start");
}

// Runs `onEnable` from its OnEnable and `onDisable` from its OnDisable.
class CallbackAction : public Component {
public:
    std::function<void()> onEnable;
    std::function<void()> onDisable;

protected:
    void OnEnable() override {
        // Calling an empty std::function throws. AddComponent on an active object already triggers
        // OnEnable, before the test has had a chance to assign the callback.
        if (onEnable) onEnable();
    }
    void OnDisable() override {
        if (onDisable) onDisable();
    }
};

// A row of the tables below: what a callback does to three objects of the scene, and which
// recorders get the callback of the walk, in order.
struct WalkCase {
    const char* what;
    // A plain function pointer, so the lambdas in the tables cannot capture anything and get their
    // objects as arguments. What the three objects are differs between the two tests.
    void (*act)(GameObject&, GameObject&, GameObject&);
    std::vector<std::string> called;
};

// The labels of the recorders whose `callback` (".OnEnable") was recorded, in order.
std::vector<std::string> RecordersCalled(const std::string& callback) {
    std::vector<std::string> labels;
    for (const std::string& call : gCalls) {
        // For ".OnEnable", the entry "root.OnEnable" gives "root", while entries for other
        // callbacks, such as the OnDisable and OnDestroy calls of a destroyed object, are skipped.
        if (call.ends_with(callback)) labels.push_back(call.substr(0, call.find('.')));
    }
    return labels;
}

// An activation calls user code while it walks the tree, so it cannot decide beforehand whom to
// enable. Ahead of each callback it has to see whether the object still exists and is still active
// in the hierarchy. The rows take "later", its parent or the root away by deactivating, moving or
// destroying, and the recorders affected must stay silent.
TEST_F(LifecycleTest, WhatAnOnEnableTakesOutOfTheHierarchyTheSameActivationLeavesDisabled) {
    // Root: the action, then "root"; under it Middle, and under that "later". The action gets
    // (root, later, parked).
    const WalkCase cases[] = {
        {"nothing", [](GameObject&, GameObject&, GameObject&) {}, {"root", "later"}},
        {"later deactivated",
         [](GameObject&, GameObject& later, GameObject&) { later.SetActive(false); },
         {"root"}},
        {"its parent deactivated",
         [](GameObject&, GameObject& later, GameObject&) { later.parent()->SetActive(false); },
         {"root"}},
        {"moved under an inactive object",
         [](GameObject&, GameObject& later, GameObject& parked) {
             later.transform().SetParent(&parked.transform(), false);
         },
         {"root"}},
        {"the root deactivated",
         [](GameObject& root, GameObject&, GameObject&) { root.SetActive(false); },
         {}},
        {"later destroyed at once",
         [](GameObject&, GameObject& later, GameObject&) { GameObject::DestroyImmediate(&later); },
         {"root"}},
        {"its parent destroyed at once",
         [](GameObject&, GameObject& later, GameObject&) {
             GameObject::DestroyImmediate(later.parent());
         },
         {"root"}},
        {"the root destroyed at once",
         [](GameObject& root, GameObject&, GameObject&) { GameObject::DestroyImmediate(&root); },
         {}},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new engine for each row, since the rows destroy and move objects.
        testing_support::TestEngine engine;
        GameObject* parked = GameObject::Create("Parked");
        parked->SetActive(false);
        GameObject* root = GameObject::Create("Root");
        // Added before the root's own recorder, so it is enabled first. That is why the rows that
        // remove the root expect no call at all, not even "root".
        auto* action = root->AddComponent<CallbackAction>();
        root->AddComponent<Recorder>("root");
        GameObject* middle = GameObject::Create("Middle", &root->transform());
        GameObject* later = GameObject::Create("Later", &middle->transform());
        later->AddComponent<Recorder>("later");
        // Awoken already: the second activation is the one that only enables.
        root->SetActive(false);
        // Assigned after the setup, so that the enabling during construction does not already run
        // the row's action.
        action->onEnable = [&] { c.act(*root, *later, *parked); };
        gCalls.clear();
        root->SetActive(true);
        EXPECT_EQ(RecordersCalled(".OnEnable"), c.called);
    }
}

// In each row all four labels appear exactly once, so no recorder is missed or disabled twice;
// only the order changes. Destroying First from the action disables "first" and "child" inside
// that call, ahead of "second", which is next on the action's own object. The walk must then pass
// over First without touching its freed memory.
TEST_F(LifecycleTest, WhatAnOnDisableDestroysAtOnceTheSameDeactivationPassesOver) {
    // Root ("root"), with children First ("first", over FirstChild "child") and Second (the
    // action, then "second"). A deactivation visits an object, then its children last first.
    // The action gets (root, first, second).
    const WalkCase cases[] = {
        {"nothing",
         [](GameObject&, GameObject&, GameObject&) {},
         {"root", "second", "first", "child"}},
        {"a sibling still to come",
         [](GameObject&, GameObject& first, GameObject&) { GameObject::DestroyImmediate(&first); },
         {"root", "first", "child", "second"}},
        {"its own object",
         [](GameObject&, GameObject&, GameObject& second) {
             GameObject::DestroyImmediate(&second);
         },
         {"root", "second", "first", "child"}},
        {"the root",
         [](GameObject& root, GameObject&, GameObject&) { GameObject::DestroyImmediate(&root); },
         {"root", "first", "child", "second"}},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TestEngine engine;
        GameObject* root = GameObject::Create("Root");
        root->AddComponent<Recorder>("root");
        GameObject* first = GameObject::Create("First", &root->transform());
        first->AddComponent<Recorder>("first");
        GameObject::Create("FirstChild", &first->transform())->AddComponent<Recorder>("child");
        GameObject* second = GameObject::Create("Second", &root->transform());
        // Added ahead of the recorder, so "second" is still waiting for its callback when the
        // action runs.
        auto* action = second->AddComponent<CallbackAction>();
        second->AddComponent<Recorder>("second");
        action->onDisable = [&] { c.act(*root, *first, *second); };
        gCalls.clear();
        root->SetActive(false);
        EXPECT_EQ(RecordersCalled(".OnDisable"), c.called);
    }
}

TEST_F(LifecycleTest, InactiveObjectsAreFoundOnlyWhenAsked) {
    testing_support::TestEngine engine(TwoObjectScene());
    engine->Boot("Main");
    auto* b = engine->FindGameObject("B");
    b->SetActive(false);
    auto* a = engine->FindGameObject("A");
    // By default the search counts A's own recorder and skips the inactive B; passing true brings
    // in both.
    EXPECT_EQ(a->GetComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(a->GetComponentsInChildren<Recorder>(true).size(), 2u);
    // Looking up a child by name, unlike the search by type, finds it even while it is inactive.
    EXPECT_EQ(a->transform().Find("B"), &b->transform());
}

// Frame callbacks declared in the ways component classes do it: public, private, in a base
// class between the component and Component, or not at all.
class PublicUpdate : public Component {
public:
    explicit PublicUpdate(std::string label) : label_(std::move(label)) {}
    void Update() override { gCalls.push_back(label_ + ".Update"); }

private:
    std::string label_;
};

class PrivateLateBase : public Component {
private:
    // Private here, so outside code cannot name this function, yet a virtual call through
    // Component still arrives at it. The engine therefore must not depend on the override being
    // accessible to decide whether a class has the callback.
    void LateUpdate() override { gCalls.push_back(Name() + ".LateUpdate"); }
    virtual std::string Name() const { return "base"; }
};

class InheritsPrivateLate : public PrivateLateBase {
private:
    // Declares no LateUpdate of its own. The inherited one calls this override and records
    // "derived", which tells the two classes apart in the list.
    std::string Name() const override { return "derived"; }
};

class FixedOnly : public Component {
protected:
    void FixedUpdate() override { gCalls.push_back("fixed.FixedUpdate"); }
};

// Has no per-frame callback, so after its Start in the first frame it must not appear again.
class Quiet : public Component {
protected:
    void Start() override { gCalls.push_back("quiet.Start"); }
};

TEST_F(LifecycleTest, EachFrameCallbackReachesTheClassesThatDeclareItInEnableOrder) {
    testing_support::TestEngine engine;
    auto* object = GameObject::Create("Mixed");
    auto* derived = object->AddComponent<InheritsPrivateLate>();
    object->AddComponent<Quiet>();
    object->AddComponent<FixedOnly>();
    auto* first = object->AddComponent<PublicUpdate>("first");
    object->AddComponent<PrivateLateBase>();
    object->AddComponent<PublicUpdate>("second");
    engine.Step();
    // Order holds within one callback: "derived" comes before "base" because it was added earlier,
    // although both follow the Updates of components added later than "derived". FixedOnly is
    // absent because the first frame holds no fixed step.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"quiet.Start", "first.Update", "second.Update",
                                                "derived.LateUpdate", "base.LateUpdate"}));
    gCalls.clear();
    engine.Step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"fixed.FixedUpdate", "first.Update",
                                                "second.Update", "derived.LateUpdate",
                                                "base.LateUpdate"}));

    // Enabled again, a component goes to the end of each of its lists; the others keep theirs.
    first->SetEnabled(false);
    derived->SetEnabled(false);
    // A whole frame passes with the two disabled, so the engine has really dealt with their
    // absence before they return.
    engine.Step();
    first->SetEnabled(true);
    derived->SetEnabled(true);
    gCalls.clear();
    engine.Step();
    // "first" now follows "second" and "derived" follows "base", while FixedOnly, which was not
    // touched, is called as before.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"fixed.FixedUpdate", "second.Update",
                                                "first.Update", "base.LateUpdate",
                                                "derived.LateUpdate"}));
}

}  // namespace

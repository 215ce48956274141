/*
 * Checks how GameObject finds components by type: by their own class, by a base class, and by an
 * interface that does not derive from Component. The small classes supply the inheritance shapes.
 * Each test adds them to objects under its own TestEngine and compares the pointers found with
 * those AddComponent returned, so both the choice of component and the pointer conversion are
 * tested.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "support/TestEngine.h"

namespace {

using engine::Component;
using engine::GameObject;

// An interface beside Component, listed first so that it sits at another place in the object
// than the component part does.
class Listener {
public:
    virtual ~Listener() = default;
    virtual int Heard() const = 0;
};

class Base : public Component {};
class Derived : public Base {};
class Other : public Component {};
class Hearing : public Listener, public Base {
public:
    int Heard() const override { return 7; }
};

TEST(ComponentLookupTest, FindsByClassBaseAndSideInterfaceAndNothingElse) {
    testing_support::TestEngine engine;
    GameObject* object = GameObject::Create("Object");
    auto* derived = object->AddComponent<Derived>();
    auto* other = object->AddComponent<Other>();
    auto* hearing = object->AddComponent<Hearing>();
    // Asked twice: the first answer is learned, the second is read back.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(object->GetComponent<Derived>(), derived);
        // Derived and Hearing both match Base; the one added first is the answer.
        EXPECT_EQ(object->GetComponent<Base>(), derived);
        EXPECT_EQ(object->GetComponent<Other>(), other);
        EXPECT_EQ(object->GetComponent<Hearing>(), hearing);
        Listener* listener = object->GetComponent<Listener>();
        // An ASSERT, because the next line calls through this pointer and a wrong or null one must
        // stop the test.
        ASSERT_EQ(listener, static_cast<Listener*>(hearing));
        EXPECT_EQ(listener->Heard(), 7);
        // Matches come in the order they were added, and Other is passed over.
        EXPECT_EQ(object->GetComponents<Base>(), (std::vector<Base*>{derived, hearing}));
    }
    GameObject* bare = GameObject::Create("Bare");
    bare->AddComponent<Other>();
    EXPECT_EQ(bare->GetComponent<Base>(), nullptr);
    EXPECT_EQ(bare->GetComponent<Listener>(), nullptr);
}

TEST(ComponentLookupTest, BufferIsRefilledAndFindTakesTheFirstAccepted) {
    testing_support::TestEngine engine;
    GameObject* object = GameObject::Create("Object");
    auto* first = object->AddComponent<Base>();
    auto* second = object->AddComponent<Derived>();
    // Three stale nulls, more than the two matches to come, so a refill that appends or overwrites
    // without shrinking would show up in the comparison.
    std::vector<Base*> found{nullptr, nullptr, nullptr};
    object->GetComponents(found);
    EXPECT_EQ(found, (std::vector<Base*>{first, second}));
    // An object without a match must empty the buffer too, or the caller would read the previous
    // object's components.
    GameObject::Create("Empty")->GetComponents(found);
    EXPECT_TRUE(found.empty());
    // The predicate refuses the first match, so the search has to go on to the second instead of
    // giving up.
    EXPECT_EQ(object->FindComponent<Base>([&](Base* b) { return b != first; }), second);
    EXPECT_EQ(object->FindComponent<Base>([](Base*) { return false; }), nullptr);
}

}  // namespace

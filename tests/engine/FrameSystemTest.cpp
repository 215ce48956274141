/*
 * Checks when the engine ticks its frame systems, relative to component callbacks and to each
 * other. The systems and the component append a word to one shared list as they are called, and
 * the tests compare that list with the expected order. A system states through Phases which parts
 * of the frame it takes part in. Since the list outlives a test, each test clears it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "support/TestEngine.h"

namespace {

std::vector<std::string> gOrder;

class PhaseRecorder : public engine::FrameSystem {
public:
    void Tick(engine::FramePhase phase) override {
        switch (phase) {
            case engine::FramePhase::Input:
                // Reads the pointer state during the tick itself, so the recorded word proves that
                // this frame's press was already visible in the Input phase.
                gOrder.push_back(engine::Engine::Current().Input().PointerWentDown() ? "Input(down)"
                                                                                     : "Input");
                break;
            case engine::FramePhase::FixedStep:
                gOrder.push_back("FixedStep");
                break;
            case engine::FramePhase::Animation:
                gOrder.push_back("Animation");
                break;
            case engine::FramePhase::Late:
                gOrder.push_back("Late");
                break;
        }
    }
    bool HasWorkWithin(double) const override { return false; }
};

class UpdateRecorder : public engine::Component {
protected:
    void FixedUpdate() override { gOrder.push_back("FixedUpdate"); }
    void Update() override { gOrder.push_back("Update"); }
};

TEST(FrameSystemTest, InputSystemsSeeTheFramesInputBeforeFixedStepsAndUpdate) {
    gOrder.clear();
    testing_support::TestEngine engine;
    engine::GameObject::Create("Recorder")->AddComponent<UpdateRecorder>();
    engine->System<PhaseRecorder>();
    engine.Step();  // no fixed step in the first 1/60 s
    // Drops what the first frame recorded, so the comparison covers one frame that holds a fixed
    // step.
    gOrder.clear();
    engine->Input().PointerDown({10, 10});
    engine.Step();
    // A component's callback comes before the system phase that goes with it: FixedUpdate, then
    // FixedStep; Update, then Animation.
    EXPECT_EQ(gOrder, (std::vector<std::string>{"Input(down)", "FixedUpdate", "FixedStep", "Update",
                                                "Animation", "Late"}));
}

// Ticks in the Late phase alone; it records any other phase it is ticked in.
class LateOnly : public engine::FrameSystem {
public:
    void Tick(engine::FramePhase phase) override {
        gOrder.push_back(phase == engine::FramePhase::Late ? "late" : "late, ticked elsewhere");
    }
    // Phases are a bit mask, so a system can join several by combining bits, as MakesLateOnly
    // does.
    engine::FramePhases Phases() const override { return engine::Bit(engine::FramePhase::Late); }
    bool HasWorkWithin(double) const override { return false; }
};

// Makes LateOnly from its own first tick, in the Animation phase.
class MakesLateOnly : public engine::FrameSystem {
public:
    void Tick(engine::FramePhase) override {
        gOrder.push_back("maker");
        // Reached on every tick of the maker, yet "late" is recorded once a frame: asking again
        // does not add a second system.
        engine::Engine::Current().System<LateOnly>();
    }
    engine::FramePhases Phases() const override {
        return engine::Bit(engine::FramePhase::Animation) | engine::Bit(engine::FramePhase::Late);
    }
    bool HasWorkWithin(double) const override { return false; }
};

TEST(FrameSystemTest, SystemsTickInTheirOwnPhasesAloneFromTheFrameTheyAreMadeIn) {
    gOrder.clear();
    testing_support::TestEngine engine;
    engine->System<MakesLateOnly>();
    engine.Step();
    engine.Step();
    // In each frame the maker ticks in Animation and again in Late, followed by LateOnly. LateOnly
    // is made during the first frame's Animation phase and still gets that frame's Late tick, so
    // the engine has to notice systems added while it is ticking.
    EXPECT_EQ(gOrder,
              (std::vector<std::string>{"maker", "maker", "late", "maker", "maker", "late"}));
}

}  // namespace

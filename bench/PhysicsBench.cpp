#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "support/TestEngine.h"

namespace {

// 1,000 static boxes on a 10 x 10 x 10 grid, two units apart, on layers 8 and 9 in turn.
void BuildGrid() {
    for (int i = 0; i < 1000; ++i) {
        auto* object = engine::GameObject::Create("Box");
        object->layer = 8 + i % 2;
        object->transform().SetPosition({static_cast<float>(i % 10) * 2,
                                         static_cast<float>(i / 10 % 10) * 2,
                                         static_cast<float>(i / 100) * 2});
        object->AddComponent<engine::BoxCollider>();
    }
}

// One unlimited ray through the grid on one layer, from outside it along a diagonal.
void BM_RaycastThroughThousandColliders(benchmark::State& state) {
    testing_support::TestEngine engine;
    BuildGrid();
    engine.Step();
    const engine::Ray ray{{-5, 9.1f, 9.1f}, {1, 0, 0}};
    engine::RaycastHit hit;
    engine::Physics::Raycast(ray, hit);
    for (auto _ : state) {
        const bool found = engine::Physics::Raycast(ray, hit, engine::Physics::kInfinity,
                                                    engine::LayerMask::Of(9));
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_RaycastThroughThousandColliders)->Unit(benchmark::kMicrosecond);

// One fixed step: 100 kinematic spheres moved by their transforms among the 1,000 boxes, with
// contacts starting and ending.
void BM_FixedStepHundredMovingAmongThousandStatic(benchmark::State& state) {
    testing_support::TestEngine engine;
    BuildGrid();
    std::vector<engine::Transform*> movers;
    {
        // As a scene is built: the bodies enable once their fields are set, so they are kinematic.
        const engine::Engine::BuildScope build(*engine);
        for (int i = 0; i < 100; ++i) {
            auto* object = engine::GameObject::Create("Mover");
            object->AddComponent<engine::SphereCollider>()->radius = 0.4f;
            object->AddComponent<engine::Rigidbody>()->isKinematic = true;
            movers.push_back(&object->transform());
        }
    }
    engine.Step();
    auto& world = engine::PhysicsWorld::Current();
    float t = 0;
    for (auto _ : state) {
        t += 0.02f;
        for (std::size_t i = 0; i < movers.size(); ++i) {
            const float f = static_cast<float>(i);
            movers[i]->SetPosition({std::fmod(f * 0.18f + t, 20.0f),
                                    static_cast<float>(i % 10) * 2 + 0.5f,
                                    static_cast<float>(i / 10) * 2});
        }
        world.Tick(engine::FramePhase::FixedStep);
    }
    // A body that fell would mean the step simulated dynamic bodies instead.
    if (movers.back()->position().y != 9 * 2 + 0.5f)
        state.SkipWithError("the movers are not kinematic");
}
BENCHMARK(BM_FixedStepHundredMovingAmongThousandStatic)->Unit(benchmark::kMicrosecond);

}  // namespace

/*
 * Times one engine step over a scene of a thousand components, each moving its object and holding
 * one waiting coroutine.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "support/TestEngine.h"

namespace {

class Spinner : public engine::Component {
protected:
    void Update() override { transform().localPosition.x += 0.001f; }
};

// The endless loop keeps the coroutine from finishing, so there is still one to wait on.
engine::Routine Waiter() {
    for (;;) co_await engine::Wait::Seconds(3600);
}

// One frame of a busy scene: 1,000 updating objects and 1,000 waiting routines.
void BM_FrameWithThousandObjectsAndRoutines(benchmark::State& state) {
    testing_support::TestEngine engine;
    for (int i = 0; i < 1000; ++i) {
        auto* spinner = engine::GameObject::Create("Spinner")->AddComponent<Spinner>();
        spinner->StartCoroutine(Waiter());
    }
    // An untimed first step keeps first-frame work out of the figures.
    engine.Step();
    for (auto _ : state) engine->Step();
}
BENCHMARK(BM_FrameWithThousandObjectsAndRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweens.h"
#include "support/TestEngine.h"

namespace {

// One frame of 1,000 running tweens: moves, scales and plain floats, half of them inside
// sequences, all endless so that every frame steps all of them.
void BM_StepThousandTweens(benchmark::State& state) {
    testing_support::TestEngine engine;
    std::vector<float> values(250);
    for (int i = 0; i < 250; ++i) {
        engine::Transform& t = engine::GameObject::Create("Item")->transform();
        engine::DOMove(t, {100, 50, 0}, 1.0 + i * 0.01).SetLoops(-1, engine::LoopType::Yoyo);
        engine::DOScale(t, 2.0f, 0.5).SetLoops(-1, engine::LoopType::Yoyo).SetUpdate(true);
        engine::Sequence sequence = engine::Tweens::NewSequence();
        sequence.Append(engine::DOLocalMoveY(t, 10, 0.4))
            .Join(engine::Tweens::To([&values, i] { return values[i]; },
                                     [&values, i](float v) { values[i] = v; }, 1.0f, 0.8))
            .SetLoops(-1, engine::LoopType::Restart);
    }
    engine.Step();
    for (auto _ : state) engine->Step();
    state.counters["tweens"] = 1000;
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_StepThousandTweens)->Unit(benchmark::kMicrosecond);

}  // namespace

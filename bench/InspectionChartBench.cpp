#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "content/ContentPack.h"
#include "content/scenes/games/InspectionChartScene.h"
#include "engine/core/Engine.h"
#include "engine/graphics/LineRenderer.h"
#include "minigames/inspection/InspectionResults_Move.h"
#include "support/TestEngine.h"

namespace {

// One frame of the running chart with 2,000 line segments drawn behind the mover, the finger
// held: the mover climbs, its segment takes a point, the arrow turns, the money label is
// placed and its text written.
void BM_InspectionChartFrameWithTwoThousandSegments(benchmark::State& state) {
    testing_support::TestEngine engine;
    std::function<void()> play;
    {
        engine::Engine::BuildScope scope(*engine);
        BuildInspectionChartScene({[] {},
                                   [&play](const std::string&, std::function<void()> run) {
                                       play = std::move(run);
                                   },
                                   ContentPack::DefaultDataDir(),
                                   {}});
    }
    engine.Step();
    auto* mover = engine->FindObjectOfType<InspectionResults_Move>();
    for (int i = 0; i < 2000; ++i) {
        engine::GameObject* segment = mover->lineObjectGreen.Instantiate(mover->parent.Get());
        auto* line = segment->GetComponent<engine::LineRenderer>();
        line->SetPositionCount(2);
        line->SetPosition(1, {static_cast<float>(i), 20, 0});
    }
    play();
    engine->Input().PointerDown({540, 960});
    engine.Step(2);
    // The line climbs at 12 a second: keep it on the chart's first stretch, short of the waves.
    for (auto _ : state) {
        mover->transform().localPosition = {1, 20, 0};
        engine->Step();
    }
}
BENCHMARK(BM_InspectionChartFrameWithTwoThousandSegments)->Unit(benchmark::kMicrosecond);

}  // namespace

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TestEngine.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

// 20 panels of 24 buttons each, 500 graphics in all, on one scaled canvas; every panel has a
// canvas group and a slightly different place, so the walk does the work of a real overlay.
void BuildOverlay(int& clicks) {
    GameObject* canvas = GameObject::Create<RectTransform>("Overlay", nullptr);
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>()->referenceResolution = {1080, 1920};
    canvas->AddComponent<engine::GraphicRaycaster>();
    for (int p = 0; p < 20; ++p) {
        GameObject* panel = GameObject::Create<RectTransform>("Panel", &canvas->transform());
        RectTransform::Of(*panel)->FillParent();
        RectTransform::Of(*panel)->SetAnchoredPosition({static_cast<float>(p), 0});
        panel->AddComponent<engine::Image>()->raycastTarget = p == 0;
        panel->AddComponent<engine::CanvasGroup>();
        for (int b = 0; b < 24; ++b) {
            GameObject* object = GameObject::Create<RectTransform>("Button", &panel->transform());
            RectTransform* rect = RectTransform::Of(*object);
            rect->SetSizeDelta({160, 120});
            rect->SetAnchoredPosition({-400.0f + 200.0f * static_cast<float>(b % 5),
                                       -700.0f + 250.0f * static_cast<float>(b / 5)});
            object->AddComponent<engine::Image>();
            object->AddComponent<engine::Button>()->onClick.Add([&clicks] { ++clicks; });
        }
    }
}

// One touch (its press and its release) routed through the 500 elements, as the event system
// does in the Input phase of two frames. Argument 0 taps a button of the top panel; 1 taps the
// background of the bottom panel, so the walk passes every other element.
void BM_RouteTouchThroughFiveHundredElements(benchmark::State& state) {
    testing_support::TestEngine engine;
    int clicks = 0;
    BuildOverlay(clicks);
    engine.Step();
    auto& input = engine->Input();
    engine::EventSystem& events = engine::EventSystem::Current();
    const engine::Vector2 point =
        state.range(0) == 0 ? engine::Vector2{140, 260} : engine::Vector2{40, 40};
    for (auto _ : state) {
        input.PointerDown(point);
        input.BeginFrame();
        events.Tick(engine::FramePhase::Input);
        input.PointerUp(point);
        input.BeginFrame();
        events.Tick(engine::FramePhase::Input);
    }
    benchmark::DoNotOptimize(clicks);
}
BENCHMARK(BM_RouteTouchThroughFiveHundredElements)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The layout that ends every frame, over the 500 elements.
void BM_LayOutFiveHundredElements(benchmark::State& state) {
    testing_support::TestEngine engine;
    int clicks = 0;
    BuildOverlay(clicks);
    engine.Step();
    for (auto _ : state) engine::Canvas::ForceUpdateCanvases();
}
BENCHMARK(BM_LayOutFiveHundredElements)->Unit(benchmark::kMicrosecond);

}  // namespace

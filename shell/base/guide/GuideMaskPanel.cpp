#include "shell/base/guide/GuideMaskPanel.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Text.h"

namespace {

constexpr double kFadeSeconds = 0.3;

void SetMask(engine::CanvasGroup* mask, float alpha, bool blocking) {
    if (mask == nullptr) return;
    mask->alpha = alpha;
    mask->interactable = blocking;
    mask->blocksRaycasts = blocking;
}

// A canvas that is not the one a just-ended guide left behind.
bool HasOwnCanvas(const engine::GameObject& object) {
    for (const engine::Canvas* canvas : object.GetComponents<engine::Canvas>()) {
        if (!canvas->IsDestroying()) return true;
    }
    return false;
}

engine::Vector3 WorldPosition(const engine::GameObject& object) {
    if (const engine::RectTransform* rect = engine::RectTransform::Of(object)) {
        return rect->position();
    }
    return object.transform().position();
}
}  // namespace

void GuideMaskPanel::ResetStatics() {
    I = nullptr;
}

void GuideMaskPanel::Awake() {
    I = this;
    SetMask(group.Get(), 0, false);
    isGuide = false;
    // A guide belongs to the scene it was shown in: leaving the scene ends it, and takes down a
    // blocker kept between two steps, or nothing could be touched in the next scene.
    engine::Engine::Current().Scenes().sceneUnloaded.Add(
        this, [this](const std::string&) { HideGuideMask(false); });
}

void GuideMaskPanel::ShowGuideMask(engine::GameObject* guideButton, engine::Vector3 deviation) {
    if (isGuide) return;
    if (guideButton == nullptr) {
        engine::Debug::LogError("ShowGuideMask needs a button to lift; the guide is not shown");
        return;
    }
    if (HasOwnCanvas(*guideButton)) {
        // Its own canvas would be replaced by the lifting layer and lost when the guide ends.
        engine::Debug::LogError("ShowGuideMask: \"" + guideButton->name +
                                "\" already has a canvas; the guide is not shown");
        return;
    }
    isGuide = true;

    engine::Canvas* canvas = guideButton->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kButtonSortingOrder;
    buttonCanvas = canvas;
    buttonGraphic = guideButton->AddComponent<engine::GraphicRaycaster>();

    if (engine::CanvasGroup* mask = group.Get()) {
        engine::DOFade(*mask, 1, kFadeSeconds);
        mask->interactable = true;
        mask->blocksRaycasts = true;
    }
    if (handBase) handBase->SetPosition(WorldPosition(*guideButton) + deviation);
    StartCoroutine(Wait(guideButton));
}

void GuideMaskPanel::HideGuideMask(bool v) {
    if (engine::CanvasGroup* mask = group.Get()) {
        // A fade still running would bring the mask back.
        engine::Tweens::Kill(mask);
        SetMask(mask, 0, v);
    }
    isGuide = false;
    engine::GameObject::Destroy(buttonGraphic.Get());
    if (engine::Canvas* canvas = buttonCanvas.Get()) {
        // Disabled first so that the button drops back at once, not at the end of the frame.
        canvas->SetEnabled(false);
        engine::GameObject::Destroy(canvas);
    }
    buttonGraphic = nullptr;
    buttonCanvas = nullptr;
}

std::vector<engine::Transform*> GuideMaskPanel::GetAllChild(engine::Transform& parent) {
    std::vector<engine::Transform*> all;
    std::deque<engine::Transform*> queue{&parent};
    while (!queue.empty()) {
        engine::Transform* node = queue.front();
        queue.pop_front();
        all.push_back(node);
        for (std::size_t i = 0; i < node->childCount(); ++i) queue.push_back(node->GetChild(i));
    }
    return all;
}

engine::Routine GuideMaskPanel::Wait(engine::Handle<engine::GameObject> guideButton) {
    // Labels that were hidden on purpose stay hidden.
    std::vector<engine::Handle<engine::Text>> shown;
    for (engine::Text* label : GetComponentsList<engine::Text>(*guideButton)) {
        if (!label->enabled()) continue;
        label->SetEnabled(false);
        shown.emplace_back(label);
    }
    co_await engine::Wait::FixedStep();
    for (const auto& label : shown) {
        if (label) label->SetEnabled(true);
    }
}

/*
 * Gives UI tests a running engine, builders for canvases and elements, and a way to tap the
 * screen. A test makes a canvas, hangs rectangles, images or buttons under it, then sends taps
 * that the engine handles in its steps. A click on a button made here appends that button's name
 * to a shared list, so a test can check which buttons fired and in what order.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TestEngine.h"

namespace ui_testing {

using engine::Button;
using engine::Canvas;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// A fresh engine on a 1080 x 1920 screen; canvases made here use that reference resolution,
// so canvas units are screen pixels and a centre-anchored element at (x, y) sits at
// (540 + x, 960 + y) on the screen.
class UiFixture : public ::testing::Test {
protected:
    testing_support::TestEngine engine;
    std::vector<std::string> clicks;

    // With receiver false the canvas gets no GraphicRaycaster, which lets a test compare canvases
    // with and without one.
    GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0, bool receiver = true) {
        GameObject* object = GameObject::Create<RectTransform>(name, nullptr);
        object->AddComponent<Canvas>()->sortingOrder = sortingOrder;
        object->AddComponent<engine::CanvasScaler>();
        if (receiver) object->AddComponent<engine::GraphicRaycaster>();
        return object;
    }

    // The parent is dereferenced, so it must not be null; pass the canvas object for a top-level
    // element.
    static GameObject* MakeRect(const std::string& name, GameObject* parent, Vector2 position,
                                Vector2 size) {
        GameObject* object = GameObject::Create<RectTransform>(name, &parent->transform());
        RectTransform* rect = RectTransform::Of(*object);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return object;
    }

    static engine::Image* MakeImage(const std::string& name, GameObject* parent, Vector2 position,
                                    Vector2 size) {
        return MakeRect(name, parent, position, size)->AddComponent<engine::Image>();
    }

    // A button with an image and, when given, a text label child; its clicks are recorded.
    Button* MakeButton(const std::string& name, GameObject* parent, Vector2 position,
                       Vector2 size = {200, 100}, const std::string& label = {}) {
        GameObject* object = MakeRect(name, parent, position, size);
        object->AddComponent<engine::Image>();
        auto* button = object->AddComponent<Button>();
        // The name is captured by value because the caller's string may be gone by the time of the
        // click.
        button->onClick.Add([this, name] { clicks.push_back(name); });
        if (!label.empty()) {
            GameObject* text = GameObject::Create<RectTransform>("Label", &object->transform());
            RectTransform::Of(*text)->FillParent();
            text->AddComponent<engine::Text>(label);
        }
        return button;
    }

    // Turns a centre-anchored canvas position into the pixels Tap expects: (100, -200) gives (640,
    // 760).
    static Vector2 Screen(Vector2 canvasPosition) {
        return {540 + canvasPosition.x, 960 + canvasPosition.y};
    }

    // Press and release are handled in separate steps, so a tap advances the engine by two.
    void Tap(Vector2 screen) {
        engine->Input().PointerDown(screen);
        engine.Step();
        engine->Input().PointerUp(screen);
        engine.Step();
    }
};

}  // namespace ui_testing

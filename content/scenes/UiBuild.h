#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// Builders for the interface of the sample scenes. Layouts are in reference units of a
// 1080 x 1920 portrait canvas, positions measured from its centre.
namespace UiBuild {

constexpr float kReferenceWidth = 1080;
constexpr float kReferenceHeight = 1920;

// A root canvas scaled from the reference size, taking touches.
engine::GameObject* Canvas(const std::string& name, int sortingOrder);
// An element of that size at that position in its parent.
engine::GameObject* Rect(const std::string& name, engine::GameObject* parent,
                         engine::Vector2 position, engine::Vector2 size);
// An element covering its parent.
engine::GameObject* Fill(const std::string& name, engine::GameObject* parent);
// A background or picture; it stops the touches that land on it.
engine::GameObject* Picture(const std::string& name, engine::GameObject* parent,
                            engine::Vector2 position, engine::Vector2 size, engine::Color color);
// A text that does not take touches; its text is a term of the localisation table (or shown as
// it is when the table has no such term).
engine::Text* Label(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                    engine::Vector2 size, const std::string& text, int fontSize = 40);
// A button with a background and its label as a child text.
engine::Button* LabelledButton(const std::string& name, engine::GameObject* parent,
                               engine::Vector2 position, engine::Vector2 size,
                               const std::string& label);

}  // namespace UiBuild

#include "engine/ui/ScreenReader.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {

std::string ScreenReader::PathOf(const GameObject& object) {
    std::vector<std::string> parts;
    for (const GameObject* node = &object; node != nullptr; node = node->parent()) {
        const auto& siblings =
            node->parent() != nullptr ? node->parent()->children() : node->scene()->rootObjects();
        int earlier = 0;
        for (const auto& sibling : siblings) {
            if (sibling.get() == node) break;
            if (sibling->name == node->name) ++earlier;
        }
        parts.push_back(node->name);
        if (earlier > 0) parts.back().append("[").append(std::to_string(earlier)).append("]");
    }
    std::string path;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += *it;
    }
    return path;
}

namespace {

// The control that the graphics of this object belong to: the nearest live button, slider,
// scroll bar or drop-down (or another clickable control) at or above it.
Selectable* ControlOf(const GameObject& object) {
    const auto isControl = [](Selectable* control) {
        return control->isActiveAndEnabled() &&
               (control->Handles(PointerEvents::Click) ||
                dynamic_cast<Slider*>(control) != nullptr ||
                dynamic_cast<Scrollbar*>(control) != nullptr);
    };
    for (const GameObject* node = &object; node != nullptr; node = node->parent()) {
        if (Selectable* control = node->FindComponent<Selectable>(isControl)) return control;
    }
    return nullptr;
}

bool Seen(const DrawList::Element& e, const Rect& screen) {
    if (e.alpha * e.graphic->color.a <= 0) return false;
    const Rect bounds = e.ScreenBounds();
    // Scaled to nothing.
    if (bounds.width <= 0 || bounds.height <= 0) return false;
    if (e.clipped && !bounds.Overlaps(e.clip)) return false;
    return bounds.Overlaps(screen);
}

std::string Shown(const Text* text) {
    return text != nullptr ? text->displayedText() : std::string();
}

// What a control is and shows; where it is and whether a touch there reaches it is Placed.
ScreenItem ControlItem(Selectable& control) {
    ScreenItem item;
    item.path = ScreenReader::PathOf(control.gameObject());
    item.interactable = control.IsInteractable();
    item.selected = control.highlighted;
    if (auto* slider = dynamic_cast<Slider*>(&control)) {
        item.kind = ScreenItem::Kind::Slider;
        item.value = slider->value;
    } else if (auto* bar = dynamic_cast<Scrollbar*>(&control)) {
        item.kind = ScreenItem::Kind::Scrollbar;
        item.value = bar->value();
    } else if (auto* dropdown = dynamic_cast<Dropdown*>(&control)) {
        item.kind = ScreenItem::Kind::Dropdown;
        item.value = static_cast<float>(dropdown->value());
        const Text* caption = dropdown->captionText.Get();
        item.label = Shown(
            caption != nullptr ? caption : control.gameObject().GetComponentInChildren<Text>());
    } else {
        item.kind = ScreenItem::Kind::Button;
        item.label = Shown(control.gameObject().GetComponentInChildren<Text>());
        const auto* image = control.GetComponent<Image>();
        if (item.label.empty() && image != nullptr && image->sprite != nullptr) {
            item.label = image->sprite->name;
        }
    }
    return item;
}

void Place(ScreenItem& item, const Selectable& control, const DrawList& list) {
    const RectTransform* rect = RectTransform::Of(control);
    item.center = ScreenMap(rect->worldMatrix()).Apply(rect->rect().center());
    const DrawList::Element* hit = list.Hit(item.center);
    GameObject* touched = hit != nullptr ? &hit->graphic->gameObject() : nullptr;
    item.covered = touched == nullptr || EventSystem::PressTarget(touched) != &control;
    if (item.covered && touched != nullptr) item.coveredBy = ScreenReader::PathOf(*touched);
}

// Whether something drawn above the element takes the touches at its centre.
void MarkCovered(ScreenItem& item, const DrawList& list, const DrawList::Element& e) {
    const DrawList::Element* hit = list.Hit(item.center);
    if (hit == nullptr || hit <= &e) return;
    const GameObject& touched = hit->graphic->gameObject();
    if (touched.transform().IsChildOf(e.graphic->transform())) return;
    item.covered = true;
    item.coveredBy = ScreenReader::PathOf(touched);
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Where a control with that path or label sits when it is not seen: the outermost inactive
// object above it (or itself). Empty when there is no such control, or nothing above it is
// inactive (it is hidden some other way).
std::string HiddenPlace(std::string_view pathOrLabel) {
    for (Selectable* control : Engine::Current().FindObjectsOfType<Selectable>(true)) {
        GameObject& object = control->gameObject();
        const bool named = ScreenReader::PathOf(object) == pathOrLabel ||
                           Shown(object.GetComponentInChildren<Text>(true)) == pathOrLabel;
        if (!named || object.activeInHierarchy()) continue;
        const GameObject* outermost = nullptr;
        for (const GameObject* node = &object; node != nullptr; node = node->parent()) {
            if (!node->activeSelf()) outermost = node;
        }
        if (outermost != nullptr) return ScreenReader::PathOf(*outermost);
    }
    return {};
}

std::string Number(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    return buffer;
}

// Every element a person sees, bottom to top, with the control it belongs to (or null).
template <class Visit>
void VisitSeen(const DrawList& list, Visit&& visit) {
    const Device& device = Engine::Current().DeviceInfo();
    const Rect screen{0, 0, static_cast<float>(device.screenWidth),
                      static_cast<float>(device.screenHeight)};
    for (const DrawList::Element& e : list.elements()) {
        if (Seen(e, screen)) visit(e, ControlOf(e.graphic->gameObject()));
    }
}

// The controls seen, in the order Read gives their items.
std::vector<Selectable*> SeenControls(const DrawList& list) {
    std::vector<Selectable*> controls;
    VisitSeen(list, [&controls](const DrawList::Element&, Selectable* control) {
        if (control != nullptr &&
            std::find(controls.begin(), controls.end(), control) == controls.end()) {
            controls.push_back(control);
        }
    });
    return controls;
}

}  // namespace

std::vector<ScreenItem> ScreenReader::Read() {
    DrawList list;
    list.Build(EventSystem::Current().canvases());
    std::vector<ScreenItem> items;
    std::unordered_map<const Selectable*, std::size_t> controls;
    VisitSeen(list, [&](const DrawList::Element& e, Selectable* control) {
        const auto* text = dynamic_cast<const Text*>(e.graphic);
        if (control != nullptr) {
            auto [entry, fresh] = controls.try_emplace(control, items.size());
            if (fresh) {
                items.push_back(ControlItem(*control));
                Place(items.back(), *control, list);
            }
            ScreenItem& item = items[entry->second];
            const std::string shown = Shown(text);
            if (!shown.empty() && shown != item.label) item.extraTexts.push_back(shown);
            return;
        }
        ScreenItem item;
        item.path = ScreenReader::PathOf(e.graphic->gameObject());
        item.center = e.ScreenCenter();
        if (text != nullptr) {
            item.label = text->displayedText();
            if (item.label.empty()) return;
        } else if (const auto* image = dynamic_cast<const Image*>(e.graphic);
                   image != nullptr && image->sprite != nullptr) {
            item.kind = ScreenItem::Kind::Image;
            item.label = image->sprite->name;
            if (image->type == Image::Type::Filled)
                item.value = std::clamp(image->fillAmount, 0.0f, 1.0f);
        } else {
            return;  // a plain coloured rectangle: a background or a blocker
        }
        MarkCovered(item, list, e);
        items.push_back(std::move(item));
    });
    return items;
}

std::string ScreenReader::Describe(const std::vector<ScreenItem>& items) {
    std::string out;
    auto quoted = [&out](const std::string& text) { out.append("\"").append(text).append("\""); };
    for (const ScreenItem& item : items) {
        switch (item.kind) {
            case ScreenItem::Kind::Text:
                out.append("[text] ");
                quoted(item.label);
                break;
            case ScreenItem::Kind::Image:
                out.append("[image] ").append(item.label);
                break;
            case ScreenItem::Kind::Button:
                out.append("[button] ");
                quoted(item.label);
                break;
            case ScreenItem::Kind::Slider:
                out.append("[slider] ").append(Number(item.value));
                break;
            case ScreenItem::Kind::Scrollbar:
                out.append("[scrollbar] ").append(Number(item.value));
                break;
            case ScreenItem::Kind::Dropdown:
                out.append("[dropdown] ");
                quoted(item.label);
                out.append(" #").append(std::to_string(static_cast<int>(item.value)));
                break;
        }
        for (const std::string& extra : item.extraTexts) {
            out.append(" ");
            quoted(extra);
        }
        out.append(" ").append(item.path);
        const bool control = item.kind == ScreenItem::Kind::Button ||
                             item.kind == ScreenItem::Kind::Slider ||
                             item.kind == ScreenItem::Kind::Scrollbar ||
                             item.kind == ScreenItem::Kind::Dropdown;
        if (control && !item.interactable) out.append(" (not interactable)");
        if (item.selected) out.append(" (selected)");
        if (item.covered && item.coveredBy.empty()) out.append(" (takes no touches)");
        if (item.covered && !item.coveredBy.empty()) {
            out.append(" (covered by ").append(item.coveredBy).append(")");
        }
        out.append("\n");
    }
    return out;
}

ScreenReader::PressResult ScreenReader::Press(std::string_view pathOrLabel) {
    // Only controls can be pressed: the texts and pictures around them are not read, and only
    // the controls named are placed and tested for what covers them.
    DrawList list;
    list.Build(EventSystem::Current().canvases());
    const std::vector<Selectable*> controls = SeenControls(list);
    std::vector<ScreenItem> items;
    items.reserve(controls.size());
    for (Selectable* control : controls) items.push_back(ControlItem(*control));
    auto find = [&](auto field) {
        std::vector<ScreenItem*> found;
        for (ScreenItem& item : items) {
            const bool pressKind =
                item.kind == ScreenItem::Kind::Button || item.kind == ScreenItem::Kind::Dropdown;
            if (pressKind && field(item) == pathOrLabel) found.push_back(&item);
        }
        return found;
    };
    std::vector<ScreenItem*> matches = find([](const ScreenItem& i) { return i.path; });
    if (matches.empty()) matches = find([](const ScreenItem& i) { return i.label; });
    const std::string key = Quoted(std::string(pathOrLabel));
    if (matches.empty()) {
        const std::string place = HiddenPlace(pathOrLabel);
        if (place.empty()) return {false, "no button " + key + " is on the screen"};
        return {false, "no button " + key + " is on the screen: it is in " + place +
                           ", which is hidden; open that first"};
    }
    for (ScreenItem* item : matches) {
        Place(*item, *controls[static_cast<std::size_t>(item - items.data())], list);
    }

    std::vector<const ScreenItem*> pressable;
    for (const ScreenItem* item : matches) {
        if (item->pressable()) pressable.push_back(item);
    }
    if (pressable.empty()) {
        const ScreenItem& first = *matches.front();
        if (!first.interactable) return {false, key + " (" + first.path + ") is not interactable"};
        if (first.coveredBy.empty()) return {false, key + " (" + first.path + ") takes no touches"};
        return {false, key + " (" + first.path + ") is covered by " + first.coveredBy};
    }
    if (pressable.size() > 1) {
        std::string paths;
        for (const ScreenItem* item : pressable) paths += (paths.empty() ? "" : ", ") + item->path;
        return {false, key + " matches several buttons: " + paths};
    }
    InputState& input = Engine::Current().Input();
    input.PointerDown(pressable.front()->center);
    input.PointerUp(pressable.front()->center);
    return {true, {}};
}

}  // namespace engine

/*
 * Builds a fresh draw list from the event system's canvases and reports what of it is visible as a
 * flat list of items, or presses one control named by path or label. Reading and pressing share
 * one walk, which drops unseen elements and pairs the rest with the control they belong to.
 * Controls get their position and touch test from the same draw list, so that list has to be built
 * first. The text form is made from finished items alone. No state is kept between calls, so an
 * item describes the moment it was read.
 */
#include "engine/ui/ScreenReader.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <utility>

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

namespace {

// How many earlier siblings share the object's name: its place among them in a path.
int EarlierNamesakes(const GameObject& node) {
    // An object without a parent is counted among the root objects of its scene.
    const auto& siblings =
        node.parent() != nullptr ? node.parent()->children() : node.scene()->rootObjects();
    int earlier = 0;
    for (const auto& sibling : siblings) {
        // Stopping at the object itself makes the count its index: three siblings named Row get 0,
        // 1 and 2.
        if (sibling.get() == &node) break;
        if (sibling->name == node.name) ++earlier;
    }
    return earlier;
}

// Whether PathOf(object) is `path`, matched from the leaf up without spelling the path out: a
// tap names one control, and the others mostly differ in their own name already.
bool PathIs(const GameObject& object, std::string_view path) {
    for (const GameObject* node = &object; node != nullptr; node = node->parent()) {
        // A cheap way out before the siblings are counted. A path ending in ']' can't be judged
        // yet, as the bracket may be an index that has to come off before the name is compared.
        if (!path.ends_with(']') && !path.ends_with(node->name)) return false;
        if (const int earlier = EarlierNamesakes(*node); earlier > 0) {
            // Room for any 32-bit int (11 characters at most). to_chars writes no terminator, so
            // the length comes from the returned end.
            char digits[16];
            const auto end = std::to_chars(digits, digits + sizeof digits, earlier).ptr;
            const std::string_view index(digits, static_cast<std::size_t>(end - digits));
            // A later namesake must be spelled with its index, so "Menu/Row" matches the first Row
            // and not the second. From here the index comes off back to front: "Menu/Row[2]" loses
            // "]", "2" and "[" and leaves "Menu/Row".
            if (!path.ends_with(']')) return false;
            path.remove_suffix(1);
            if (!path.ends_with(index)) return false;
            path.remove_suffix(index.size());
            // Also rejects a longer number with the same last digits: for index 2, "Row[12]" is
            // down to "Row[1" here, which has no bracket at its end.
            if (!path.ends_with('[')) return false;
            path.remove_suffix(1);
        }
        // Needed again although tested above: a path ending in ']' skipped that test, and an index
        // may have been removed since.
        if (!path.ends_with(node->name)) return false;
        path.remove_suffix(node->name.size());
        // At the root the whole path must be used up. For a root named Menu, "MainMenu" leaves
        // "Main" and fails.
        if (node->parent() == nullptr) return path.empty();
        if (!path.ends_with('/')) return false;
        path.remove_suffix(1);
    }
    return false;
}

// Parents first; no walk is deeper than the hierarchy's other walks (the draw list's).
void AppendPath(std::string& path, const GameObject& node) {
    if (const GameObject* parent = node.parent()) {
        AppendPath(path, *parent);
        path += '/';
    }
    path += node.name;
    // The first of its name gets no index, so "[0]" is not written; PathIs relies on the same
    // rule.
    if (const int earlier = EarlierNamesakes(node); earlier > 0) {
        char digits[16];
        path += '[';
        path.append(digits, std::to_chars(digits, digits + sizeof digits, earlier).ptr);
        path += ']';
    }
}

}  // namespace

std::string ScreenReader::PathOf(const GameObject& object) {
    std::size_t length = 0;
    for (const GameObject* node = &object; node != nullptr; node = node->parent()) {
        // The extra one is for the slash after each name. "Menu/Row[2]" counts 5 + 4 = 9, and the
        // 8 added below leave space for "[2]".
        length += node->name.size() + 1;
    }
    std::string path;
    path.reserve(length + 8);  // room for an index or two: one allocation
    AppendPath(path, object);
    return path;
}

namespace {

// A live button, slider, scroll bar or drop-down (or another clickable control) on the object.
Selectable* OwnControl(const GameObject& object) {
    // Sliders and scroll bars are named separately because they count even when they don't handle
    // clicks. A disabled control is passed over, so its graphics fall to the next control above
    // it.
    return object.FindComponent<Selectable>([](Selectable* control) {
        return control->isActiveAndEnabled() &&
               (control->Handles(PointerEvents::Click) ||
                ComponentAs<Slider>(*control) != nullptr ||
                ComponentAs<Scrollbar>(*control) != nullptr);
    });
}

// The control that the graphics of this object belong to: the nearest at or above it.
Selectable* ControlOf(const GameObject& object) {
    for (const GameObject* node = &object; node != nullptr; node = node->parent()) {
        if (Selectable* control = OwnControl(*node)) return control;
    }
    return nullptr;
}

// Judges the element by itself: one lying behind an opaque picture still counts as seen. What
// covers it is worked out later, by Place or MarkCovered.
bool Seen(const DrawList::Element& e, const Rect& screen) {
    if (e.alpha * e.graphic->color.a <= 0) return false;
    const Rect bounds = e.ScreenBounds();
    // Scaled to nothing.
    if (bounds.width <= 0 || bounds.height <= 0) return false;
    if (e.clipped && !bounds.Overlaps(e.clip)) return false;
    return bounds.Overlaps(screen);
}

// Gives an empty string for null, so callers can pass the result of a lookup straight in.
std::string Shown(const Text* text) {
    return text != nullptr ? text->displayedText() : std::string();
}

// Button is the remainder: OwnControl lets through whatever handles clicks, so any clickable
// control that is none of the other three ends up here. The casts in LabelOf and ControlItem
// depend on this answer.
ScreenItem::Kind KindOf(Selectable& control) {
    if (ComponentAs<Slider>(control) != nullptr) return ScreenItem::Kind::Slider;
    if (ComponentAs<Scrollbar>(control) != nullptr) return ScreenItem::Kind::Scrollbar;
    if (ComponentAs<Dropdown>(control) != nullptr) return ScreenItem::Kind::Dropdown;
    return ScreenItem::Kind::Button;
}

// Press leaves the other kinds out, so naming a visible slider is answered with "no button".
bool Pressable(ScreenItem::Kind kind) {
    return kind == ScreenItem::Kind::Button || kind == ScreenItem::Kind::Dropdown;
}

// What a control of that kind shows as its label.
std::string LabelOf(Selectable& control, ScreenItem::Kind kind) {
    if (kind == ScreenItem::Kind::Dropdown) {
        // The assigned caption wins; without one, a text found on or below the object stands in.
        const Text* caption = static_cast<Dropdown&>(control).captionText.Get();
        return Shown(caption != nullptr ? caption
                                        : control.gameObject().GetComponentInChildren<Text>());
    }
    // Sliders and scroll bars have no label, so Read lists every non-empty text seen on them as an
    // extra text.
    if (kind != ScreenItem::Kind::Button) return {};
    std::string label = Shown(control.gameObject().GetComponentInChildren<Text>());
    const auto* image = control.GetComponent<Image>();
    // A button with an icon and no words goes by the name of its sprite, which Press then accepts
    // as its label.
    if (label.empty() && image != nullptr && image->sprite != nullptr) label = image->sprite->name;
    return label;
}

// What a control is and shows; where it is and whether a touch there reaches it is Placed.
ScreenItem ControlItem(Selectable& control, ScreenItem::Kind kind) {
    // Doesn't set the centre or the covering fields; Place must run before those are read.
    ScreenItem item;
    item.path = ScreenReader::PathOf(control.gameObject());
    item.object = &control.gameObject();
    item.interactable = control.IsInteractable();
    item.selected = control.highlighted;
    item.kind = kind;
    item.label = LabelOf(control, kind);
    if (kind == ScreenItem::Kind::Slider) {
        item.value = static_cast<Slider&>(control).value;
    } else if (kind == ScreenItem::Kind::Scrollbar) {
        item.value = static_cast<Scrollbar&>(control).value();
    } else if (kind == ScreenItem::Kind::Dropdown) {
        // The index is carried as a float in the shared value field; Describe turns it back into
        // an int.
        item.value = static_cast<float>(static_cast<Dropdown&>(control).value());
    }
    return item;
}

void Place(ScreenItem& item, const Selectable& control, const DrawList& list) {
    const RectTransform* rect = RectTransform::Of(control);
    // The rectangle is in the element's own space, with the pivot at the origin. At 200 by 100
    // with the pivot in its bottom-left corner, the centre is (100, 50), which the world matrix
    // takes to screen pixels.
    item.center = ScreenMap(rect->worldMatrix()).Apply(rect->rect().center());
    const DrawList::Element* hit = list.Hit(item.center);
    GameObject* touched = hit != nullptr ? &hit->graphic->gameObject() : nullptr;
    // What counts is where a press would go, not which graphic is on top: a hit on the control's
    // own label is fine if its press target is the control. With no hit at all the item is covered
    // and coveredBy stays empty, which is how "takes no touches" is told from "covered by".
    item.covered = touched == nullptr || EventSystem::PressTarget(touched) != &control;
    if (item.covered && touched != nullptr) item.coveredBy = ScreenReader::PathOf(*touched);
}

// Whether something drawn above the element takes the touches at its centre.
void MarkCovered(ScreenItem& item, const DrawList& list, const DrawList::Element& e) {
    const DrawList::Element* hit = list.Hit(item.center);
    // Comparing addresses compares drawing order, as the elements lie bottom to top in the list;
    // so `e` must come from this very list. Unlike in Place, no hit means not covered, since plain
    // texts and pictures need not take touches.
    if (hit == nullptr || hit <= &e) return;
    const GameObject& touched = hit->graphic->gameObject();
    // A descendant drawn over its own ancestor is part of it and doesn't count as a cover.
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
    // Passing true brings in inactive objects, the ones wanted here.
    for (Selectable* control : Engine::Current().FindObjectsOfType<Selectable>(true)) {
        GameObject& object = control->gameObject();
        const bool named = ScreenReader::PathOf(object) == pathOrLabel ||
                           Shown(object.GetComponentInChildren<Text>(true)) == pathOrLabel;
        // An active match is no answer, but a later control of the same name may be, so the search
        // goes on.
        if (!named || object.activeInHierarchy()) continue;
        const GameObject* outermost = nullptr;
        for (const GameObject* node = &object; node != nullptr; node = node->parent()) {
            // Overwritten on the way up, so the highest inactive object remains. With both Menu
            // and Menu/Panel inactive the answer is Menu, as opening Panel alone would show
            // nothing.
            if (!node->activeSelf()) outermost = node;
        }
        if (outermost != nullptr) return ScreenReader::PathOf(*outermost);
    }
    return {};
}

std::string Number(float value) {
    char buffer[32];
    // Two decimals, so 0.5 gives "0.50"; a number too long for the buffer is cut short, not
    // written past its end.
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    return buffer;
}

// Every element a person sees, bottom to top, with the control it belongs to (or null).
template <class Visit>
void VisitSeen(const DrawList& list, Visit&& visit) {
    const Device& device = Engine::Current().DeviceInfo();
    const Rect screen{0, 0, static_cast<float>(device.screenWidth),
                      static_cast<float>(device.screenHeight)};
    // The elements come in tree order, so siblings follow one another: the control above their
    // parent is looked for once for all of them.
    const GameObject* lastParent = nullptr;
    // Holds the answer for lastParent and is valid only while the hierarchy stays as it is, so
    // `visit` must not move, enable or disable objects.
    Selectable* aboveLastParent = nullptr;
    for (const DrawList::Element& e : list.elements()) {
        if (!Seen(e, screen)) continue;
        const GameObject& object = e.graphic->gameObject();
        // The element's own object is asked first, as the remembered answer covers only its parent
        // and above.
        Selectable* control = OwnControl(object);
        if (control == nullptr && object.parent() != nullptr) {
            if (object.parent() != lastParent) {
                lastParent = object.parent();
                aboveLastParent = ControlOf(*lastParent);
            }
            control = aboveLastParent;
        }
        visit(e, control);
    }
}

// The controls seen, in the order Read gives their items.
std::vector<Selectable*> SeenControls(const DrawList& list) {
    std::vector<Selectable*> controls;
    VisitSeen(list, [&controls](const DrawList::Element&, Selectable* control) {
        // A control with several graphics comes up once for each; keeping the first gives the
        // order of its lowest seen graphic.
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
    // Each element adds one item at most, so this is enough for the whole walk.
    items.reserve(list.elements().size());
    // Each control seen with its item; a screen has a few dozen at most.
    std::vector<std::pair<const Selectable*, std::size_t>> controls;
    VisitSeen(list, [&](const DrawList::Element& e, Selectable* control) {
        const Text* text = ComponentAs<Text>(*e.graphic);
        if (control != nullptr) {
            auto entry = std::find_if(controls.begin(), controls.end(),
                                      [control](const auto& seen) { return seen.first == control; });
            if (entry == controls.end()) {
                // The index is taken before the item is added, so it is the place the next
                // push_back fills. Swapping the two lines would make it point one too far.
                entry = controls.emplace(controls.end(), control, items.size());
                items.push_back(ControlItem(*control, KindOf(*control)));
                Place(items.back(), *control, list);
            }
            ScreenItem& item = items[entry->second];
            const std::string shown = Shown(text);
            // Drops the text that already serves as the label. A button showing "Buy" and "100"
            // gets the label "Buy" and the extra text "100"; a second "Buy" would be dropped too.
            if (!shown.empty() && shown != item.label) item.extraTexts.push_back(shown);
            return;
        }
        ScreenItem item;
        // Set ahead of MarkCovered, which tests the touch at this point.
        item.center = e.ScreenCenter();
        if (text != nullptr) {
            item.label = text->displayedText();
            // An empty text shows nothing and gets no item.
            if (item.label.empty()) return;
        } else if (const Image* image = ComponentAs<Image>(*e.graphic);
                   image != nullptr && image->sprite != nullptr) {
            item.kind = ScreenItem::Kind::Image;
            item.label = image->sprite->name;
            if (image->type == Image::Type::Filled)
                item.value = std::clamp(image->fillAmount, 0.0f, 1.0f);
        } else {
            return;  // a plain coloured rectangle: a background or a blocker
        }
        item.object = &e.graphic->gameObject();
        item.path = ScreenReader::PathOf(*item.object);
        MarkCovered(item, list, e);
        items.push_back(std::move(item));
    });
    return items;
}

// Writes one line for each item: what it shows, its path, then remarks, such as: [button] "Buy"
// "100" Shop/Buy (covered by Popup).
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
        // Only controls get this remark, since Read doesn't fill in `interactable` for texts and
        // pictures.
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
    struct Control {
        Selectable* control;
        ScreenItem::Kind kind;
    };
    std::vector<Control> buttons;
    for (Selectable* control : SeenControls(list)) {
        const ScreenItem::Kind kind = KindOf(*control);
        if (Pressable(kind)) buttons.push_back({control, kind});
    }
    std::vector<Control> named;
    for (const Control& c : buttons) {
        if (PathIs(c.control->gameObject(), pathOrLabel)) named.push_back(c);
    }
    // Labels are tried only when no path fits, so a full path isn't made ambiguous by another
    // control that happens to show the same words.
    if (named.empty()) {
        for (const Control& c : buttons) {
            if (LabelOf(*c.control, c.kind) == pathOrLabel) named.push_back(c);
        }
    }
    const std::string key = Quoted(std::string(pathOrLabel));
    if (named.empty()) {
        // Looked up only after the visible controls have failed, to tell a control in a closed
        // panel from one that doesn't exist.
        const std::string place = HiddenPlace(pathOrLabel);
        if (place.empty()) return {false, "no button " + key + " is on the screen"};
        return {false, "no button " + key + " is on the screen: it is in " + place +
                           ", which is hidden; open that first"};
    }
    std::vector<ScreenItem> matches;
    matches.reserve(named.size());
    for (const Control& c : named) {
        matches.push_back(ControlItem(*c.control, c.kind));
        Place(matches.back(), *c.control, list);
    }

    // Points into `matches`, which must not grow from here on.
    std::vector<const ScreenItem*> pressable;
    for (const ScreenItem& item : matches) {
        if (item.pressable()) pressable.push_back(&item);
    }
    if (pressable.empty()) {
        // With several matches and none pressable, the reason given is that of the first, and
        // being not interactable is named before being covered.
        const ScreenItem& first = matches.front();
        if (!first.interactable) return {false, key + " (" + first.path + ") is not interactable"};
        if (first.coveredBy.empty()) return {false, key + " (" + first.path + ") takes no touches"};
        return {false, key + " (" + first.path + ") is covered by " + first.coveredBy};
    }
    // Doesn't guess between equals: the paths listed are what the caller can pass next time to
    // name just one.
    if (pressable.size() > 1) {
        std::string paths;
        for (const ScreenItem* item : pressable) paths += (paths.empty() ? "" : ", ") + item->path;
        return {false, key + " matches several buttons: " + paths};
    }
    InputState& input = Engine::Current().Input();
    // Both events go to the centre that Place tested, so the press lands where the control was
    // found to be reachable. The result says that the input was handed over, not what the control
    // did with it.
    input.PointerDown(pressable.front()->center);
    input.PointerUp(pressable.front()->center);
    return {true, {}};
}

}  // namespace engine

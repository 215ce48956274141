/*
 * Takes a snapshot of what the player can see and renders it as JSON or text. Capture collects the
 * scene's state, then sorts the items of the top layer (advertisement, purchase sheet or game
 * screen) into named groups through Add, and last numbers the pressable ones. ButtonPath turns
 * such a number back into a path. WriteFields is the one JSON layout, shared by Write, ToJson and
 * SameAs, so whatever it writes apart from the time also decides whether two screens count as
 * different.
 */
#include "app/ScreenView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <utility>

#include "app/AdScreen.h"
#include "app/PurchaseSheet.h"
#include "engine/dialogueui/DialogueResponseButton.h"
#include "shell/base/save/DataManager.h"
#include "shell/base/ui/UIManager.h"
#include "shell/base/ui/UIName.h"

namespace {

using Kind = engine::ScreenItem::Kind;

// Calls `visit` with each object name on the path: "Overlay/LevelPanel/Item[2]/Label" gives
// "Overlay", "LevelPanel", "Item", "Label".
template <class Visit>
void ForEachName(std::string_view path, Visit&& visit) {
    // An empty path visits nothing, and a slash at the end adds no empty name.
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (const std::size_t bracket = part.find('['); bracket != std::string_view::npos) {
            part = part.substr(0, bracket);
        }
        visit(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
}

// The name of the group an item goes to: the innermost overlay panel on its path; else the top
// object with its child that holds the item ("Overlay/DebugPanel"), so the widgets of one root
// stay apart. Views of the path, so finding the group spells out no name.
struct GroupName {
    // These view the path given to the constructor, so that string must outlive the last use of
    // the group name.
    std::string_view first;
    std::string_view second;
    bool joined = false;  // "first/second"

    explicit GroupName(std::string_view path) {
        std::string_view panel;
        bool inPanel = false;
        int count = 0;
        ForEachName(path, [&](std::string_view name) {
            if (count == 0) first = name;
            if (count == 1) second = name;
            ++count;
            // Each later match replaces the earlier one, which leaves the innermost panel.
            if (UINameFromString(name)) {
                panel = name;
                inPanel = true;
            }
        });
        if (inPanel) {
            first = panel;
        } else {
            // Outside a panel the second name joins in only if the item lies below it:
            // "Overlay/DebugPanel/Close" gives "Overlay/DebugPanel", but "Overlay/Title" gives
            // "Overlay", as Title is the item itself.
            joined = count > 2;
        }
    }

    bool Is(std::string_view name) const {
        if (!joined) return name == first;
        // Compares with "first/second" without building it. For "Overlay/DebugPanel" the size must
        // be 7 + 1 + 10 = 18; checking that first keeps the index in range and the two parts from
        // overlapping.
        return name.size() == first.size() + 1 + second.size() && name.starts_with(first) &&
               name[first.size()] == '/' && name.ends_with(second);
    }
    std::string Text() const {
        std::string text(first);
        if (joined) text.append("/").append(second);
        return text;
    }
};

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Text:
            return "text";
        case Kind::Image:
            return "image";
        case Kind::Button:
            return "button";
        case Kind::Slider:
            return "slider";
        case Kind::Scrollbar:
            return "scrollbar";
        case Kind::Dropdown:
            return "dropdown";
    }
    return "text";
}

bool IsControl(Kind kind) {
    return kind == Kind::Button || kind == Kind::Slider || kind == Kind::Scrollbar ||
           kind == Kind::Dropdown;
}

// Why a control takes no press now; empty when it does.
std::string Refusal(const engine::ScreenItem& item) {
    // Sliders and scroll bars get no reason even when they take no press, and neither do texts and
    // pictures.
    if (!IsControl(item.kind) || item.pressable() || item.kind == Kind::Slider ||
        item.kind == Kind::Scrollbar) {
        return {};
    }
    // Tested from the control itself outwards, so a disabled control that is also covered reads
    // "not interactable".
    if (!item.interactable) return "not interactable";
    if (item.coveredBy.empty()) return "takes no touches";
    return "covered by " + item.coveredBy;
}

// To thousandths, so sums of frame times print as the figures they stand for.
double Thousandths(double value) {
    return std::round(value * 1000.0) / 1000.0;
}

std::string Percent(float value) {
    // Rounds to the nearest whole percent: 0.456 gives 45.6, plus 0.5 is 46.1, shown as 46%.
    return std::to_string(static_cast<int>(std::floor(value * 100.0f + 0.5f))) + "%";
}

std::string Fixed(double value, int decimals) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// A button without text is known by its object's name.
std::string ButtonCaption(const engine::ScreenItem& item) {
    if (!item.label.empty()) return "\"" + item.label + "\"";
    std::optional<std::string_view> last;
    ForEachName(item.path, [&last](std::string_view name) { last = name; });
    // The last name on the path without its index: "Overlay/Item[2]" reads (Item). An empty path
    // gives an empty caption.
    return last ? '(' + std::string(*last) + ")" : std::string();
}

// The number a conversation response's label shows ("1. ..."); 0 for any other item.
int ResponseNumber(const engine::ScreenItem& item) {
    if (item.object == nullptr) return 0;
    const auto* response = item.object->GetComponent<engine::DialogueResponseButton>();
    // buttonNumber counts from 0 and labels from 1, so 0 becomes 1; a negative one counts as no
    // response.
    return response != nullptr && response->buttonNumber >= 0 ? response->buttonNumber + 1 : 0;
}

}  // namespace

ScreenView ScreenView::Capture(engine::Engine& engine, BootBar& bar) {
    ScreenView view;
    if (const engine::Scene* scene = engine.Scenes().ActiveScene()) view.scene_ = scene->name();
    view.time_ = engine.Clock().UnscaledTime();
    view.paused_ = engine.Clock().TimeScale() <= 0;
    // Before the game data exists there are no counters, and both outputs leave them out rather
    // than show zeros.
    if (const GameData* game = DataManager::_gameData.get()) {
        view.counters_ = Counters{game->money, game->crown, game->gemCount, game->clothTicketCount};
    }
    view.bootBar_ = bar.Progress();
    const bool ad = AdScreen::Showing();
    // An advertisement hides the sheet, so at most one of the two flags is set, and with either
    // the look and the game's panels are left out.
    const bool sheet = !ad && PurchaseSheet::Showing();
    if (!ad && !sheet) view.look_ = LookView::Capture(engine);
    if (UIManager* panels = UIManager::UI.Get(); panels != nullptr && !ad && !sheet) {
        // Open panels become groups before any item is added. That puts them first, in UIGroup's
        // order, and lets a panel without items still be listed.
        for (const auto& panel : panels->UIGroup) {
            if (panel && panel->gameObject().activeInHierarchy()) {
                view.groups_.push_back(Group{panel->gameObject().name, true, {}});
            }
        }
    }
    auto items = ad      ? AdScreen::Items()
                 : sheet ? PurchaseSheet::Items()
                         : engine::ScreenReader::Read();
    for (engine::ScreenItem& item : items) view.Add(std::move(item));
    // Needs every item in place, because a Button refers to its entry by group and entry index.
    view.NumberButtons();
    if (!ad) view.world_ = engine::WorldReader::Read();
    return view;
}

// `name` views item.path, so the item may be moved only after the last use of `name`. A new group
// takes its place at the end, so groups outside panels follow the order in which their first items
// come.
void ScreenView::Add(engine::ScreenItem&& item) {
    const GroupName name(item.path);
    Group* group = nullptr;
    for (Group& existing : groups_) {
        if (name.Is(existing.name)) group = &existing;
    }
    if (group == nullptr) group = &groups_.emplace_back(Group{name.Text(), false, {}});
    // Number 0 means that the entry has no button number; NumberButtons sets the others.
    group->entries.push_back(Entry{std::move(item), 0});
}

// Works in two passes: responses claim the numbers on their labels, then the other pressable items
// fill the gaps in screen order. With Menu, response 1, response 2 and Close, the responses keep 1
// and 2, Menu gets 3 and Close 4.
void ScreenView::NumberButtons() {
    // A response seen keeps its number even when it cannot be pressed now, so that no other
    // button takes the number its label shows.
    std::vector<int> taken;
    const auto isTaken = [&taken](int number) {
        return std::find(taken.begin(), taken.end(), number) != taken.end();
    };
    std::vector<Button> others;
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        for (std::size_t e = 0; e < groups_[g].entries.size(); ++e) {
            Entry& entry = groups_[g].entries[e];
            const int response = ResponseNumber(entry.item);
            // If two responses show the same number, the first keeps it and the second is numbered
            // with the others.
            const bool numbered = response > 0 && !isTaken(response);
            if (numbered) taken.push_back(response);
            // Comes after the number is reserved: an unpressable response blocks its number but
            // has none of its own to press.
            if (!entry.item.pressable()) continue;
            if (numbered) {
                entry.number = response;
                buttons_.push_back({response, g, e});
            } else {
                others.push_back({0, g, e});
            }
        }
    }
    // `next` need not start over for each button, since every number below it is already taken.
    int next = 1;
    for (Button& button : others) {
        while (isTaken(next)) ++next;
        taken.push_back(next);
        button.number = next;
        groups_[button.group].entries[button.entry].number = next;
        buttons_.push_back(button);
    }
}

// Numbers hold for this snapshot only. One that no button has, 0 included, gives nothing.
std::optional<std::string> ScreenView::ButtonPath(int number) const {
    for (const Button& button : buttons_) {
        if (button.number == number) return groups_[button.group].entries[button.entry].item.path;
    }
    return std::nullopt;
}

void ScreenView::Write(engine::JsonWriter& json) const {
    WriteFields(json, true);
}

// Goes through the text of Write, so both forms have the same fields.
nlohmann::ordered_json ScreenView::ToJson() const {
    std::string text;
    engine::JsonWriter json(text);
    Write(json);
    return nlohmann::ordered_json::parse(text);
}

// Optional parts are left out when they do not apply: a missing "button", "selected" or "state"
// means that there is none. Each Key must be followed by exactly one value, and the End calls
// close the innermost array or object first.
void ScreenView::WriteFields(engine::JsonWriter& json, bool withTime) const {
    json.Object().Member("scene", scene_);
    if (withTime) json.Member("time", Thousandths(time_));
    json.Member("paused", paused_);
    if (counters_) {
        json.Key("counters")
            .Object()
            .Member("money", counters_->money)
            .Member("crowns", counters_->crowns)
            .Member("gems", counters_->gems)
            .Member("clothTickets", counters_->clothTickets)
            .End();
    }
    if (bootBar_) json.Member("bootBar", Thousandths(*bootBar_));
    // The key is written here and its value, a whole object, by LookView.
    if (look_) look_->Write(json.Key("look"));
    json.Key("groups").Array();
    for (const Group& group : groups_) {
        json.Object().Member("name", group.name).Member("panel", group.panel).Key("items").Array();
        for (const Entry& entry : group.entries) {
            const engine::ScreenItem& item = entry.item;
            json.Object()
                .Member("kind", KindName(item.kind))
                .Member("label", item.label)
                .Member("path", item.path);
            // A picture has a value only when it is above 0; for sliders, scroll bars and
            // drop-downs 0 is written too.
            if (item.kind == Kind::Slider || item.kind == Kind::Scrollbar ||
                item.kind == Kind::Dropdown || (item.kind == Kind::Image && item.value > 0)) {
                json.Member("value", Thousandths(item.value));
            }
            if (!item.extraTexts.empty()) {
                json.Key("texts").Array();
                for (const std::string& text : item.extraTexts) json.Value(text);
                json.End();
            }
            if (entry.number > 0) json.Member("button", entry.number);
            if (item.selected) json.Member("selected", true);
            if (const std::string refusal = Refusal(item); !refusal.empty()) {
                json.Member("state", refusal);
            }
            json.End();
        }
        // Closes the items array, then the group's object.
        json.End().End();
    }
    json.End().Key("world").Array();
    // Points are rounded to whole units, so SameAs sees no change when an object drifts from 100.2
    // to 100.4.
    for (const engine::WorldItem& item : world_) {
        json.Object()
            .Member("name", item.name)
            .Member("path", item.path)
            .Key("screen")
            .Array()
            .Value(std::round(item.screen.x))
            .Value(std::round(item.screen.y))
            .End()
            .Member("layer", item.layer)
            .End();
    }
    // Closes the world array, then the outermost object.
    json.End().End();
}

// Compares the written JSON without the time, which would make nearly every frame a new screen.
// Values count as written, so a slider that moves by less than the rounding shows is the same.
bool ScreenView::SameAs(const ScreenView& other) const {
    std::string mine;
    std::string theirs;
    engine::JsonWriter mineJson(mine);
    engine::JsonWriter theirsJson(theirs);
    WriteFields(mineJson, false);
    other.WriteFields(theirsJson, false);
    return mine == theirs;
}

std::string ScreenView::ToText() const {
    std::string out = (scene_.empty() ? std::string("(no scene)") : scene_) + " - " +
                      Fixed(time_, 1) + " s of game time" + (paused_ ? " (paused)" : "") + "\n";
    if (counters_) {
        out += "money " + std::to_string(counters_->money) + " | crowns " +
               std::to_string(counters_->crowns) + " | gems " + std::to_string(counters_->gems) +
               " | cloth tickets " + std::to_string(counters_->clothTickets) + "\n";
    }
    if (bootBar_) out += "Loading " + Percent(*bootBar_) + "\n";
    if (look_) out += look_->ToText() + "\n";
    for (const Group& group : groups_) {
        // An open panel without items is still named, with a note, so the player knows that it is
        // there.
        out += "\n" + group.name +
               (group.panel && group.entries.empty() ? " (open, shows nothing)" : "") + "\n";
        for (const Entry& entry : group.entries) {
            const engine::ScreenItem& item = entry.item;
            std::string line;
            switch (item.kind) {
                case Kind::Text:
                    line = item.label;
                    break;
                case Kind::Image:
                    line = "(picture " + item.label + ")";
                    break;
                case Kind::Slider:
                    line = "slider " + Percent(item.value);
                    break;
                case Kind::Scrollbar:
                    line = "scroll bar " + Percent(item.value);
                    break;
                case Kind::Button:
                    line = ButtonCaption(item);
                    break;
                case Kind::Dropdown:
                    // The value of a drop-down is the index of its option, printed as a whole
                    // number rather than a percentage.
                    line = "drop-down " + ButtonCaption(item) + ", option " +
                           std::to_string(static_cast<int>(item.value));
                    break;
            }
            for (const std::string& extra : item.extraTexts) line += " \"" + extra + "\"";
            if (item.selected) line += " (selected)";
            // Four spaces are as wide as "[1] ", which keeps unnumbered lines level with those of
            // one-digit buttons. The reason for a refusal is added only to a line without a
            // number.
            std::string mark = "    ";
            if (entry.number > 0)
                mark = '[' + std::to_string(entry.number) + "] ";
            else if (const std::string refusal = Refusal(item); !refusal.empty())
                line += " (" + refusal + ")";
            out += "  " + mark + line + "\n";
        }
    }
    if (!world_.empty()) {
        // The names listed below are those that a gesture's place is looked up by in
        // PlayerActions::Locate.
        out += "\nWithin reach (gesture tap NAME)\n";
        for (const engine::WorldItem& item : world_) {
            out += "      " + item.name + " (" + item.layer + ") at " +
                   std::to_string(static_cast<int>(std::round(item.screen.x))) + "," +
                   std::to_string(static_cast<int>(std::round(item.screen.y))) + "\n";
        }
    }
    return out;
}

#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// One named value of an analytics event: text or a number. Events keep their parameters in
// the order the game gives them.
struct EventParameter {
    std::string name;
    std::variant<std::string, double> value;
};

using EventParameters = std::vector<EventParameter>;

// [{"name":..., "value":...}, ...], in order.
inline nlohmann::ordered_json ToJson(const EventParameters& parameters) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const EventParameter& parameter : parameters) {
        nlohmann::ordered_json entry;
        entry["name"] = parameter.name;
        std::visit([&entry](const auto& value) { entry["value"] = value; }, parameter.value);
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace engine

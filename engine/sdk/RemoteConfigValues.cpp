#include "engine/sdk/RemoteConfigValues.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/json/ParseLimited.h"

namespace engine {

namespace {

void Reject(std::string_view origin, std::string_view why) {
    Debug::LogError("Remote configuration " + std::string(origin) + " " + std::string(why) +
                    "; every key reads its default");
}

}  // namespace

RemoteConfigValues RemoteConfigValues::FromFile(const std::filesystem::path& file) {
    RemoteConfigValues result;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        Debug::LogWarning("No remote configuration at " + file.string() +
                          "; every key reads its default");
        return result;
    }
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > kMaxFileBytes) {
        Reject(file.string(), error ? "cannot be read" : "is larger than 1 MiB");
        return result;
    }
    std::ifstream stream(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(stream),
                           std::istreambuf_iterator<char>()};
    if (!stream && !stream.eof()) {
        Reject(file.string(), "cannot be read");
        return result;
    }
    return FromText(text, file.string());
}

RemoteConfigValues RemoteConfigValues::FromText(std::string_view text, std::string_view origin) {
    RemoteConfigValues result;
    const auto parsed = ParseLimited<nlohmann::json>(text);
    if (parsed.is_discarded()) {
        Reject(origin, "is not valid JSON");
        return result;
    }
    if (!parsed.is_object()) {
        Reject(origin, "is not a JSON object of key and value");
        return result;
    }
    for (const auto& [key, value] : parsed.items()) {
        result.values_[key] =
            value.is_string()
                ? value.get<std::string>()
                : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return result;
}

std::optional<std::string> RemoteConfigValues::Find(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine

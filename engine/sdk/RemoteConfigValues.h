#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The values of a remote configuration, by key, as the service hands them out: text. Read
// from a JSON object file of the content pack ({"joinABtest":"halfPrice_groupB"}); a value
// that is not text is kept in its JSON form.
class RemoteConfigValues {
public:
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

    // A missing, unreadable, oversized or malformed file, or one that is not a JSON object,
    // logs why and gives no values.
    static RemoteConfigValues FromFile(const std::filesystem::path& file);
    // The same from a text; `origin` names it in messages.
    static RemoteConfigValues FromText(std::string_view text, std::string_view origin);

    std::optional<std::string> Find(std::string_view key) const;
    std::size_t Size() const { return values_.size(); }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine

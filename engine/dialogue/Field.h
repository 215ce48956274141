#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A custom field of an authored entry: a title and a value string, kept in authored order.
struct Field {
    std::string title;
    std::string value;
};

// The first field titled `title`, or null.
inline const Field* FindField(const std::vector<Field>& fields, std::string_view title) {
    for (const Field& field : fields) {
        if (field.title == title) return &field;
    }
    return nullptr;
}

}  // namespace engine

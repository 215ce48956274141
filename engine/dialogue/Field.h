#pragma once

#include <span>
#include <string_view>

namespace engine {

// A custom field of an authored entry: a title and a value string, kept in authored order;
// views of the texts the database keeps.
struct Field {
    std::string_view title;
    std::string_view value;
};

// The first field titled `title`, or null.
inline const Field* FindField(std::span<const Field> fields, std::string_view title) {
    for (const Field& field : fields) {
        if (field.title == title) return &field;
    }
    return nullptr;
}

}  // namespace engine

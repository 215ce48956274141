#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What an error message quotes of the player's input: a long input (a pasted file, a runaway
// script) is cut to its first few hundred bytes, so the answer stays readable.
namespace input_quote {

inline constexpr std::size_t kMaxQuotedBytes = 200;

// `text` itself when short; else its first bytes (never cutting a UTF-8 sequence) followed by
// "... (N bytes)".
std::string Abridged(std::string_view text);
// `message` with each copy of a long `input` replaced by its abridged form.
std::string AbridgeIn(std::string message, std::string_view input);

}  // namespace input_quote

/*
 * Shortens long input for error messages: Abridged cuts one text, and AbridgeIn applies that cut
 * to the copies of the input inside a finished message.
 */
#include "app/InputQuote.h"

namespace input_quote {

std::string Abridged(std::string_view text) {
    if (text.size() <= kMaxQuotedBytes) return std::string(text);
    std::size_t end = kMaxQuotedBytes;
    // Back to the start of a UTF-8 sequence: continuation bytes are 10xxxxxx.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    // 500 bytes of plain ASCII become the first 200 followed by "... (500 bytes)".
    return std::string(text.substr(0, end)) + "... (" + std::to_string(text.size()) + " bytes)";
}

std::string AbridgeIn(std::string message, std::string_view input) {
    if (input.size() <= kMaxQuotedBytes) return message;
    const std::string shortened = Abridged(input);
    // The search goes on behind the inserted text, so a replacement is not itself searched.
    for (std::size_t at = message.find(input); at != std::string::npos;
         at = message.find(input, at + shortened.size())) {
        message.replace(at, input.size(), shortened);
    }
    return message;
}

}  // namespace input_quote

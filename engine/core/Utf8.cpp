/*
 * Converts both ways by counting trail bytes. One table of smallest codes rejects overlong forms
 * when decoding and chooses the length when encoding.
 */
#include "core/Utf8.h"

#include <array>
#include <bit>

namespace engine {
namespace {

/// The first character that needs one, two or three continuation bytes.
constexpr std::array<char32_t, 4> kFirstWithTrail{0, 0x80, 0x800, 0x10000};

bool isContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

bool isCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const auto ones = static_cast<std::size_t>(std::countl_one(lead));
        // A single leading one is a stray continuation byte, and more than four begin no
        // character.
        if (ones == 1 || ones > 4) continue;

        const std::size_t trail = ones == 0 ? 0 : ones - 1;
        // Keeps the lead byte's payload: for C3 A9, C3 & 1F = 3, then 3 << 6 | 29 = E9.
        char32_t code = lead & (0x7FU >> ones);
        std::size_t read = 0;
        // Stops before a byte that does not continue, so that byte is read as the next lead.
        for (; read < trail && i < text.size() && isContinuation(text[i]); ++read) {
            code = code << 6 | (static_cast<unsigned char>(text[i++]) & 0x3FU);
        }
        if (read == trail && code >= kFirstWithTrail[trail] && isCharacter(code)) characters += code;
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    constexpr std::array<char32_t, 4> kLeadBits{0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t code : characters) {
        // E9 is below 800 but not below 80, so trail is 1 and the bytes are C3 A9. The 0 in the
        // table ends the search.
        std::size_t trail = 3;
        while (code < kFirstWithTrail[trail]) --trail;
        text += static_cast<char>(kLeadBits[trail] | code >> (6 * trail));
        while (trail-- > 0) text += static_cast<char>(0x80 | (code >> (6 * trail) & 0x3F));
    }
    return text;
}

}  // namespace engine

#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace gh::text {

// Lengths the game counts in 16-bit text units (a character outside the basic plane counts two).
// Bytes that are not valid UTF-8 count one unit each, as the replacement character would.
size_t Utf16Length(std::string_view utf8);

// The longest leading part of `utf8` that is at most `units` 16-bit units long, cut only between
// whole characters: a character that needs two units is left out rather than split in half.
std::string Utf16Prefix(std::string_view utf8, size_t units);

// Decodes one character at `pos` and advances past it; invalid bytes give U+FFFD and advance one.
char32_t DecodeUtf8(std::string_view utf8, size_t& pos);

// The offset of the first byte that does not belong to a valid UTF-8 character (a stray or
// truncated sequence, an overlong form, a surrogate), or npos when the whole text is valid.
size_t InvalidUtf8At(std::string_view utf8);

}  // namespace gh::text

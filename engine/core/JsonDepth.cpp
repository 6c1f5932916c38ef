/*
 * Measures how deeply a JSON text nests in one pass over its bytes, without building a tree or
 * recursing, and builds the error for a text that goes too deep. ParseJson scans first and hands
 * the offset found to the refusal, so the parser never starts on such a text.
 */
#include "engine/core/JsonDepth.h"

#include <cstring>

#include "engine/core/StaticResets.h"

namespace gh {

GH_STATIC_RESET([] { JsonDepth::SetLimit(JsonDepth::kDefaultLimit); });

size_t JsonDepth::TooDeepAt(std::string_view text) {
    // Read once, so a single scan holds to one limit even if another thread changes it.
    const int limit = Limit();
    const size_t n = text.size();
    int depth = 0;
    for (size_t i = 0; i < n; ++i) {
        switch (text[i]) {
            case '[':
            case '{':
                // The offset is that of the bracket that exceeds the limit: with a limit of 2,
                // "[[[" gives 2.
                if (++depth > limit) return i;
                break;
            case ']':
            case '}':
                // A stray closing bracket must not push the depth below zero, or later openings
                // would be undercounted.
                if (depth > 0) --depth;
                break;
            case '"': {
                // To the closing quote: the next quote after an even run of backslashes.
                const size_t open = i;
                for (;;) {
                    const void* q = std::memchr(text.data() + i + 1, '"', n - i - 1);
                    if (q == nullptr) return std::string_view::npos;  // unclosed: the parser refuses it
                    i = static_cast<size_t>(static_cast<const char*>(q) - text.data());
                    // An odd run means the quote itself is escaped and the search goes on; after
                    // two backslashes the quote closes the string.
                    size_t slashes = 0;
                    while (i - slashes - 1 > open && text[i - slashes - 1] == '\\') ++slashes;
                    if (slashes % 2 == 0) break;
                }
                break;
            }
            case '/':
                // Comments as the parser reads them: a line one ends at a line break or a NUL.
                if (i + 1 < n && text[i + 1] == '/') {
                    // The loop's own ++i then steps past the terminator, so a NUL that ends a
                    // comment does not end the scan.
                    for (i += 2; i < n && text[i] != '\n' && text[i] != '\r' && text[i] != '\0'; ++i) {
                    }
                } else if (i + 1 < n && text[i + 1] == '*') {
                    size_t close = text.find("*/", i + 2);
                    if (close == std::string_view::npos) return std::string_view::npos;  // unclosed: refused
                    i = close + 1;
                }
                break;
            case '\0':
                return std::string_view::npos;  // the parser's end of input
            default:
                break;
        }
    }
    return std::string_view::npos;
}

void JsonDepth::Refuse(std::string_view text, size_t at) {
    nlohmann::detail::position_t where;
    where.chars_read_total = at + 1;
    // The offset counts from 0, the column from 1: in "[\n [[" with a limit of 2, at is 4, the
    // line starts at 2 and the column is 3.
    size_t lineStart = text.rfind('\n', at);
    lineStart = lineStart == std::string_view::npos ? 0 : lineStart + 1;
    where.chars_read_current_line = at - lineStart + 1;
    for (size_t i = 0; i < lineStart; ++i) where.lines_read += text[i] == '\n';
    throw nlohmann::json::parse_error::create(
        101, where, "lists and objects nest deeper than " + std::to_string(Limit()) + " levels", nullptr);
}

}  // namespace gh

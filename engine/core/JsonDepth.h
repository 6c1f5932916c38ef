#pragma once
// Every JSON text the engine and the game read (stored records, content files, replies) is read
// through ParseJson: a text whose lists and objects nest deeper than the limit fails as a
// malformed text does. The parser itself does not recurse, but copying, comparing and writing a
// tree do, as do our own walkers, so a deeper tree would overflow the stack.
#include <atomic>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace gh {

class JsonDepth {
  public:
    // Far beyond any content or record written by hand or by the game (a scene nests some tens
    // of levels), and shallow enough for every recursive walk of a tree on any thread's stack.
    static constexpr int kDefaultLimit = 512;

    static int Limit() { return limit_.load(std::memory_order_relaxed); }
    // For tests; back to the default at each static reset.
    static void SetLimit(int levels) { limit_.store(levels < 1 ? 1 : levels, std::memory_order_relaxed); }

    // Where (the byte offset) the text opens a list or object beyond the limit, or npos. Strings
    // and comments are passed over as the parser passes them, so for a text the parser reads this
    // is its nesting exactly; what it finds in a text the parser refuses does not matter.
    static size_t TooDeepAt(std::string_view text);

    // Throws the parse error of a text too deep at `at`, placed by line and column as the
    // parser places its own.
    [[noreturn]] static void Refuse(std::string_view text, size_t at);

  private:
    static inline std::atomic<int> limit_ = kDefaultLimit;
};

// nlohmann's parse with the depth limit: a deeper text throws a parse_error (any nlohmann
// exception handler takes it) or, without exceptions, gives a discarded value.
template <class J = nlohmann::ordered_json>
J ParseJson(std::string_view text, typename J::parser_callback_t callback = nullptr,
            bool allowExceptions = true, bool ignoreComments = false) {
    if (size_t at = JsonDepth::TooDeepAt(text); at != std::string_view::npos) {
        if (!allowExceptions) return J(J::value_t::discarded);
        JsonDepth::Refuse(text, at);
    }
    const char* begin = text.data();
    return J::parse(begin, begin + text.size(), std::move(callback), allowExceptions, ignoreComments);
}

}  // namespace gh

/*
 * Changes a JSON text to hold a new value by editing the ranges that differ. Run first scans the
 * text for the end of the root value, which also checks its brackets, keys and separators, then
 * parses it and walks the old and new values side by side. The walk changes no text: it collects
 * edits as offsets into the original, and Run applies them to a copy at the end. PatchJsonText
 * then parses the result and compares it with the wanted value, so a wrong edit ends in an
 * exception and not in the returned text.
 */
#include "engine/scene/JsonTextPatch.h"

#include <algorithm>
#include <vector>

#include "engine/core/ContentError.h"
#include "engine/core/JsonDepth.h"

namespace gh {

namespace {
// Replaces [begin, end) of the original text; begin == end inserts, an empty text removes.
struct Edit {
    size_t begin, end;
    std::string text;
};

struct Member {
    std::string key;
    size_t keyBegin, valueBegin, valueEnd;
};

class Patcher {
  public:
    // Keeps a view, so the text must outlive the patcher.
    explicit Patcher(std::string_view text) : t_(text) {}

    // Scans the root value and patches it; returns the edited text.
    std::string Run(const Json& value) {
        size_t at = Skip(0);
        size_t end = ValueEnd(at);
        if (Skip(end) != t_.size()) Fail("text after the value");
        Json old = Parse(at, end);
        Patch(at, end, old, value);
        // Applied from the back, since a replacement shifts what follows it: the offsets of the
        // edits still to come, nearer the start, stay true.
        std::sort(edits_.begin(), edits_.end(),
                  [](const Edit& a, const Edit& b) { return a.begin > b.begin; });
        std::string out(t_);
        for (const Edit& e : edits_) out.replace(e.begin, e.end - e.begin, e.text);
        return out;
    }

  private:
    [[noreturn]] void Fail(const std::string& why) const { throw ContentError("not valid JSON: " + why); }

    // Past spaces and comments.
    size_t Skip(size_t i) const {
        while (i < t_.size()) {
            char c = t_[i];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                ++i;
            } else if (t_.compare(i, 2, "//") == 0) {
                size_t nl = t_.find('\n', i);
                i = nl == std::string_view::npos ? t_.size() : nl + 1;
            } else if (t_.compare(i, 2, "/*") == 0) {
                size_t close = t_.find("*/", i + 2);
                if (close == std::string_view::npos) Fail("an unclosed comment");
                i = close + 2;
            } else {
                break;
            }
        }
        return i;
    }

    // `i` is at the opening quote. A backslash skips the character after it, so an escaped quote
    // does not end the text.
    size_t StringEnd(size_t i) const {
        for (++i; i < t_.size(); ++i) {
            if (t_[i] == '\\')
                ++i;
            else if (t_[i] == '"')
                return i + 1;
        }
        Fail("an unclosed text");
    }

    // `depth`: the lists and objects around the value, bounded as the parser bounds them.
    size_t ValueEnd(size_t i, int depth = 0) const {
        if (i >= t_.size()) Fail("a value is missing");
        char c = t_[i];
        if (c == '"') return StringEnd(i);
        if (c == '{' || c == '[') {
            if (depth >= JsonDepth::Limit())
                Fail("lists and objects nest deeper than " + std::to_string(JsonDepth::Limit()) + " levels");
            char close = c == '{' ? '}' : ']';
            i = Skip(i + 1);
            if (i < t_.size() && t_[i] == close) return i + 1;
            while (true) {
                if (c == '{') {
                    if (i >= t_.size() || t_[i] != '"') Fail("a key is missing");
                    i = Skip(StringEnd(i));
                    if (i >= t_.size() || t_[i] != ':') Fail("a ':' is missing");
                    i = Skip(i + 1);
                }
                i = Skip(ValueEnd(i, depth + 1));
                if (i < t_.size() && t_[i] == ',') {
                    i = Skip(i + 1);
                    continue;
                }
                if (i < t_.size() && t_[i] == close) return i + 1;
                Fail("a ',' or a closing bracket is missing");
            }
        }
        // A number, true, false or null runs to the next separator; '/' counts as one because a
        // comment may follow directly. The spelling is not checked here, so `tru` passes the scan
        // and fails in Parse.
        size_t end = i;
        while (end < t_.size() && std::string_view(",]} \t\r\n/").find(t_[end]) == std::string_view::npos)
            ++end;
        if (end == i) Fail("a value is missing");
        return end;
    }

    Json Parse(size_t begin, size_t end) const {
        try {
            return ParseJson(t_.substr(begin, end - begin), nullptr, true, true);
        } catch (const Json::exception& e) {
            Fail(e.what());
        }
    }

    // `begin` is at the '{'. Indexing without bounds checks relies on Run having scanned the whole
    // text with ValueEnd before. Keys go through Parse so that escapes are decoded and the key
    // compares equal to the one in the value.
    std::vector<Member> Members(size_t begin) const {
        std::vector<Member> members;
        size_t i = Skip(begin + 1);
        while (t_[i] != '}') {
            Member m;
            m.keyBegin = i;
            size_t keyEnd = StringEnd(i);
            m.key = Parse(i, keyEnd).get<std::string>();
            m.valueBegin = Skip(Skip(keyEnd) + 1);
            m.valueEnd = ValueEnd(m.valueBegin);
            members.push_back(std::move(m));
            i = Skip(m.valueEnd);
            if (t_[i] == ',') i = Skip(i + 1);
        }
        return members;
    }

    std::vector<std::pair<size_t, size_t>> Items(size_t begin) const {
        std::vector<std::pair<size_t, size_t>> items;
        size_t i = Skip(begin + 1);
        while (t_[i] != ']') {
            size_t end = ValueEnd(i);
            items.emplace_back(i, end);
            i = Skip(end);
            if (t_[i] == ',') i = Skip(i + 1);
        }
        return items;
    }

    // The spaces that start the line holding `at`.
    std::string IndentAt(size_t at) const {
        size_t lineStart = t_.rfind('\n', at == 0 ? 0 : at - 1);
        lineStart = lineStart == std::string_view::npos ? 0 : lineStart + 1;
        size_t end = lineStart;
        while (end < at && (t_[end] == ' ' || t_[end] == '\t')) ++end;
        return std::string(t_.substr(lineStart, end - lineStart));
    }

    static std::string Written(const Json& value, const std::string& indent) {
        // The first line gets no indent, as it continues a line of the file. Line breaks inside
        // texts are escaped by dump, so each '\n' here is layout.
        std::string text = value.dump(2);
        std::string out;
        for (char c : text) {
            out += c;
            if (c == '\n') out += indent;
        }
        return out;
    }

    void Replace(size_t begin, size_t end, const Json& value) {
        edits_.push_back({begin, end, Written(value, IndentAt(begin))});
    }

    void Patch(size_t begin, size_t end, const Json& old, const Json& now) {
        // Compared as plain nlohmann::json, whose objects are sorted by key, so a different key
        // order alone changes nothing. 1 and 1.0 also compare equal and keep their text.
        if (nlohmann::json(old) == nlohmann::json(now)) return;
        if (old.is_object() && now.is_object())
            PatchObject(begin, end, old, now);
        else if (old.is_array() && now.is_array())
            PatchArray(begin, end, old, now);
        else
            Replace(begin, end, now);
    }

    void PatchObject(size_t begin, size_t end, const Json& old, const Json& now) {
        std::vector<Member> members = Members(begin);
        // An empty object offers no member to copy the indent from or to insert after.
        if (members.empty()) return Replace(begin, end, now);
        std::vector<bool> gone(members.size());
        // With members a, b, c and both b and c gone, b's cut would run to the start of c and c's
        // from the end of b, so they would overlap; such an object is rewritten whole.
        for (size_t i = 0; i < members.size(); ++i) gone[i] = !now.contains(members[i].key);
        // A removed last member takes the comma before it, which a removed neighbour already took.
        if (gone.back() && members.size() > 1 && gone[gone.size() - 2]) return Replace(begin, end, now);
        // What is left for this check is a lone member that goes: the loop below would reach for
        // members[i - 1], which does not exist.
        if (std::all_of(gone.begin(), gone.end(), [](bool g) { return g; })) return Replace(begin, end, now);
        for (size_t i = 0; i < members.size(); ++i) {
            const Member& m = members[i];
            if (!gone[i]) {
                Patch(m.valueBegin, m.valueEnd, old[m.key], now[m.key]);
            } else if (i + 1 < members.size()) {
                // Cuts up to the next key, so the comma goes along, and so does a comment between
                // the two.
                edits_.push_back({m.keyBegin, members[i + 1].keyBegin, ""});
            } else {
                edits_.push_back({members[i - 1].valueEnd, m.valueEnd, ""});
            }
        }
        std::string indent = IndentAt(members.front().keyBegin);
        std::string added;
        for (auto it = now.begin(); it != now.end(); ++it) {
            bool known = std::any_of(members.begin(), members.end(),
                                     [&](const Member& m) { return m.key == it.key(); });
            if (!known) added += ",\n" + indent + Json(it.key()).dump() + ": " + Written(it.value(), indent);
        }
        size_t last = members.size() - 1;
        while (gone[last]) --last;  // at least one member stays (checked above)
        if (!added.empty()) edits_.push_back({members[last].valueEnd, members[last].valueEnd, added});
    }

    void PatchArray(size_t begin, size_t end, const Json& old, const Json& now) {
        auto items = Items(begin);
        if (items.empty() || now.empty()) return Replace(begin, end, now);
        size_t shared = std::min(items.size(), now.size());
        // Items are matched by position, not by content: from [1, 2, 3] to [2, 3] the first two
        // values are rewritten and ", 3" is cut.
        for (size_t i = 0; i < shared; ++i) Patch(items[i].first, items[i].second, old[i], now[i]);
        if (now.size() < items.size()) {
            edits_.push_back({items[shared - 1].second, items.back().second, ""});
        } else if (now.size() > items.size()) {
            std::string indent = IndentAt(items.back().first);
            std::string added;
            for (size_t i = shared; i < now.size(); ++i) added += ",\n" + indent + Written(now[i], indent);
            edits_.push_back({items.back().second, items.back().second, added});
        }
    }

    std::string_view t_;
    std::vector<Edit> edits_;
};
}  // namespace

std::string PatchJsonText(std::string_view text, const Json& value) {
    std::string out = Patcher(text).Run(value);
    // A safety net for what the scan may have misread: the patched text must read as the value.
    Json back;
    try {
        back = ParseJson(out, nullptr, true, true);
    } catch (const Json::exception& e) {
        throw ContentError(std::string("the patched text is not JSON: ") + e.what());
    }
    if (nlohmann::json(back) != nlohmann::json(value))
        throw ContentError("the patched text reads differently");
    return out;
}

}  // namespace gh

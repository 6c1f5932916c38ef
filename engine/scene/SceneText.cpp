#include "engine/scene/SceneText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/core/JsonDepth.h"

namespace gh {

namespace {
// Thrown inside the reader for a text it leaves to the parser; never leaves this file.
struct Refused {};

// Bytes a text may hold as they are: printable ASCII but the quote and the backslash.
constexpr auto kPlain = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
    return plain;
}();

// Objects with more members than this find a key given twice through a map, so that an object
// of many members costs in line with its size.
constexpr size_t kLinearMembers = 16;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

// The grammar is the content parser's (JSON with // and /* */ comments) less what it reads but
// this reader leaves to it: a NUL anywhere (the parser takes it as the end of the text), and
// numbers it would not make the same value of.
class SceneTextReader {
  public:
    SceneTextReader(std::string_view text, size_t from, int limit)
        : begin_(text.data()), p_(text.data() + from), end_(text.data() + text.size()), limit_(limit) {}

    void Scene(SceneText& out) {
        out_ = &out;
        // A byte order mark, as the parser passes it.
        if (end_ - p_ >= 3 && std::memcmp(p_, "\xEF\xBB\xBF", 3) == 0) p_ += 3;
        Space();
        if (Peek() == '{') {
            Members(0, [&](const std::string& key, int depth) {
                if (key != "objects") return Skip(depth);
                out.isScene_ = Peek() == '[';
                if (out.isScene_) {
                    out.firstRoot_ = ObjectList(depth);
                } else {
                    Skip(depth);
                }
            });
        } else {
            Skip(0);
        }
        Space();
        if (p_ != end_) Refuse();
    }

    void Value(Json& out, int depth, std::string_view leaveOut) {
        switch (Peek()) {
            case '{': {
                out = Json::object();
                // The tree's object is a list of members in their order.
                Json::object_t::Container& members = out.get_ref<Json::object_t&>();
                std::unordered_map<std::string, size_t> where;  // only for large objects
                Members(depth, [&](const std::string& key, int inner) {
                    if (!leaveOut.empty() && key == leaveOut) return Skip(inner);
                    size_t at = members.size();
                    if (members.size() <= kLinearMembers) {
                        for (size_t i = 0; i < members.size(); ++i)
                            if (members[i].first == key) at = i;
                    } else {
                        if (where.empty())
                            for (size_t i = 0; i < members.size(); ++i) where.emplace(members[i].first, i);
                        at = where.emplace(std::string(key), members.size()).first->second;
                    }
                    // A key given again keeps its place and takes the last value, as in the parser's tree.
                    if (at == members.size()) {
                        members.emplace_back(std::string(key), nullptr);
                        Value(members.back().second, inner, {});
                    } else {
                        Value(members[at].second, inner, {});
                    }
                });
                return;
            }
            case '[': {
                out = Json::array();
                auto& items = out.get_ref<Json::array_t&>();
                Items(depth, [&](int inner) {
                    items.emplace_back();
                    Value(items.back(), inner, {});
                });
                return;
            }
            case '"': {
                std::string s;
                String(&s);
                out = std::move(s);
                return;
            }
            default:
                Scalar(&out);
        }
    }

    // Each member of the object here but those named `leaveOut`, its value as a tree.
    void Members(std::string_view leaveOut, SceneText::MemberFn fn, void* each) {
        Json value;
        Members(0, [&](const std::string& key, int inner) {
            if (!leaveOut.empty() && key == leaveOut) return Skip(inner);
            Value(value, inner, {});
            fn(each, key, value);
        });
    }

    // The text at a quote, decoded.
    void String(std::string* out) {
        ++p_;
        const char* run = p_;
        for (;;) {
            while (p_ < end_ && kPlain[static_cast<unsigned char>(*p_)]) ++p_;
            if (p_ >= end_) Refuse();
            const unsigned char c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                if (out) out->append(run, p_);
                ++p_;
                return;
            }
            if (c == '\\') {
                if (out) out->append(run, p_);
                Escape(out);
                run = p_;
            } else if (c >= 0x80) {
                Utf8();
            } else {
                Refuse();  // a control character
            }
        }
    }

  private:
    [[noreturn]] static void Refuse() { throw Refused{}; }
    char Peek() const { return p_ < end_ ? *p_ : '\0'; }
    uint32_t Offset() const { return static_cast<uint32_t>(p_ - begin_); }

    void Space() {
        for (;;) {
            while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
            if (p_ == end_ || *p_ != '/') return;
            ++p_;
            if (Peek() == '/') {
                while (p_ < end_ && *p_ != '\n' && *p_ != '\r') {
                    if (*p_ == '\0') Refuse();
                    ++p_;
                }
            } else if (Peek() == '*') {
                ++p_;
                for (;;) {
                    if (p_ >= end_ || *p_ == '\0') Refuse();
                    if (*p_ == '*' && end_ - p_ >= 2 && p_[1] == '/') break;
                    ++p_;
                }
                p_ += 2;
            } else {
                Refuse();
            }
        }
    }

    void Expect(char c) {
        if (Peek() != c) Refuse();
        ++p_;
    }

    void Open(int depth) {
        if (depth + 1 > limit_) Refuse();
        ++p_;
        Space();
    }

    // An object's members at its '{': `member(key, depth)` reads each value (at its first byte).
    template <class Member>
    void Members(int depth, Member&& member) {
        Open(depth);
        if (Peek() == '}') {
            ++p_;
            return;
        }
        std::string key;
        for (;;) {
            if (Peek() != '"') Refuse();
            key.clear();
            key_.begin = Offset();
            String(&key);
            key_.end = Offset();
            Space();
            Expect(':');
            Space();
            member(key, depth + 1);
            Space();
            if (Peek() == ',') {
                ++p_;
                Space();
                continue;
            }
            Expect('}');
            return;
        }
    }

    // A list's items at its '[': `item(depth)` reads each (at its first byte).
    template <class Item>
    void Items(int depth, Item&& item) {
        Open(depth);
        if (Peek() == ']') {
            ++p_;
            return;
        }
        for (;;) {
            item(depth + 1);
            Space();
            if (Peek() == ',') {
                ++p_;
                Space();
                continue;
            }
            Expect(']');
            return;
        }
    }

    void Skip(int depth) {
        switch (Peek()) {
            case '{':
                return Members(depth, [this](const std::string&, int inner) { Skip(inner); });
            case '[':
                return Items(depth, [this](int inner) { Skip(inner); });
            case '"':
                return String(nullptr);
            default:
                Scalar(nullptr);
        }
    }

    // A literal or a number.
    void Scalar(Json* out) {
        auto literal = [&](const char* word, size_t n) {
            if (static_cast<size_t>(end_ - p_) < n || std::memcmp(p_, word, n) != 0) Refuse();
            p_ += n;
        };
        switch (Peek()) {
            case 't':
                literal("true", 4);
                if (out) *out = true;
                return;
            case 'f':
                literal("false", 5);
                if (out) *out = false;
                return;
            case 'n':
                literal("null", 4);
                if (out) *out = nullptr;
                return;
            default:
                Number(out);
        }
    }

    // A number as the parser keeps it: a whole one without a sign as unsigned, with a sign as
    // signed, any other as a double. One the parser would keep otherwise (a whole number beyond
    // 64 bits becomes a double there) or refuse (beyond the double range) is left to it.
    void Number(Json* out) {
        const char* start = p_;
        if (Peek() == '-') ++p_;
        if (Peek() == '0') {
            ++p_;
        } else if (Peek() >= '1' && Peek() <= '9') {
            while (p_ < end_ && IsDigit(*p_)) ++p_;
        } else {
            Refuse();
        }
        bool whole = true;
        auto digits = [&] {
            if (!IsDigit(Peek())) Refuse();
            while (p_ < end_ && IsDigit(*p_)) ++p_;
        };
        if (Peek() == '.') {
            whole = false;
            ++p_;
            digits();
        }
        if (Peek() == 'e' || Peek() == 'E') {
            whole = false;
            ++p_;
            if (Peek() == '+' || Peek() == '-') ++p_;
            digits();
        }
        if (whole && *start == '-') {
            int64_t v = 0;
            auto r = std::from_chars(start, p_, v);
            if (r.ec != std::errc() || r.ptr != p_) Refuse();
            if (out) *out = v;
        } else if (whole) {
            uint64_t v = 0;
            auto r = std::from_chars(start, p_, v);
            if (r.ec != std::errc() || r.ptr != p_) Refuse();
            if (out) *out = v;
        } else {
            double v = 0;
            auto r = std::from_chars(start, p_, v);
            if (r.ec != std::errc() || r.ptr != p_ || !std::isfinite(v)) Refuse();
            if (out) *out = v;
        }
    }

    void Escape(std::string* out) {
        ++p_;
        if (p_ >= end_) Refuse();
        char plain = 0;
        switch (*p_++) {
            case '"':
                plain = '"';
                break;
            case '\\':
                plain = '\\';
                break;
            case '/':
                plain = '/';
                break;
            case 'b':
                plain = '\b';
                break;
            case 'f':
                plain = '\f';
                break;
            case 'n':
                plain = '\n';
                break;
            case 'r':
                plain = '\r';
                break;
            case 't':
                plain = '\t';
                break;
            case 'u':
                return Unicode(out);
            default:
                Refuse();
        }
        if (out) out->push_back(plain);
    }

    uint32_t Hex4() {
        if (end_ - p_ < 4) Refuse();
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *p_++;
            v <<= 4;
            if (IsDigit(c))
                v |= static_cast<uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                v |= static_cast<uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                v |= static_cast<uint32_t>(c - 'A' + 10);
            else
                Refuse();
        }
        return v;
    }

    // After "\u": one code point, a surrogate pair written as two escapes.
    void Unicode(std::string* out) {
        uint32_t cp = Hex4();
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') Refuse();
            p_ += 2;
            const uint32_t low = Hex4();
            if (low < 0xDC00 || low > 0xDFFF) Refuse();
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            Refuse();
        }
        if (!out) return;
        if (cp < 0x80) {
            out->push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out->push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out->push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out->push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out->push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }

    // One UTF-8 sequence of more than one byte, as the parser takes them (no overlong forms, no
    // surrogates, nothing beyond U+10FFFF).
    void Utf8() {
        const unsigned char c = static_cast<unsigned char>(*p_);
        int more = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c == 0xE0) {
            more = 2;
            low = 0xA0;
        } else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) {
            more = 2;
        } else if (c == 0xED) {
            more = 2;
            high = 0x9F;
        } else if (c == 0xF0) {
            more = 3;
            low = 0x90;
        } else if (c >= 0xF1 && c <= 0xF3) {
            more = 3;
        } else if (c == 0xF4) {
            more = 3;
            high = 0x8F;
        } else {
            Refuse();
        }
        if (end_ - p_ <= more) Refuse();
        const auto second = static_cast<unsigned char>(p_[1]);
        if (second < low || second > high) Refuse();
        for (int i = 2; i <= more; ++i) {
            const auto next = static_cast<unsigned char>(p_[i]);
            if (next < 0x80 || next > 0xBF) Refuse();
        }
        p_ += more + 1;
    }

    SceneText::Span ValueSpan(int depth) {
        SceneText::Span span;
        span.begin = Offset();
        Skip(depth);
        span.end = Offset();
        return span;
    }

    // An "objects" or "children" list: its first object (the rest linked as siblings).
    uint32_t ObjectList(int depth) {
        uint32_t first = SceneText::kNone, last = SceneText::kNone;
        Items(depth, [&](int inner) {
            const uint32_t index = SceneObject(inner);
            if (last == SceneText::kNone)
                first = index;
            else
                out_->objects_[last].nextSibling = index;
            last = index;
        });
        return first;
    }

    uint32_t SceneObject(int depth) {
        auto& objects = out_->objects_;
        const auto index = static_cast<uint32_t>(objects.size());
        objects.emplace_back();
        if (Peek() != '{') {
            Skip(depth);
            return index;
        }
        objects[index].isObject = true;
        // `objects` grows while children are read: entries are reached by index.
        Members(depth, [&](const std::string& key, int inner) {
            const SceneText::Span keySpan = key_;
            if (key == "children") {
                const bool list = Peek() == '[';
                uint32_t first = SceneText::kNone;
                if (list)
                    first = ObjectList(inner);
                else
                    Skip(inner);
                auto& o = objects[index];
                o.hasChildren = true;
                o.childrenIsList = list;
                o.firstChild = first;
                NoteUnknown(o.unknownForInstance, keySpan);
                return;
            }
            if (key == "components") {
                const bool list = Peek() == '[';
                const auto first = static_cast<uint32_t>(out_->components_.size());
                if (list)
                    Items(inner, [&](int item) { ComponentEntry(item); });
                else
                    Skip(inner);
                auto& o = objects[index];
                o.hasComponents = true;
                o.componentsIsList = list;
                o.firstComponent = first;
                o.componentCount = static_cast<uint32_t>(out_->components_.size()) - first;
                NoteUnknown(o.unknownForInstance, keySpan);
                return;
            }
            int known = -1;
            for (int k = 0; k < SceneText::kKeyCount; ++k)
                if (key == SceneText::KeyName(static_cast<SceneText::Key>(k))) known = k;
            const SceneText::Span span = ValueSpan(inner);
            auto& o = objects[index];
            if (known >= 0) o.keys[known] = span;
            const bool forObject =
                known >= 0 && known != SceneText::kTemplate && known != SceneText::kOverrides;
            const bool forInstance = known >= 0 && known != SceneText::kRect;
            if (!forObject) NoteUnknown(o.unknownForObject, keySpan);
            if (!forInstance) NoteUnknown(o.unknownForInstance, keySpan);
        });
        return index;
    }

    static void NoteUnknown(SceneText::Span& first, SceneText::Span key) {
        if (!first.present()) first = key;
    }

    void ComponentEntry(int depth) {
        auto& components = out_->components_;
        const auto index = components.size();
        components.emplace_back();
        components[index].value.begin = Offset();
        if (Peek() == '{') {
            components[index].isObject = true;
            keys_.clear();
            Members(depth, [&](const std::string& key, int inner) {
                NoteComponentKey(components[index]);
                if (key != "type") return Skip(inner);
                components[index].typeIsText = Peek() == '"';
                components[index].type = ValueSpan(inner);
            });
        } else {
            Skip(depth);
        }
        components[index].value.end = Offset();
    }

    // A component whose keys this reader cannot tell apart cheaply (one given twice, one with an
    // escape, or many) has its fields read through its whole tree, where the last value counts.
    void NoteComponentKey(SceneText::Component& c) {
        if (c.readWhole) return;
        const char* key = begin_ + key_.begin + 1;
        const size_t length = key_.end - key_.begin - 2;
        if (keys_.size() >= kLinearMembers || std::memchr(key, '\\', length)) {
            c.readWhole = true;
            return;
        }
        for (const std::string_view seen : keys_)
            if (seen == std::string_view(key, length)) c.readWhole = true;
        keys_.emplace_back(key, length);
    }

    const char* begin_;
    const char* p_;
    const char* end_;
    int limit_;
    SceneText* out_ = nullptr;
    SceneText::Span key_;  // where the key being read is written (an unknown key is named by it)
    std::vector<std::string_view> keys_;  // the keys of the component being read, as written
};

const char* SceneText::KeyName(Key key) {
    static const char* const names[kKeyCount] = {"name",  "id",   "active",   "tag",      "position",
                                                 "scale", "rect", "template", "overrides"};
    return names[key];
}

bool SceneText::Read(std::string_view text) {
    *this = SceneText();
    text_ = text;
    if (text.size() >= kNone) return false;  // places are kept in 32 bits
    try {
        SceneTextReader(text, 0, JsonDepth::Limit()).Scene(*this);
        return true;
    } catch (const Refused&) {
        *this = SceneText();
        return false;
    }
}

Json SceneText::Value(Span span, std::string_view leaveOut) const {
    Json out;
    try {
        // The text was read whole before: the nesting was checked there.
        SceneTextReader(text_.substr(0, span.end), span.begin, INT32_MAX).Value(out, 0, leaveOut);
    } catch (const Refused&) {
        throw ContentError("a scene value could not be read again");  // the first reading took it
    }
    return out;
}

void SceneText::ForEachMember(Span span, std::string_view leaveOut, MemberFn fn, void* each) const {
    try {
        SceneTextReader(text_.substr(0, span.end), span.begin, INT32_MAX).Members(leaveOut, fn, each);
    } catch (const Refused&) {
        throw ContentError("a scene value could not be read again");
    }
}

bool SceneText::Text(Span span, std::string& out) const {
    if (!span.present() || text_[span.begin] != '"') return false;
    out.clear();
    try {
        SceneTextReader(text_.substr(0, span.end), span.begin, INT32_MAX).String(&out);
    } catch (const Refused&) {
        throw ContentError("a scene text could not be read again");
    }
    return true;
}

}  // namespace gh

/*
 * Walks a content JSON text from front to back and notes, by JSON pointer, the line where each
 * value it reaches starts. Value records the line, then hands objects and arrays to their own
 * methods, which call it again with a longer pointer and a depth one greater. Position and line
 * number are shared by all of them, so each picks up where the last one left off. When the scan
 * stops early, the lines found so far stay in the map.
 */
#include "engine/scene/ContentLines.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/JsonDepth.h"

namespace gh {

namespace {

class LineScanner {
  public:
    LineScanner(const std::string& text, std::unordered_map<std::string, int>& out)
        : text_(text), out_(out) {}

    void Value(const std::string& pointer, int depth) {
        Space();
        if (at_ >= text_.size()) return Stop();
        // Recorded before the depth check, so a container too deep to enter still has its line.
        out_[pointer] = line_;
        char c = text_[at_];
        // Deeper than the parser reads: the parser reports it, and the recursion stays bounded.
        if ((c == '{' || c == '[') && depth >= JsonDepth::Limit()) return Stop();
        if (c == '{') return Object(pointer, depth);
        if (c == '[') return Array(pointer, depth);
        if (c == '"') return (void)String();
        // A number, true, false or null: up to the next delimiter.
        while (at_ < text_.size() && !IsDelimiter(text_[at_])) ++at_;
    }

    bool stopped() const { return stopped_; }

  private:
    static bool IsDelimiter(char c) {
        return c == ',' || c == ']' || c == '}' || c == ' ' || c == '\t' || c == '\r' || c == '\n' ||
               c == '/';
    }

    void Stop() {
        stopped_ = true;
        // Moving to the end makes the callers' end-of-text checks hold while the recursion
        // unwinds.
        at_ = text_.size();
    }

    void Object(const std::string& pointer, int depth) {
        ++at_;
        for (;;) {
            Space();
            if (at_ >= text_.size()) return Stop();
            if (text_[at_] == '}') return (void)++at_;
            if (text_[at_] == ',') {
                ++at_;
                continue;
            }
            if (text_[at_] != '"') return Stop();
            // A member is placed at its key, where an author looks for the field.
            int keyLine = line_;
            std::string member = pointer + "/" + Escape(String());
            Space();
            if (at_ >= text_.size() || text_[at_] != ':') return Stop();
            ++at_;
            Value(member, depth + 1);
            out_[member] = keyLine;
            if (stopped_) return;
        }
    }

    void Array(const std::string& pointer, int depth) {
        ++at_;
        for (size_t index = 0;;) {
            Space();
            if (at_ >= text_.size()) return Stop();
            if (text_[at_] == ']') return (void)++at_;
            if (text_[at_] == ',') {
                ++at_;
                continue;
            }
            // The index grows per value, not per comma.
            Value(pointer + "/" + std::to_string(index++), depth + 1);
            if (stopped_) return;
        }
    }

    // The text of a string as the JSON library reads it, so that pointers built from decoded
    // keys find it; a literal the library refuses keeps its escapes as written.
    std::string String() {
        size_t start = at_;
        bool escaped = false;
        // Stepping over the character after a backslash keeps an escaped quote from ending the
        // string.
        for (++at_; at_ < text_.size() && text_[at_] != '"'; ++at_) {
            if (text_[at_] == '\\' && at_ + 1 < text_.size()) {
                escaped = true;
                ++at_;
            } else if (text_[at_] == '\n') {
                ++line_;
            }
        }
        // In an unterminated string this leaves the position one past the end, so end checks must
        // use >= and not ==.
        ++at_;
        std::string raw = text_.substr(start + 1, std::min(at_, text_.size()) - start - 2);
        if (!escaped) return raw;
        try {
            return ParseJson<nlohmann::json>(std::string_view(text_).substr(start, at_ - start))
                .get<std::string>();
        } catch (const std::exception&) {
            return raw;
        }
    }

    void Space() {
        while (at_ < text_.size()) {
            char c = text_[at_];
            if (c == '\n') {
                ++line_;
                ++at_;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++at_;
            } else if (text_.compare(at_, 2, "//") == 0) {
                while (at_ < text_.size() && text_[at_] != '\n') ++at_;
            } else if (text_.compare(at_, 2, "/*") == 0) {
                size_t end = text_.find("*/", at_ + 2);
                size_t stop = end == std::string::npos ? text_.size() : end + 2;
                for (; at_ < stop; ++at_)
                    if (text_[at_] == '\n') ++line_;
            } else {
                return;
            }
        }
    }

    // Escapes a key as JSON Pointer requires, so a slash in it is not taken for a separator: a/b~c
    // becomes a~1b~0c.
    static std::string Escape(const std::string& key) {
        std::string out;
        for (char c : key) {
            if (c == '~')
                out += "~0";
            else if (c == '/')
                out += "~1";
            else
                out += c;
        }
        return out;
    }

    const std::string& text_;
    std::unordered_map<std::string, int>& out_;
    size_t at_ = 0;
    int line_ = 1;
    bool stopped_ = false;
};

}  // namespace

std::unordered_map<std::string, int> ContentLines(const std::string& text) {
    std::unordered_map<std::string, int> out;
    // A UTF-8 byte order mark is skipped, or the first value would be read as a bare word.
    size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    std::string body = text.substr(start);
    LineScanner(body, out).Value("", 0);
    return out;
}

}  // namespace gh

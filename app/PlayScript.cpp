/*
 * Turns the text of a play script into a list of checked commands, or throws a ScriptError naming
 * the line that failed. Parse takes the text line by line: a LineReader splits off the words, the
 * table in Commands gives the argument count and usage, and CheckArguments tests the values of
 * commands that limit them. No script is returned unless every line holds, so the code that plays
 * it can index and convert the arguments without checking again. Load reads a whole file and hands
 * it to Parse.
 */
#include "app/PlayScript.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/ui/RectTransform.h"

namespace gh::app {

namespace {

// The argument count is exact, as there are no optional arguments. The usage text is quoted when a
// line has too few or too many.
struct Syntax {
    int args;
    bool restOfLine;  // the last argument takes the rest of the line
    const char* usage;
};

// A new command needs an entry here, a branch in PlayScriptRunner::Execute, which fails on a name
// it has no branch for, and a test in CheckArguments if its values are limited. With restOfLine,
// `type A/B Hello there` gives "A/B" and "Hello there"; without it the third word would be one too
// many.
const std::map<std::string, Syntax>& Commands() {
    static const std::map<std::string, Syntax> commands = {
        {"wait", {1, false, "wait SECONDS"}},
        {"frames", {1, false, "frames N"}},
        {"tap", {1, false, "tap PATH"}},
        {"tap-at", {2, false, "tap-at X Y"}},
        {"type", {2, true, "type PATH TEXT"}},
        {"key", {1, false, "key NAME"}},
        {"key-down", {1, false, "key-down NAME"}},
        {"key-up", {1, false, "key-up NAME"}},
        {"wheel", {1, false, "wheel DY"}},
        {"right-click", {2, false, "right-click X Y"}},
        {"drag", {2, false, "drag PATH PATH"}},
        {"screenshot", {1, false, "screenshot FILE"}},
        {"expect-scene", {1, false, "expect-scene NAME"}},
        {"expect-active", {1, false, "expect-active PATH"}},
        {"expect-inactive", {1, false, "expect-inactive PATH"}},
        {"expect-absent", {1, false, "expect-absent PATH"}},
        {"expect-text", {2, true, "expect-text PATH TEXT"}},
        {"expect-translated", {0, false, "expect-translated"}},
        {"expect-pref", {3, true, "expect-pref KEY JSON-POINTER VALUE"}},
        {"expect-saved", {3, true, "expect-saved KEY JSON-POINTER VALUE"}},
        {"expect-log", {1, true, "expect-log TEXT"}},
        {"expect-log-count", {2, true, "expect-log-count N TEXT"}},
        {"expect-sound", {1, false, "expect-sound NAME"}},
        {"expect-heard", {2, false, "expect-heard NAME VOLUME"}},
        {"expect-fullscreen", {1, false, "expect-fullscreen on|off"}},
        {"expect-quit", {0, false, "expect-quit"}},
        {"expect-refused", {2, false, "expect-refused tap PATH"}},
        {"expect-color", {2, false, "expect-color PATH #RRGGBB"}},
        {"set-offline", {1, false, "set-offline on|off"}},
        {"set-store", {1, false, "set-store complete|fail|defer"}},
        {"set-ad-ready", {1, false, "set-ad-ready on|off"}},
        {"set-pref", {2, true, "set-pref KEY TEXT"}},
        {"kill", {0, false, "kill"}},
        {"write-content", {2, true, "write-content PATH TEXT"}},
    };
    return commands;
}

// The screen in reference units (origin lower left), the space of tap-at.
constexpr double kReferenceWidth = RectTransform::kReferenceSize.x;
constexpr double kReferenceHeight = RectTransform::kReferenceSize.y;

// '\r' counts as a space because std::getline leaves it at the end of a line with Windows line
// ends, where it would stick to the last word.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool IsHexColor(const std::string& s) {
    if (s.size() != 7 || s[0] != '#') return false;
    for (size_t i = 1; i < s.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

// Reads the words of one line, left to right.
class LineReader {
  public:
    // Holds the text by reference, so the string must outlive the reader. AtEnd has to return
    // false before each Word or Rest: it skips the spaces and makes sure a character is left at
    // pos_.
    LineReader(const std::string& text, int line) : text_(text), line_(line) {}

    // Skips spaces; true when only a comment or nothing is left. Where a colour is due, "#RRGGBB"
    // is the colour and not a comment.
    bool AtEnd(bool colourDue = false) {
        while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
        // The colour must stand alone as a word: `#FF8800 # note` is taken, while `#FF8800x` stays
        // a comment and the argument counts as missing.
        if (colourDue && IsHexColor(text_.substr(pos_, 7)) &&
            (pos_ + 7 == text_.size() || IsSpace(text_[pos_ + 7])))
            return false;
        return pos_ >= text_.size() || text_[pos_] == '#';
    }

    // In the texts of some commands a quoted "\n" is a line break.
    void SetLineBreaks(bool on) { lineBreaks_ = on; }

    std::string Word() {
        if (text_[pos_] == '"') return Quoted();
        size_t start = pos_;
        while (pos_ < text_.size() && !IsSpace(text_[pos_])) ++pos_;
        return text_.substr(start, pos_ - start);
    }

    // Takes everything up to a comment, without trailing spaces: `Hello there  # note` gives
    // "Hello there", while in `no#1` no space comes before the '#', so it stays.
    std::string Rest() {
        if (text_[pos_] == '"') {
            std::string word = Quoted();
            if (!AtEnd()) throw ScriptError(line_, "unexpected text after the quoted argument");
            return word;
        }
        size_t end = text_.size();
        // text_[i - 1] cannot fall before the line's start: AtEnd has ruled out a '#' at pos_, so
        // the first one found lies further on.
        for (size_t i = pos_; i < text_.size(); ++i)
            if (text_[i] == '#' && IsSpace(text_[i - 1])) {
                end = i;
                break;
            }
        while (end > pos_ && IsSpace(text_[end - 1])) --end;
        std::string rest = text_.substr(pos_, end - pos_);
        pos_ = text_.size();
        return rest;
    }

  private:
    // Starts on the opening quote and leaves pos_ just past the closing one. A backslash that
    // begins no known escape is kept as it is.
    std::string Quoted() {
        std::string out;
        for (++pos_; pos_ < text_.size(); ++pos_) {
            char c = text_[pos_];
            if (c == '"') {
                ++pos_;
                if (pos_ < text_.size() && !IsSpace(text_[pos_]))
                    throw ScriptError(line_, "a space must follow a closing quote");
                return out;
            }
            // Tested before the line break, so `\\n` gives a backslash and an n, not a line break.
            if (c == '\\' && pos_ + 1 < text_.size() && (text_[pos_ + 1] == '"' || text_[pos_ + 1] == '\\'))
                c = text_[++pos_];
            else if (lineBreaks_ && c == '\\' && pos_ + 1 < text_.size() && text_[pos_ + 1] == 'n') {
                ++pos_;
                c = '\n';
            }
            out += c;
        }
        throw ScriptError(line_, "unterminated quote");
    }

    const std::string& text_;
    int line_;
    size_t pos_ = 0;
    bool lineBreaks_ = false;
};

// The whole string must be a number: from_chars skips no leading space and takes no '+', and the
// end test refuses "5s", or "1.5" when a whole number is wanted. An empty or overflowing string
// comes back as an error code.
bool IsNumber(const std::string& s, bool integer, double most) {
    if (integer) {
        long v = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        return ec == std::errc() && end == s.data() + s.size() && v >= 0 && v <= most;
    }
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // `v <= most` is false for "nan" and "inf" as well.
    return ec == std::errc() && end == s.data() + s.size() && v >= 0 && v <= most;
}

// A screenshot name stays inside the screenshot folder.
bool IsInsideName(const std::string& name) {
    std::filesystem::path p(name);
    if (p.empty() || p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    // Compares whole path parts, so `a/../b` is refused but `a..b` is an ordinary name.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

// Relies on Parse having checked the argument count, which makes the indexing valid. Commands such
// as tap have no test here, since whether a path exists depends on the running game.
void CheckArguments(const ScriptCommand& c) {
    auto oneOf = [&](std::initializer_list<const char*> words) {
        for (const char* w : words)
            if (c.args[0] == w) return;
        std::string list;
        for (const char* w : words) list += (list.empty() ? "" : "|") + std::string(w);
        throw ScriptError(c.line, c.name + " takes " + list + ", not \"" + c.args[0] + "\"");
    };
    if (c.name == "wait" && !IsNumber(c.args[0], false, PlayScript::kMaxWaitSeconds))
        throw ScriptError(c.line, "wait needs a number of seconds from 0 to " +
                                      std::to_string(static_cast<int>(PlayScript::kMaxWaitSeconds)) +
                                      ", not \"" + c.args[0] + "\"");
    if (c.name == "frames" && !IsNumber(c.args[0], true, PlayScript::kMaxFrames))
        throw ScriptError(c.line, "frames needs a whole number from 0 to " +
                                      std::to_string(PlayScript::kMaxFrames) + ", not \"" + c.args[0] + "\"");
    if (c.name == "screenshot" && !IsInsideName(c.args[0]))
        throw ScriptError(
            c.line, "screenshot needs a file name inside the screenshot folder, not \"" + c.args[0] + "\"");
    if (c.name == "set-offline" || c.name == "set-ad-ready" || c.name == "expect-fullscreen")
        oneOf({"on", "off"});
    if (c.name == "expect-heard" && !IsNumber(c.args[1], false, 1))
        throw ScriptError(c.line, "expect-heard needs a volume from 0 to 1, not \"" + c.args[1] + "\"");
    if (c.name == "set-store") oneOf({"complete", "fail", "defer"});
    if (c.name == "expect-color" && !IsHexColor(c.args[1]))
        throw ScriptError(c.line, "expect-color needs a colour #RRGGBB, not \"" + c.args[1] + "\"");
    // Parsed apart because IsNumber refuses negative values. The range test is negated so that
    // "nan", which from_chars accepts, fails as well.
    if (c.name == "wheel") {
        double notches = 0;
        auto [end, ec] = std::from_chars(c.args[0].data(), c.args[0].data() + c.args[0].size(), notches);
        if (ec != std::errc() || end != c.args[0].data() + c.args[0].size() ||
            !(notches >= -100 && notches <= 100))
            throw ScriptError(c.line,
                              "wheel needs a number of notches from -100 to 100, not \"" + c.args[0] + "\"");
    }
    if (c.name == "tap-at" || c.name == "right-click")
        for (int i = 0; i < 2; ++i) {
            double most = i == 0 ? kReferenceWidth : kReferenceHeight;
            if (!IsNumber(c.args[i], false, most))
                throw ScriptError(c.line, c.name + " needs " + (i == 0 ? "X from 0 to " : "Y from 0 to ") +
                                              std::to_string(static_cast<int>(most)) + ", not \"" +
                                              c.args[i] + "\"");
        }
    if (c.name == "expect-log-count" && !IsNumber(c.args[0], true, 1e9))
        throw ScriptError(c.line,
                          "expect-log-count needs a whole number of lines, not \"" + c.args[0] + "\"");
    if (c.name == "expect-refused" && c.args[0] != "tap")
        throw ScriptError(c.line, "expect-refused takes tap, not \"" + c.args[0] + "\"");
    // An empty pointer means the whole document: `expect-pref KEY "" {"a":1}` compares everything
    // stored. A bad escape later in the pointer comes to light when the command runs.
    if ((c.name == "expect-pref" || c.name == "expect-saved") && !c.args[1].empty() && c.args[1][0] != '/')
        throw ScriptError(c.line, "a JSON pointer is empty or starts with '/', not \"" + c.args[1] + "\"");
}

std::vector<std::string> ShebangOptions(const std::string& text) {
    std::vector<std::string> words;
    LineReader reader(text, 1);
    while (!reader.AtEnd()) words.push_back(reader.Word());
    return words;
}

}  // namespace

PlayScript PlayScript::Parse(const std::string& text) {
    PlayScript script;
    std::istringstream in(text);
    std::string line;
    const std::string shebang = "#!glassharbor";
    for (int number = 1; std::getline(in, line); ++number) {
        // Must come before the reader sees the line, which starts with '#' and would be skipped as
        // a comment, as it is on any later line.
        if (number == 1 && line.rfind(shebang, 0) == 0) {
            script.options = ShebangOptions(line.substr(shebang.size()));
            continue;
        }
        LineReader reader(line, number);
        if (reader.AtEnd()) continue;
        ScriptCommand command;
        command.line = number;
        command.name = reader.Word();
        auto found = Commands().find(command.name);
        if (found == Commands().end()) throw ScriptError(number, "unknown command \"" + command.name + "\"");
        const Syntax& syntax = found->second;
        reader.SetLineBreaks(command.name == "type" || command.name == "expect-text");
        for (int i = 0; i < syntax.args; ++i) {
            // Without the flag, `expect-color A/B #FF8800` would end at the '#' and be reported as
            // an argument short.
            if (reader.AtEnd(command.name == "expect-color" && i == 1))
                throw ScriptError(number, command.name + " needs " + std::to_string(syntax.args) +
                                              (syntax.args == 1 ? " argument" : " arguments") + ": " +
                                              syntax.usage);
            bool last = i == syntax.args - 1;
            command.args.push_back(last && syntax.restOfLine ? reader.Rest() : reader.Word());
        }
        // Catches lines read with Word and commands without arguments, such as `kill now`; Rest
        // leaves nothing but a comment behind.
        if (!reader.AtEnd()) throw ScriptError(number, "too many arguments: " + std::string(syntax.usage));
        CheckArguments(command);
        script.commands.push_back(std::move(command));
    }
    return script;
}

PlayScript PlayScript::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ScriptError(0, "cannot read the play script");
    std::ostringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str());
}

}  // namespace gh::app

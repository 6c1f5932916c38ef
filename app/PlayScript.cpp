#include "app/PlayScript.h"

#include <fstream>
#include <sstream>

#include "app/PlayCommands.h"

namespace gh::app {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Reads the words of one line, left to right.
class LineReader {
  public:
    LineReader(const std::string& text, int line) : text_(text), line_(line) {}

    // Skips spaces; true when only a comment or nothing is left. Where a colour is due, "#RRGGBB"
    // is the colour and not a comment.
    bool AtEnd(bool colourDue = false) {
        while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
        if (colourDue && IsHexColour(text_.substr(pos_, 7)) &&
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

    std::string Rest() {
        if (text_[pos_] == '"') {
            std::string word = Quoted();
            if (!AtEnd()) throw ScriptError(line_, "unexpected text after the quoted argument");
            return word;
        }
        size_t end = text_.size();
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
        if (number == 1 && line.rfind(shebang, 0) == 0) {
            script.options = ShebangOptions(line.substr(shebang.size()));
            continue;
        }
        LineReader reader(line, number);
        if (reader.AtEnd()) continue;
        ScriptCommand command;
        command.line = number;
        command.name = reader.Word();
        const PlayCommand* found = PlayCommands::Find(command.name);
        if (!found) throw ScriptError(number, "unknown command \"" + command.name + "\"");
        const int count = static_cast<int>(found->args.size());
        reader.SetLineBreaks(found->lineBreaks);
        for (int i = 0; i < count; ++i) {
            if (reader.AtEnd(found->args[i].colour))
                throw ScriptError(number, command.name + " needs " + std::to_string(count) +
                                              (count == 1 ? " argument" : " arguments") + ": " +
                                              found->Usage());
            bool last = i == count - 1;
            command.args.push_back(last && found->restOfLine ? reader.Rest() : reader.Word());
        }
        if (!reader.AtEnd()) throw ScriptError(number, "too many arguments: " + found->Usage());
        for (int i = 0; i < count; ++i)
            if (auto check = found->args[i].check)
                if (std::string fault = check(command.name, command.args[i]); !fault.empty())
                    throw ScriptError(number, fault);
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

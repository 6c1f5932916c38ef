/*
 * Reads the player's command line into an Options value and holds the help text. Parse walks the
 * arguments once and writes a field as soon as its option is met; values with a fixed form go
 * through a small parser that throws OptionError quoting the bad text. Since Parse can run more
 * than once on the same object, later calls override earlier ones. ResolvePaths is a separate
 * step, for callers that know which folder relative paths belong to.
 */
#include "app/Options.h"

#include <charconv>
#include <cstdio>

#include "app/PlayCommands.h"
#include "data/time/TrustedTimeSettings.h"

namespace gh::app {

namespace {
// The name in the message defaults to --seconds; --max-seconds passes its own.
double ParseSeconds(const std::string& text, const char* option = "--seconds") {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "2s" fails although it starts with a number. The range
    // test is written as a negated "inside" test because comparisons with nan are false: nan is
    // refused here, while "value < 0 || value > 1e9" would let it through.
    if (ec != std::errc() || end != text.data() + text.size() || !(value >= 0 && value <= 1e9))
        throw OptionError(std::string(option) + " needs a number of seconds, not \"" + text + "\"");
    return value;
}

void ParseWindow(const std::string& text, int& w, int& h) {
    int width = 0, height = 0;
    char x = 0, extra = 0;
    // The fourth conversion is there to catch trailing text: "540x960" fills three items and
    // passes, "540x960p" fills four and is refused.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &extra) != 3 || (x != 'x' && x != 'X') ||
        width < 64 || height < 64 || width > 16384 || height > 16384)
        throw OptionError("--window needs WIDTHxHEIGHT (each 64 to 16384), not \"" + text + "\"");
    // Stored after the checks, so a refused size leaves the caller's width and height as they
    // were.
    w = width;
    h = height;
}

LogLevel ParseLevel(const std::string& text) {
    // The accepted spellings come from LogLevelName, so the option follows the names the log uses.
    for (LogLevel level : {LogLevel::Info, LogLevel::Warning, LogLevel::Error})
        if (text == LogLevelName(level)) return level;
    throw OptionError("--log-level is info, warning or error, not \"" + text + "\"");
}
std::string ParseLanguage(const std::string& text) {
    if (text == "ja" || text == "en" || text == "zh") return text;
    throw OptionError("--language is ja, en or zh, not \"" + text + "\"");
}
// The parsed host and port are dropped; parsing serves as the check, and the text is kept as it
// was given.
std::string ParseNtpServer(const std::string& text) {
    std::string host;
    std::uint16_t port = 0;
    if (!TrustedTimeSettings::ParseServer(text, host, port))
        throw OptionError("--ntp is HOST:PORT (a port from 1 to 65535), not \"" + text + "\"");
    return text;
}
}  // namespace

std::string Options::Usage() {
    // The command list in the middle comes from PlayCommands::Help, so a new row in the command
    // table shows up here without an edit.
    return "usage: glassharbor [--content DIR] [--data-dir DIR] [--headless] [--scene NAME]\n"
           "                   [--script FILE] [--seconds S] [--max-seconds S]\n"
           "                   [--screenshot-dir DIR] [--window WxH] [--offline] [--ntp HOST:PORT]\n"
           "                   [--debug] [--log-level info|warning|error] [--language ja|en|zh]\n"
           "                   [--watch] [--coverage FILE] [--version]\n"
           "\n"
           "  --content DIR         the content folder to play (default: ./content, else the\n"
           "                        game installed or built with the player; the log says which)\n"
           "  --data-dir DIR        the folder for saved data and log.txt\n"
           "  --headless            no window and no sound; game time advances 1/60 s a frame\n"
           "  --scene NAME          jump to scene NAME once the start scene has set the game up\n"
           "  --script FILE         run a play script, then quit\n"
           "  --seconds S           play S seconds of game time, then quit (headless default: 2)\n"
           "  --max-seconds S       fail a play script run that takes longer than S real\n"
           "                        seconds (default 900)\n"
           "  --screenshot-dir DIR  where screenshots go; without a script, start.png and\n"
           "                        final.png are taken\n"
           "  --window WxH          window size in pixels (default 540x960)\n"
           "  --offline             behave as if there were no network\n"
           "  --ntp HOST:PORT       the trusted-time server, in place of the content's settings\n"
           "  --debug               show the debug panel\n"
           "  --log-level LEVEL     the least important log lines printed (default warning;\n"
           "                        log.txt keeps every line: in the data folder given with\n"
           "                        --data-dir, else in $XDG_STATE_HOME/glassharbor)\n"
           "  --language LANG       the language this run starts in: ja, en or zh (default:\n"
           "                        the one chosen in the settings, else the system's, else\n"
           "                        Japanese); a choice in the settings screen still changes it\n"
           "  --watch               reload the running scene when a file it was built from\n"
           "                        changes; a file that does not load is shown on screen\n"
           "  --coverage FILE       record what the run reached (scenes, events, scenario rows,\n"
           "                        macro cuts, choices, dialogs) into FILE when it ends, also\n"
           "                        when it fails: a line \"# glassharbor coverage 1\", then one\n"
           "                        \"KIND FILE:LINE\" a thing, sorted; glassharbor-tool coverage\n"
           "                        merges such files and tells what was never reached\n"
           "  --version             print the version and quit\n"
           "  --play-commands       print the play-script commands as JSON and quit (the\n"
           "                        reference of glassharbor-tool is made from it)\n"
           "\n"
           "Play scripts: one command a line, '#' starts a comment, \"quotes\" keep spaces\n"
           "(\\\" and \\\\ inside; \\n is a line break in the texts of type and expect-text).\n" +
           PlayCommands::Help() +
           "PATH names an object from a scene root (Canvas/Room/Door). A first line\n"
           "'#!glassharbor OPTIONS' gives options, paths relative to the repository.\n";
}

void Options::Parse(const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Splits "--name=value" at the first '=', so the value may hold more of them. The rfind at
        // position 0 is a prefix test: an argument that does not start with "--" stays whole.
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            // The value is copied before name is cut, since the cut would lose it.
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // Takes the inline value, even an empty one as in "--scene=", or else the next argument.
        // Advancing i makes the loop skip that argument, which is taken whatever it looks like:
        // "--scene --debug" sets the scene to "--debug".
        auto value = [&]() -> std::string {
            if (inlineValue) return *inlineValue;
            if (i + 1 >= args.size()) throw OptionError(name + " needs a value");
            return args[++i];
        };
        // Refuses "--debug=1" and the like, so that "--debug=false" is an error rather than
        // switching the panel on.
        auto flag = [&]() {
            if (inlineValue) throw OptionError(name + " takes no value");
            return true;
        };
        // Fields change as the options are met, so a repeated option ends with its last value, and
        // after a throw the options before the bad one have already been stored.
        if (name == "--content")
            content = value();
        else if (name == "--data-dir")
            dataDir = value();
        else if (name == "--headless")
            headless = flag();
        else if (name == "--scene")
            scene = value();
        else if (name == "--script")
            script = value();
        else if (name == "--seconds")
            seconds = ParseSeconds(value());
        else if (name == "--max-seconds")
            maxSeconds = ParseSeconds(value(), "--max-seconds");
        else if (name == "--screenshot-dir")
            screenshotDir = value();
        else if (name == "--window")
            ParseWindow(value(), windowWidth, windowHeight);
        else if (name == "--offline")
            offline = flag();
        else if (name == "--ntp")
            ntp = ParseNtpServer(value());
        else if (name == "--debug")
            debug = flag();
        else if (name == "--watch")
            watch = flag();
        else if (name == "--log-level")
            logLevel = ParseLevel(value());
        else if (name == "--language")
            language = ParseLanguage(value());
        else if (name == "--coverage")
            coverage = value();
        else if (name == "--help" || name == "-h")
            help = flag();
        else if (name == "--version")
            version = flag();
        else if (name == "--play-commands")
            playCommands = flag();
        else
            throw OptionError("unknown option \"" + name + "\"");
    }
}

Options Options::FromArgs(const std::vector<std::string>& args) {
    Options o;
    o.Parse(args);
    return o;
}

void Options::ResolvePaths(const std::filesystem::path& root) {
    // The list holds pointers so that the assignment reaches the members themselves. Empty paths
    // are skipped because empty means "not given"; joining them to root would turn that into the
    // root folder.
    for (std::filesystem::path* p : {&content, &dataDir, &script, &screenshotDir, &coverage})
        if (!p->empty() && p->is_relative()) *p = root / *p;
}

}  // namespace gh::app

// The play-script reader and the options a script's first line may carry: a bad script must be
// refused with its line (and bad options with an option error), never otherwise.
#include <cstdint>
#include <string>

#include "app/Options.h"
#include "app/PlayScript.h"
#include "tests/fuzz/FuzzEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(gh::fuzz::Text(data, size));
    gh::app::PlayScript script;
    try {
        script = gh::app::PlayScript::Parse(text);
    } catch (const gh::app::ScriptError& e) {
        if (e.line < 0) gh::fuzz::Crash("a script error names line " + std::to_string(e.line));
        return 0;
    } catch (const std::exception& e) {
        gh::fuzz::Crash(std::string("the play-script reader threw: ") + e.what());
    }
    for (const auto& command : script.commands)
        if (command.line < 1 || command.name.empty())
            gh::fuzz::Crash("a command without its line or name: line " + std::to_string(command.line));
    try {
        gh::app::Options options;
        options.Parse(script.options);
    } catch (const gh::app::OptionError&) {
    } catch (const std::exception& e) {
        gh::fuzz::Crash(std::string("the option reader threw: ") + e.what());
    }
    return 0;
}

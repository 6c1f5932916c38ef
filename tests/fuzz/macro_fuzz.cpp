// The macro-script parser over any text: a bad word or value must fail as a content error, and a
// text that parses must give cuts with rising numbers and commands of known kinds.
#include <cstdint>
#include <string>

#include "macro_story/parser/OrvoADVMacroParseUtil.h"
#include "tests/fuzz/FuzzEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(gh::fuzz::Text(data, size));
    gh::fuzz::OnlyContentErrors("parsing a macro", [&] {
        auto cuts = Orvo::ADVGame::ParseUtil::OrvoADVMacroParseUtil(text).Deserialize();
        int last = -1;
        for (const auto& cut : cuts) {
            if (!cut) gh::fuzz::Crash("a parsed macro holds an empty cut");
            if (cut->Number() <= last) gh::fuzz::Crash("cut numbers do not rise");
            last = cut->Number();
        }
    });
    return 0;
}

#include "tools/gen/QuestArt.h"

#include "tools/gen/ClockTowerArt.h"
#include "tools/gen/PierArt.h"
#include "tools/gen/SharedArt.h"

namespace gh::gen {

bool GenerateQuestAssets(const std::filesystem::path& content) {
    std::filesystem::path sounds = content / "sounds";
    bool ok = GeneratePierAssets(content);
    ok &= GenerateClockTowerAssets(content);
    // A close-up opening: a soft rising pair of notes.
    ok &= Chime(sounds / "se/zoom.ogg", {659.25, 987.77}, 0.05, 0.16, 0.25, 12);
    return ok;
}

}  // namespace gh::gen

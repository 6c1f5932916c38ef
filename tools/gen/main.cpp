// glassharbor-gen: draws the sample game's pictures and synthesizes its sounds into a content
// folder. The results are committed; run it again after changing the drawings.
//   glassharbor-gen [CONTENT_DIR]   (default: content)
//   glassharbor-gen --icons DIR     the program's icons (committed in packaging/icons)
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>

#include "tools/gen/ExchangeArt.h"
#include "tools/gen/IconArt.h"
#include "tools/gen/OutGameArt.h"
#include "tools/gen/QuestArt.h"
#include "tools/gen/SharedArt.h"
#include "tools/gen/ShopArt.h"
#include "tools/gen/Sound.h"
#include "tools/gen/StageArt.h"
#include "tools/gen/StoryArt.h"

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--icons") {
        if (IMG_Init(IMG_INIT_PNG) == 0)
            return std::fprintf(stderr, "glassharbor-gen: %s\n", IMG_GetError()), 1;
        const bool ok = gh::gen::GenerateIcons(argv[2]);
        IMG_Quit();
        return ok ? 0 : 1;
    }
    if (argc > 2 || (argc == 2 && (std::string_view(argv[1]) == "--help" || argv[1][0] == '-'))) {
        std::fprintf(stderr, "usage: glassharbor-gen [CONTENT_DIR]\n       glassharbor-gen --icons DIR\n");
        return argc == 2 && std::string_view(argv[1]) == "--help" ? 0 : 1;
    }
    std::filesystem::path content = argc == 2 ? argv[1] : "content";
    if (IMG_Init(IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "glassharbor-gen: %s\n", IMG_GetError());
        return 1;
    }
    bool ok = gh::gen::GenerateSharedAssets(content);
    ok = gh::gen::GenerateStageAssets(content) && ok;
    ok = gh::gen::GenerateStoryAssets(content) && ok;
    ok = gh::gen::GenerateOutGameAssets(content) && ok;
    ok = gh::gen::GenerateQuestAssets(content) && ok;
    ok = gh::gen::GenerateShopAssets(content) && ok;
    ok = gh::gen::GenerateExchangeAssets(content) && ok;
    ok = gh::gen::GenerateMusic(content) && ok;
    IMG_Quit();
    if (!ok) return 1;
    std::printf("glassharbor-gen: wrote pictures and sounds under %s\n", content.string().c_str());
    return 0;
}

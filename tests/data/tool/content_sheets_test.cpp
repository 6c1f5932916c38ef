#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/data/tool/ToolProcess.h"

namespace fs = std::filesystem;
using tooltest::ToolFolder;
using tooltest::ToolRun;

// Every content/sheets/NAME.csv is the source of content/assets/NAME.json: the committed asset
// must be exactly what the import makes from the committed CSV, so the two never drift apart. An
// asset filled from several tabs of one document has one NAME.TAB.csv per tab; each is imported
// into the committed asset and must leave it unchanged.
TEST(ContentSheets, EachAssetIsWhatItsSheetImports) {
    const fs::path sample = fs::path(GH_SOURCE_DIR) / "content";
    ASSERT_TRUE(fs::is_directory(sample / "sheets")) << "the sample game keeps its tables in content/sheets";
    int sheets = 0;
    for (const auto& entry : fs::directory_iterator(sample / "sheets")) {
        if (entry.path().extension() != ".csv") continue;
        ++sheets;
        std::string name = entry.path().stem().string();
        name = name.substr(0, name.find('.'));
        const fs::path committed = sample / "assets" / (name + ".json");
        ASSERT_TRUE(fs::is_regular_file(committed))
            << "content/sheets/" << name << ".csv has no content/assets/" << name << ".json";

        // The import rewrites its asset, so it runs on a copy of the asset folder beside the rest.
        ToolFolder folder;
        for (const auto& part : fs::directory_iterator(sample))
            if (part.path().filename() != "assets")
                fs::create_symlink(part.path(), folder.content() / part.path().filename());
        fs::copy(sample / "assets", folder.content() / "assets", fs::copy_options::recursive);

        ToolRun run = folder.Tool("import assets/" + name + " --csv " + entry.path().string() +
                                  " --content " + folder.content().string());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(folder.Read("content/assets/" + name + ".json"), tooltest::Slurp(committed))
            << "content/assets/" << name
            << ".json is not what its sheet imports; run\n  build/glassharbor-tool import assets/" << name
            << " --csv content/sheets/" << name << ".csv";
    }
    EXPECT_GT(sheets, 0) << "no CSV in content/sheets";
}

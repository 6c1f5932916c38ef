/*
 * Checks that damaged data is kept rather than lost, as a file moved aside in one test and as a
 * text stored in the preferences in the other. Both hold on to the path or key that the call
 * returns and read the copy back through it, so a wrong name fails as surely as a wrong text.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/io/DamagedRecords.h"
#include "engine/io/Folders.h"
#include "engine/io/Prefs.h"
#include "tests/support/Harness.h"

namespace fs = std::filesystem;

namespace {

// Damage found again and again within one second: every copy keeps its own name and text.
TEST(DamagedRecords, FilesMovedAsideInOneSecondEachKeepTheirOwnCopy) {
    gh::test::Harness harness;
    const fs::path file = harness.dataDir() / "record.json";
    std::set<std::string> names;
    for (int i = 0; i < 3; ++i) {
        // The move took the file away, so each round writes it anew; the round number in the text
        // would show a copy that overwrote an earlier one.
        std::ofstream(file) << "damage " << i;
        const fs::path aside = gh::DamagedRecords::MoveFileAside(file);
        ASSERT_FALSE(aside.empty());
        EXPECT_TRUE(aside.filename().string().starts_with("record.json.damaged-")) << aside;
        EXPECT_EQ(gh::Folders::ReadFile(aside), "damage " + std::to_string(i));
        EXPECT_FALSE(fs::exists(file));
        names.insert(aside.string());
    }
    EXPECT_EQ(names.size(), 3u);
    for (const std::string& name : names) EXPECT_TRUE(fs::exists(name)) << name;

    std::string why;
    EXPECT_TRUE(gh::DamagedRecords::MoveFileAside(file, &why).empty()) << "nothing there to move";
    EXPECT_FALSE(why.empty());
}

// A record left in place until mended is read, and found damaged, at every start.
TEST(DamagedRecords, TheSameTextIsKeptOnceAnotherBesideIt) {
    gh::test::Harness harness;
    const std::string first = gh::DamagedRecords::Keep("Record", "{broken");
    // Keeping an equal text again must return the first key.
    EXPECT_EQ(gh::DamagedRecords::Keep("Record", "{broken"), first);
    const std::string second = gh::DamagedRecords::Keep("Record", "{broken again");
    EXPECT_NE(second, first);
    EXPECT_EQ(gh::Prefs::GetString(first), "{broken");
    EXPECT_EQ(gh::Prefs::GetString(second), "{broken again");
    // Counting by prefix finds a surplus copy that the returned keys would not show: three calls
    // with two different texts leave two entries.
    int kept = 0;
    for (const std::string& key : gh::Prefs::Keys())
        kept += key.starts_with(gh::DamagedRecords::Prefix("Record"));
    EXPECT_EQ(kept, 2);
}

}  // namespace

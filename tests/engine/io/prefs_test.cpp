#include "engine/io/Prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "engine/core/Log.h"
#include "engine/io/Folders.h"
#include "engine/time/FrameLoop.h"
#include "tests/support/Harness.h"

namespace fs = std::filesystem;
using gh::Prefs;

namespace {

class PrefsTest : public ::testing::Test {
  protected:
    void SetUp() override { gh::Folders::SetDataDir(harness.dataDir()); }

    fs::path File() const { return harness.dataDir() / "prefs.json"; }
    // What a fresh run would read from disk.
    nlohmann::json OnDisk() const {
        if (!fs::exists(File())) return nullptr;
        return nlohmann::json::parse(gh::Folders::ReadFile(File()));
    }
    std::vector<fs::path> DamagedFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(harness.dataDir()))
            if (entry.path().filename().string().starts_with("prefs.json.damaged-"))
                found.push_back(entry.path());
        return found;
    }

    gh::test::Harness harness;
};

TEST_F(PrefsTest, ValuesSurviveAReload) {
    const std::string awkward = "港の灯り \"quoted\" back\\slash\n\ttab\x01\x1f\x7f 🌙";
    Prefs::SetString("name", awkward);
    Prefs::SetString("broken",
                     "a\xff\xc3"
                     "b");  // not UTF-8: kept readable rather than failing the save
    Prefs::SetInt("count", -42);
    Prefs::SetString("gone", "x");
    Prefs::SetString("notANumber", "12abc");
    Prefs::DeleteKey("gone");
    Prefs::Save();
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetString("name"), awkward);
    EXPECT_EQ(Prefs::GetString("broken"), "a\uFFFD\uFFFDb");
    EXPECT_EQ(Prefs::GetInt("count"), -42);
    EXPECT_EQ(Prefs::GetInt("notANumber", 7), 7);
    EXPECT_FALSE(Prefs::HasKey("gone"));
    EXPECT_EQ(Prefs::GetString("gone", "fallback"), "fallback");
    Prefs::DeleteAll();
    Prefs::Save();
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("name"));
}

TEST_F(PrefsTest, ChangesReachDiskAtTheEndOfTheFrameAndAtQuit) {
    Prefs::SetString("progress", "1");
    EXPECT_EQ(OnDisk(), nullptr);
    gh::FrameLoop::RunFrame(1.0 / 60);
    EXPECT_EQ(OnDisk(), nlohmann::json({{"progress", "1"}}));

    Prefs::SetString("progress", "2");
    gh::FrameLoop::Shutdown();
    EXPECT_EQ(OnDisk(), nlohmann::json({{"progress", "2"}}));
}

TEST_F(PrefsTest, UnreadableFileIsMovedAsideNotOverwritten) {
    const char* contents[] = {"",           "{\"a\": \"b\"",
                              "not json",   "[\"a\", \"b\"]",
                              "{\"a\": 1}", "{\"a\": {\"b\": \"c\"}}",
                              "1e999",      "{\"a\":1e999}",
                              "-1e999",     "{\"a\": \"b\", \"c\": [1e400]}"};
    for (const char* text : contents) {
        SCOPED_TRACE(text);
        for (const auto& old : DamagedFiles()) fs::remove(old);
        gh::Log::ClearLines();
        gh::Folders::WriteFileAtomic(File(), text);

        Prefs::Reload();
        EXPECT_FALSE(Prefs::HasKey("a"));
        auto damaged = DamagedFiles();
        ASSERT_EQ(damaged.size(), 1u);
        EXPECT_TRUE(gh::Log::Contains(damaged[0].string())) << "the error names where the file went";

        Prefs::SetString("fresh", "yes");
        Prefs::Save();
        EXPECT_EQ(gh::Folders::ReadFile(damaged[0]), text);
        EXPECT_EQ(OnDisk(), nlohmann::json({{"fresh", "yes"}}));
    }
}

TEST_F(PrefsTest, SwitchingDataFolderSavesPendingChangesWhereTheyWereMade) {
    fs::path other = harness.dataDir() / "other";
    fs::create_directories(other);
    gh::Folders::WriteFileAtomic(other / "prefs.json", R"({"who": "other"})");

    Prefs::SetString("who", "first");
    gh::Folders::SetDataDir(other);
    EXPECT_EQ(Prefs::GetString("who"), "other");
    EXPECT_EQ(OnDisk(), nlohmann::json({{"who", "first"}}));
}

std::string ValueFor(int round) {
    // Large enough that a kill often lands inside a write.
    return std::string(200000, round % 2 ? 'b' : 'a') + std::to_string(round);
}

TEST_F(PrefsTest, KilledWhileSavingLeavesTheOldOrTheNewFile) {
    std::mt19937 random(20240601);
    for (int kill = 0; kill < 20; ++kill) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            for (int round = 0;; ++round) {
                Prefs::SetString("round", std::to_string(round));
                Prefs::SetString("value", ValueFor(round));
                Prefs::Save();
                if (round == 0) (void)!::write(ready[1], "x", 1);
            }
        }
        ::close(ready[1]);
        char started = 0;
        ASSERT_EQ(::read(ready[0], &started, 1), 1);
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 15000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        Prefs::Reload();
        ASSERT_TRUE(DamagedFiles().empty()) << "after kill " << kill;
        std::string round = Prefs::GetString("round");
        ASSERT_FALSE(round.empty()) << "after kill " << kill;
        ASSERT_EQ(Prefs::GetString("value"), ValueFor(std::stoi(round))) << "after kill " << kill;
        for (const auto& entry : fs::directory_iterator(harness.dataDir()))
            ASSERT_EQ(entry.path().filename(), "prefs.json") << "left behind after kill " << kill;
    }
}

}  // namespace

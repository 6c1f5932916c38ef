#include "engine/io/Prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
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

    // The single file of earlier versions, still read and carried over.
    fs::path File() const { return harness.dataDir() / "prefs.json"; }
    // What the store on disk holds under `key`, or nullopt.
    static std::optional<std::string> Saved(const std::string& key) {
        std::string value, problem;
        if (!Prefs::ReadSaved(key, &value, &problem)) return std::nullopt;
        return value;
    }
    std::vector<fs::path> DamagedFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(harness.dataDir()))
            if (entry.path().filename().string().find(".damaged-") != std::string::npos)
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
    // Each character that needs escaping at every place within a long run of plain ones.
    std::string mixed;
    for (const char* special : {"\"", "\\", "\n", "\x01", "\x1f", "é", "港"})
        for (int at = 0; at < 17; ++at)
            mixed += std::string(static_cast<size_t>(at), 'x') + special + "\x7fyyyyyyyyyyyy";
    Prefs::SetString("mixed", mixed);
    Prefs::DeleteKey("gone");
    Prefs::Save();
    // The stored file is plain JSON to any reader, the padding and seal included.
    EXPECT_EQ(nlohmann::json::parse(gh::Folders::ReadFile(Prefs::FilePath()))["name"], awkward);
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetString("name"), awkward);
    EXPECT_EQ(Prefs::GetString("mixed"), mixed);
    EXPECT_EQ(Prefs::GetString("broken"), "a\uFFFD\uFFFDb");
    EXPECT_EQ(Prefs::GetInt("count"), -42);
    EXPECT_EQ(Prefs::GetInt("notANumber", 7), 7);
    EXPECT_FALSE(Prefs::HasKey("gone"));
    EXPECT_EQ(Prefs::GetString("gone", "fallback"), "fallback");
    // Two shorter saves, so each slot is written over a longer text.
    Prefs::SetString("name", "short");
    Prefs::Save();
    Prefs::DeleteAll();
    Prefs::Save();
    EXPECT_EQ(nlohmann::json::parse(gh::Folders::ReadFile(Prefs::FilePath())), nlohmann::json::object());
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("name"));
    EXPECT_TRUE(Prefs::Keys().empty());
}

TEST_F(PrefsTest, ChangesReachDiskAtTheEndOfTheFrameAndAtQuit) {
    Prefs::SetString("progress", "1");
    EXPECT_EQ(Saved("progress"), std::nullopt);
    gh::FrameLoop::RunFrame(1.0 / 60);
    EXPECT_EQ(Saved("progress"), "1");

    Prefs::SetString("progress", "2");
    gh::FrameLoop::Shutdown();
    EXPECT_EQ(Saved("progress"), "2");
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
        EXPECT_FALSE(Prefs::LoadProblem().empty());
        auto damaged = DamagedFiles();
        ASSERT_EQ(damaged.size(), 1u);
        EXPECT_TRUE(damaged[0].filename().string().starts_with("prefs.json.damaged-"));
        EXPECT_TRUE(gh::Log::Contains(damaged[0].string())) << "the error names where the file went";

        Prefs::SetString("fresh", "yes");
        Prefs::Save();
        EXPECT_EQ(gh::Folders::ReadFile(damaged[0]), text);
        EXPECT_EQ(Saved("fresh"), "yes");
        EXPECT_EQ(Saved("a"), std::nullopt);
    }
}

TEST_F(PrefsTest, SwitchingDataFolderSavesPendingChangesWhereTheyWereMade) {
    fs::path other = harness.dataDir() / "other";
    fs::create_directories(other);
    gh::Folders::WriteFileAtomic(other / "prefs.json", R"({"who": "other"})");

    Prefs::SetString("who", "first");
    gh::Folders::SetDataDir(other);
    EXPECT_EQ(Prefs::GetString("who"), "other");
    gh::Folders::SetDataDir(harness.dataDir());
    EXPECT_EQ(Prefs::GetString("who"), "first");
}

// A data folder as the single-file store left it: every text comes back, and the texts move into
// the new store at once, so a later save cannot lose them.
TEST_F(PrefsTest, TheEarlierSingleFileIsCarriedOver) {
    const fs::path fixture = fs::path(GH_SOURCE_DIR) / "tests/fixtures/prefs/prefs.json";
    const auto expected = nlohmann::json::parse(gh::Folders::ReadFile(fixture));
    fs::copy_file(fixture, File());

    Prefs::Reload();
    EXPECT_EQ(Prefs::LoadProblem(), "");
    EXPECT_FALSE(fs::exists(File())) << "carried over and removed";
    EXPECT_TRUE(DamagedFiles().empty());
    for (int run = 0; run < 2; ++run) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : expected.items()) {
            keys.push_back(key);
            EXPECT_EQ(Prefs::GetString(key), value.get<std::string>()) << key;
            EXPECT_EQ(Saved(key), value.get<std::string>()) << key;
        }
        EXPECT_EQ(Prefs::Keys(), keys);
        Prefs::Reload();  // the second time from the new store alone
    }

    // A prefs.json written beside the slots (an earlier version ran on the folder) is newer.
    Prefs::SetString("count", "7");
    Prefs::Save();
    gh::Folders::WriteFileAtomic(File(), R"({"count": "8"})");
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetString("count"), "8");
    EXPECT_FALSE(Prefs::HasKey("name"));
}

// What a kill inside a save or a damaged disk can leave in the newest slot: the store reads the
// save before it. With both slots damaged, they are kept aside and the store starts empty.
TEST_F(PrefsTest, ADamagedNewestSlotLeavesTheSaveBefore) {
    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
    } cases[] = {
        {"a byte of the text changed", [](std::string& b) { b[10] ^= 1; }},
        {"old text behind the seal", [](std::string& b) { b[b.size() - 200] = '"'; }},
        {"the seal changed", [](std::string& b) { b.back() = b.back() == ' ' ? '\t' : ' '; }},
        {"a non-blank in the seal", [](std::string& b) { b[b.size() - 3] = 'x'; }},
        {"cut short", [](std::string& b) { b.resize(b.size() - 1); }},
        {"cut to half", [](std::string& b) { b.resize(b.size() / 2); }},
        {"empty", [](std::string& b) { b.clear(); }},
        {"zeroed pages", [](std::string& b) { std::fill(b.begin(), b.begin() + 4096, '\0'); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::SetString("value", std::string(6000, 'o') + "older");
        Prefs::Save();
        Prefs::SetString("value", std::string(6000, 'n') + "newer");
        Prefs::Save();
        const fs::path newest = Prefs::FilePath();
        std::string bytes = gh::Folders::ReadFile(newest);
        c.damage(bytes);
        {
            std::ofstream out(newest, std::ios::binary | std::ios::trunc);
            out << bytes;
        }
        Prefs::Reload();
        EXPECT_EQ(Prefs::GetString("value"), std::string(6000, 'o') + "older");
        EXPECT_EQ(Saved("value"), std::string(6000, 'o') + "older");
        EXPECT_EQ(Prefs::LoadProblem(), "");
        EXPECT_TRUE(DamagedFiles().empty());
        // The next save goes over the damaged slot and is read back.
        Prefs::SetString("value", "again");
        ASSERT_TRUE(Prefs::Save());
        EXPECT_EQ(Prefs::FilePath(), newest);
        Prefs::Reload();
        EXPECT_EQ(Prefs::GetString("value"), "again");
    }

    for (const char* name : {"prefs-a.json", "prefs-b.json"})
        gh::Folders::WriteFileAtomic(harness.dataDir() / name, "{\"value\": \"x\"}");
    gh::Log::ClearLines();
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("value"));
    EXPECT_FALSE(Prefs::LoadProblem().empty());
    auto damaged = DamagedFiles();
    ASSERT_EQ(damaged.size(), 2u);
    for (const auto& file : damaged) {
        EXPECT_EQ(gh::Folders::ReadFile(file), "{\"value\": \"x\"}");
        EXPECT_TRUE(gh::Log::Contains(file.string()));
    }
    Prefs::SetString("fresh", "yes");
    ASSERT_TRUE(Prefs::Save());
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetString("fresh"), "yes");
}

std::string ValueFor(int round) {
    // Large enough that a kill often lands inside a write; lengths vary, so a save often goes
    // over a longer one.
    return std::string(150000 + 20000 * (round % 5), round % 2 ? 'b' : 'a') + std::to_string(round);
}

// Kills a process saving in a loop at random moments. After each kill the store holds a whole
// save no older than the last one the process saw acknowledged. GH_PREFS_KILLS sets how many
// kills (a long run is part of scripts/bench).
TEST_F(PrefsTest, KilledWhileSavingKeepsTheLastAcknowledgedSave) {
    const char* env = std::getenv("GH_PREFS_KILLS");
    const int kills = env ? std::atoi(env) : 20;
    std::mt19937 random(20240601);
    int unacknowledgedLoaded = 0;
    for (int kill = 0; kill < kills; ++kill) {
        int acks[2];
        ASSERT_EQ(::pipe(acks), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(acks[0]);
            for (int round = 0;; ++round) {
                Prefs::SetString("round", std::to_string(round));
                Prefs::SetString("value", ValueFor(round));
                if (!Prefs::Save()) ::_exit(3);
                (void)!::write(acks[1], &round, sizeof round);
            }
        }
        ::close(acks[1]);
        int acknowledged = -1, round = 0;
        ASSERT_EQ(::read(acks[0], &acknowledged, sizeof acknowledged),
                  static_cast<ssize_t>(sizeof acknowledged));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 15000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process stopped by itself, status " << status;
        while (::read(acks[0], &round, sizeof round) == static_cast<ssize_t>(sizeof round))
            acknowledged = round;
        ::close(acks[0]);

        Prefs::Reload();
        ASSERT_EQ(Prefs::LoadProblem(), "") << "after kill " << kill;
        ASSERT_TRUE(DamagedFiles().empty()) << "after kill " << kill;
        const std::string loaded = Prefs::GetString("round");
        ASSERT_FALSE(loaded.empty()) << "after kill " << kill;
        const int got = std::stoi(loaded);
        ASSERT_TRUE(got == acknowledged || got == acknowledged + 1)
            << "after kill " << kill << ": loaded save " << got << ", last acknowledged " << acknowledged;
        ASSERT_EQ(Prefs::GetString("value"), ValueFor(got)) << "after kill " << kill;
        if (got != acknowledged) ++unacknowledgedLoaded;
        for (const auto& entry : fs::directory_iterator(harness.dataDir())) {
            const std::string name = entry.path().filename().string();
            ASSERT_TRUE(name == "prefs-a.json" || name == "prefs-b.json")
                << name << " left behind after kill " << kill;
        }
    }
    std::printf(
        "%d kills: 0 unreadable stores, 0 lost acknowledged saves; %d found the save being made complete\n",
        kills, unacknowledgedLoaded);
}

}  // namespace

/*
 * Tests how asset packages are found, read and copied, with the shipped content folder on one side
 * and the folder of saved data on the other. Each test writes packages through the fixture's
 * helpers, then either builds an OrvoMediaPackDataStore over them, runs the copy routine, or loads
 * a scene that holds the installer. Results are read from the store, from the files on disk and
 * from the log, since a refused package is reported there and does not stop the others. Copying
 * runs over several frames, so those tests step the harness until a callback sets a flag.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "data/packages/OrvoMediaPackDataStore.h"
#include "data/packages/OrvoShippedDataUtil.h"
#include "data/packages/ShippedMediaPackInstaller.h"
#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/io/DamagedRecords.h"
#include "engine/io/Folders.h"
#include "engine/io/Prefs.h"
#include "engine/io/WebRequest.h"
#include "engine/task/Run.h"
#include "tests/data/uisystem/PackageFixture.h"
#include "tests/support/Harness.h"

namespace {

namespace fs = std::filesystem;
using Orvo::UISystem::OrvoMediaPackDataStore;
using Orvo::UISystem::ShippedMediaPackInstaller;
using packagetest::ForgedPng;
using packagetest::SquarePng;
using packagetest::WritePackage;

// googletest builds a new fixture for each test, so each one starts with its own Harness. Shipped
// and Saved turn a relative path into one below the content folder or the data folder.
class MediaPacks : public ::testing::Test {
  protected:
    fs::path Shipped(const std::string& rel) const { return h.contentDir() / rel; }
    fs::path Saved(const std::string& rel) const { return h.dataDir() / rel; }

    gh::test::Harness h;
};

TEST_F(MediaPacks, PicturesAreFoundByNameWithOrWithoutExtensionInPackagesOfBothFolders) {
    // The pictures differ in size, 12 and 6 pixels, so that the size of a sprite tells which
    // package it came from.
    WritePackage(Shipped("packs/rooms.ghpack"), {{"images/rooms/door.png", SquarePng(0x2E6F7E, 12)}});
    WritePackage(Saved("packs/more/deep.ghpack"), {{"images/items/key.png", SquarePng(0xF2B05E, 6)}});
    // A valid archive with the same kind of content; just its extension keeps it out.
    WritePackage(Saved("packs/ignored.zip"), {{"images/items/cup.png", SquarePng(0x101010)}});
    // The packages are loaded by the constructor, so they have to be written before this line.
    OrvoMediaPackDataStore store("packs");

    ASSERT_EQ(store.mediaPackCacheList.size(), 2u);  // the sub-folder's package too; .zip ignored
    EXPECT_TRUE(store.IsLoadedMediaPacks());
    // A picture answers to its base name, its file name or its full path. "dor" shows that a near
    // miss finds nothing, and "cup" that the .zip was not read.
    struct Case {
        const char* name;
        float size;  // 0: none
    } cases[] = {{"door", 12}, {"door.png", 12}, {"key", 6}, {"images/items/key.png", 6},
                 {"cup", 0},   {"dor", 0}};
    for (const auto& c : cases) {
        auto sprite = store.GetSpriteFromMediaPack(c.name);
        if (c.size == 0) {
            EXPECT_EQ(sprite, nullptr) << c.name;
        } else {
            ASSERT_NE(sprite, nullptr) << c.name;
            EXPECT_EQ(sprite->size.x, c.size) << c.name;
            ASSERT_NE(sprite->Pixels(), nullptr);
        }
    }
    EXPECT_TRUE(h.Logged("該当データがありません"));
    // The shipped folder's package comes before the saved one, and both lists keep that order.
    EXPECT_EQ(store.CachedAssetFullNameList(),
              (std::vector<std::string>{"images/rooms/door.png", "images/items/key.png"}));
    EXPECT_EQ(store.CachedAssetBaseNameList(), (std::vector<std::string>{"door", "key"}));
    EXPECT_TRUE(store.ExistAssetInCashe("key"));
    // This check takes the bare base name only, unlike the sprite lookup above, which also accepts
    // "key.png".
    EXPECT_FALSE(store.ExistAssetInCashe("key.png"));
    EXPECT_TRUE(store.Contains("rooms"));
    EXPECT_FALSE(store.Contains("nowhere"));
    EXPECT_EQ(store.CachedSpriteList().size(), 2u);

    // Clearing drops the packages as well as the pictures: a lookup afterwards finds nothing and
    // does not load them again.
    store.ClearAllCashe();
    EXPECT_FALSE(store.IsLoadedMediaPacks());
    EXPECT_EQ(store.GetSpriteFromMediaPack("door"), nullptr);
}

TEST_F(MediaPacks, AMissingSavedFolderIsCreatedAndLoggedTheShippedFilesAreNotWritten) {
    OrvoMediaPackDataStore store("packs");
    EXPECT_FALSE(store.IsLoadedMediaPacks());
    EXPECT_TRUE(fs::is_directory(Saved("packs")));
    EXPECT_TRUE(h.Logged("フォルダ作成=" + Saved("packs").string()));
    EXPECT_TRUE(h.Logged("読み込み開始:"));
    // Only the saved side is created. The shipped folder stays absent even though the store was
    // asked to read it.
    EXPECT_FALSE(fs::exists(Shipped("packs")));
}

TEST_F(MediaPacks, ADamagedPackageIsRefusedByNameAndTheOthersStillLoad) {
    // This call also creates the packs folder, which the plain ofstream below needs, as it makes
    // no folders. The forged picture sits in a sound package to show that one bad picture does not
    // cost the whole package.
    WritePackage(Saved("packs/a_good.ghpack"),
                 {{"images/x.png", SquarePng(0x00FF00)}, {"images/bomb.png", ForgedPng(40000, 40000)}});
    // The file starts with the signature of a zip entry but has no archive behind it, so a look at
    // the first bytes alone would accept it.
    std::ofstream(Saved("packs/b_truncated.ghpack"), std::ios::binary) << "PK\x03\x04 not really";
    // This entry name and the next would lead outside the folder if unpacked as written, one
    // through ".." and one as an absolute path. Each package is refused as a whole.
    WritePackage(Saved("packs/c_escape.ghpack"), {{"../outside.png", SquarePng(0xFF0000)}});
    WritePackage(Saved("packs/d_absolute.ghpack"), {{"/etc/evil.png", SquarePng(0xFF0000)}});
    // A folder may carry the package extension too; it gets a message of its own.
    fs::create_directories(Saved("packs/e_folder.ghpack"));
    OrvoMediaPackDataStore store("packs");
    // The size is asserted first because the next line reads element 0.
    ASSERT_EQ(store.mediaPackCacheList.size(), 1u);
    EXPECT_EQ(store.mediaPackCacheList[0]->name(), "a_good");
    EXPECT_TRUE(h.Logged("b_truncated.ghpack cannot be read"));
    EXPECT_TRUE(h.Logged("c_escape.ghpack is refused"));
    EXPECT_TRUE(h.Logged("d_absolute.ghpack is refused"));
    EXPECT_TRUE(h.Logged("asset package " + Saved("packs/e_folder.ghpack").string() + " is a folder"));

    // A picture declaring 40000 x 40000 pixels in a few bytes is refused by name, not decoded.
    EXPECT_EQ(store.GetSpriteFromMediaPack("bomb"), nullptr);
    EXPECT_TRUE(h.Logged("picture images/bomb.png in asset package " + Saved("packs/a_good.ghpack").string() +
                         " is refused: 40000 x 40000 pixels"));
    // The refused picture must not spoil its package: the good one beside it can still be fetched
    // and decoded.
    ASSERT_NE(store.GetSpriteFromMediaPack("x"), nullptr);
    EXPECT_NE(store.GetSpriteFromMediaPack("x")->Pixels(), nullptr);
}

TEST_F(MediaPacks, APackageInTheFoldersIsFoundWithOrWithoutFoldersAndExtension) {
    WritePackage(Saved("downloads/deep/lighthouse.ghpack"), {{"images/a.png", SquarePng(1)}});
    OrvoMediaPackDataStore store(false);
    // Just the last part of the name decides, with or without the extension.
    // "x/y/lighthouse.ghpack" is found although no folder x/y exists.
    for (const char* name : {"lighthouse", "lighthouse.ghpack", "deep/lighthouse", "x/y/lighthouse.ghpack"})
        EXPECT_TRUE(store.ExistMediaPackInAssetsFolder(name)) << name;
    // The base name has to match in full: neither its beginning nor a longer name will do, and an
    // empty name matches nothing.
    for (const char* name : {"light", "lighthouse2", ""})
        EXPECT_FALSE(store.ExistMediaPackInAssetsFolder(name)) << name;
}

TEST_F(MediaPacks, SoundsAreLoadedAsMp3ByTheirBaseName) {
    // One MPEG-1 layer III frame header (128 kbit/s, 44.1 kHz) repeated: 10 frames of 417 bytes.
    std::string frame(417, '\0');
    // The four header bytes are followed by zeros. At these rates a frame takes 144 * 128000 /
    // 44100 = 417.96 bytes, cut to 417 without padding, so the next header begins exactly where
    // the reader expects it.
    frame[0] = '\xFF', frame[1] = '\xFB', frame[2] = '\x90', frame[3] = '\x00';
    std::string mp3;
    for (int i = 0; i < 10; ++i) mp3 += frame;
    WritePackage(Saved("packs/sea.ghpack"), {{"sounds/se/wave.mp3", mp3}});
    OrvoMediaPackDataStore store("packs");
    auto clip = store.GetAudioClipFromMediaPack("wave");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "wave");
    // A frame of this kind holds 1152 samples, so ten of them last 11520 / 44100, about 0.261
    // seconds.
    EXPECT_NEAR(clip->length(), 10 * 1152 / 44100.0, 1e-6);
    EXPECT_EQ(store.GetAudioClipFromMediaPack("wind"), nullptr);
    EXPECT_TRUE(h.Logged("該当データがありません=wind"));
    // The failed lookup of "wind" adds no entry to the list.
    EXPECT_EQ(store.CachedAudioClipList().size(), 1u);
}

TEST_F(MediaPacks, CopyingAShippedFileReplacesTheOldCopyOnlyWhenTheRequestSucceeds) {
    WritePackage(Shipped("packages/one.ghpack"), {{"images/a.png", SquarePng(0x123456)}});
    bool ended = false;
    // The callback runs during later frames and holds `ended` by reference, so the test has to
    // wait for it before leaving. It is called even though one of the two files is missing.
    gh::Run(Orvo::UISystem::OrvoShippedDataUtil::CopyShippedDataFilesToPersistentDataPath(
        {"packages/one.ghpack", "packages/missing.ghpack"}, [&] { ended = true; }));
    ASSERT_TRUE(h.FramesUntil([&] { return ended; }));
    // The copy lands directly in the data folder: "packages/one.ghpack" loses its folder.
    EXPECT_TRUE(fs::exists(Saved("one.ghpack")));
    EXPECT_FALSE(fs::exists(Saved("missing.ghpack")));
    EXPECT_TRUE(h.Logged("ファイル書き込み:" + h.dataDir().string() + "/one.ghpack"));

    // A later failed copy leaves the earlier one whole.
    std::ofstream(Saved("missing.ghpack"), std::ios::binary) << "earlier";
    // Without this reset the flag would still be true from the first copy, and the wait below
    // would end at once.
    ended = false;
    gh::Run(Orvo::UISystem::OrvoShippedDataUtil::CopyShippedDataFilesToPersistentDataPath(
        {"packages/missing.ghpack"}, [&] { ended = true; }));
    ASSERT_TRUE(h.FramesUntil([&] { return ended; }));
    std::ifstream in(Saved("missing.ghpack"));
    // The extra parentheses around the first argument keep the line from being read as a function
    // declaration.
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "earlier");
}

// A package past the cap of package bytes is not copied: the earlier copy stays as it was.
TEST_F(MediaPacks, APackagePastItsCapIsNotCopiedAndTheEarlierCopyStays) {
    WritePackage(Shipped("packages/one.ghpack"), {{"images/a.png", SquarePng(0x123456)}});
    std::ofstream(Saved("one.ghpack"), std::ios::binary) << "earlier";
    // The cap is one byte below the package's size, the tightest case that must be refused: a
    // package of 300 bytes would meet a cap of 299.
    gh::WebRequest::SetMaxBodyBytes(gh::WebBody::Package, fs::file_size(Shipped("packages/one.ghpack")) - 1);
    bool ended = false;
    gh::Run(Orvo::UISystem::OrvoShippedDataUtil::CopyShippedDataFilesToPersistentDataPath(
        {"packages/one.ghpack"}, [&] { ended = true; }));
    ASSERT_TRUE(h.FramesUntil([&] { return ended; }));
    EXPECT_TRUE(h.Logged("the most a package may have"));
    std::ifstream in(Saved("one.ghpack"));
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "earlier");
}

// A scene with nothing but the installer. Its saveFolder decides where the tests look for the
// copy: mediapacks/one.ghpack in the data folder.
const char* kInstallScene = R"({"objects": [{"name": "Installer", "components": [
    {"type": "ShippedMediaPackInstaller", "fileNameList": ["packages/one.ghpack"], "saveFolder": "mediapacks"}]}]})";

// Every start checks the copy against the shipped package: a copy that is gone, cut short or
// not the shipped one is put back; a whole one is left alone.
TEST_F(MediaPacks, TheInstallerPutsBackACopyThatIsMissingOrNotTheShippedOne) {
    WritePackage(Shipped("packages/one.ghpack"), {{"images/a.png", SquarePng(0x123456)}});
    const std::string shipped = gh::Folders::ReadFile(Shipped("packages/one.ghpack"));
    const fs::path copy = Saved("mediapacks/one.ghpack");
    h.Write("scenes/Install.json", kInstallScene);
    auto write = [&](std::string bytes) { std::ofstream(copy, std::ios::binary | std::ios::trunc) << bytes; };
    struct Case {
        const char* what;
        std::function<void()> damage;
        bool copied;
    };
    // The cases run in order on the same copy, each starting from the whole one the previous start
    // left behind. The first must stay first, as it needs a folder without a copy. The two changed
    // bytes keep the length as it was, so comparing sizes would not be enough to notice them.
    const Case cases[] = {
        {"the first start", [] {}, true},
        {"a whole copy", [] {}, false},
        {"removed", [&] { fs::remove(copy); }, true},
        {"cut short", [&] { write(shipped.substr(0, shipped.size() / 2)); }, true},
        {"its last byte changed", [&] { write(shipped.substr(0, shipped.size() - 1) + '\x7f'); }, true},
        {"its first byte changed", [&] { write('Q' + shipped.substr(1)); }, true},
        {"another package",
         [&] {
             WritePackage(copy, {{"images/b.png", SquarePng(0x654321)}});
         },
         true},
    };
    bool firstStart = true;
    for (const Case& c : cases) {
        c.damage();
        // Log lines from the previous start would otherwise count for this one and hide a missing
        // or needless copy.
        gh::Log::ClearLines();
        h.Load("Install");
        EXPECT_EQ(gh::Folders::ReadFile(copy), shipped) << c.what;
        EXPECT_EQ(h.Logged("ファイル書き込み:" + copy.string()), c.copied) << c.what;
        // A repair is logged as a copy made again; the very first copy is not a repair.
        EXPECT_EQ(h.Logged("copied again"), c.copied && !firstStart) << c.what;
        firstStart = false;
    }
    EXPECT_EQ(gh::Prefs::GetString(ShippedMediaPackInstaller::INSTALLED_KEY), R"(["packages/one.ghpack"])");
}

// A copy or save cut short by a kill leaves its temporary file in the folder; the next start
// removes it unless its writer still runs. A list of installed packages that cannot be read is
// kept aside, and the packages are checked as ever.
TEST_F(MediaPacks, TheInstallerClearsAbandonedCopiesAndKeepsADamagedListAside) {
    WritePackage(Shipped("packages/one.ghpack"), {{"images/a.png", SquarePng(0x123456)}});
    h.Write("scenes/Install.json", kInstallScene);
    // Yields the id of a process that has ended. The child leaves through _exit, which skips the
    // exit handlers and buffers inherited from the test, and waiting for it removes its entry, so
    // the id no longer names a process.
    pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    fs::create_directories(Saved("mediapacks"));
    // The parent of this test serves as a writer that is still running and is not the test process
    // itself.
    const std::string dead = std::to_string(ended), live = std::to_string(::getppid());
    // The name carries the writer's process id after "tmp-". The second file belongs to a package
    // the installer does not list, and it has to be cleared all the same.
    for (const std::string& name : {".one.ghpack.tmp-" + dead + "-0", ".downloaded.ghpack.tmp-" + dead + "-4",
                                    ".one.ghpack.tmp-" + live + "-0"})
        std::ofstream(Saved("mediapacks/" + name)) << "PK";
    // The closing bracket is missing, so the list does not parse as JSON.
    gh::Prefs::SetString(ShippedMediaPackInstaller::INSTALLED_KEY, R"(["packages/one.ghpack", 7)");

    h.Load("Install");
    EXPECT_FALSE(fs::exists(Saved("mediapacks/.one.ghpack.tmp-" + dead + "-0")));
    EXPECT_FALSE(fs::exists(Saved("mediapacks/.downloaded.ghpack.tmp-" + dead + "-4")));
    EXPECT_TRUE(fs::exists(Saved("mediapacks/.one.ghpack.tmp-" + live + "-0"))) << "its writer runs";
    EXPECT_TRUE(fs::exists(Saved("mediapacks/one.ghpack")));
    std::string kept;
    // The key of the kept copy is known only by its prefix, so all stored keys are searched for
    // it.
    for (const std::string& key : gh::Prefs::Keys())
        if (key.starts_with(gh::DamagedRecords::Prefix(ShippedMediaPackInstaller::INSTALLED_KEY)))
            kept = gh::Prefs::GetString(key);
    EXPECT_EQ(kept, R"(["packages/one.ghpack", 7)");
    EXPECT_TRUE(h.Logged("could not be read"));
    // The list is written anew from the packages checked at this start, while the damaged text
    // remains under its other key.
    EXPECT_EQ(gh::Prefs::GetString(ShippedMediaPackInstaller::INSTALLED_KEY), R"(["packages/one.ghpack"])");
}

}  // namespace

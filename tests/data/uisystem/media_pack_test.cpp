#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/OrvoMediaPackDataStore.h"
#include "data/OrvoShippedDataUtil.h"
#include "engine/core/ContentError.h"
#include "engine/io/Folders.h"
#include "engine/task/Run.h"
#include "tests/data/uisystem/PackageFixture.h"
#include "tests/support/Harness.h"

namespace {

namespace fs = std::filesystem;
using Orvo::UISystem::OrvoMediaPackDataStore;
using packagetest::ForgedPng;
using packagetest::SquarePng;
using packagetest::WritePackage;

class MediaPacks : public ::testing::Test {
  protected:
    fs::path Shipped(const std::string& rel) const { return h.contentDir() / rel; }
    fs::path Saved(const std::string& rel) const { return h.dataDir() / rel; }

    gh::test::Harness h;
};

TEST_F(MediaPacks, PicturesAreFoundByNameWithOrWithoutExtensionInPackagesOfBothFolders) {
    WritePackage(Shipped("packs/rooms.ghpack"), {{"images/rooms/door.png", SquarePng(0x2E6F7E, 12)}});
    WritePackage(Saved("packs/more/deep.ghpack"), {{"images/items/key.png", SquarePng(0xF2B05E, 6)}});
    WritePackage(Saved("packs/ignored.zip"), {{"images/items/cup.png", SquarePng(0x101010)}});
    OrvoMediaPackDataStore store("packs");

    ASSERT_EQ(store.mediaPackCacheList.size(), 2u);  // the sub-folder's package too; .zip ignored
    EXPECT_TRUE(store.IsLoadedMediaPacks());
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
    EXPECT_EQ(store.CachedAssetFullNameList(),
              (std::vector<std::string>{"images/rooms/door.png", "images/items/key.png"}));
    EXPECT_EQ(store.CachedAssetBaseNameList(), (std::vector<std::string>{"door", "key"}));
    EXPECT_TRUE(store.ExistAssetInCashe("key"));
    EXPECT_FALSE(store.ExistAssetInCashe("key.png"));
    EXPECT_TRUE(store.Contains("rooms"));
    EXPECT_FALSE(store.Contains("nowhere"));
    EXPECT_EQ(store.CachedSpriteList().size(), 2u);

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
    EXPECT_FALSE(fs::exists(Shipped("packs")));
}

TEST_F(MediaPacks, ADamagedPackageIsRefusedByNameAndTheOthersStillLoad) {
    WritePackage(Saved("packs/a_good.ghpack"),
                 {{"images/x.png", SquarePng(0x00FF00)}, {"images/bomb.png", ForgedPng(40000, 40000)}});
    std::ofstream(Saved("packs/b_truncated.ghpack"), std::ios::binary) << "PK\x03\x04 not really";
    WritePackage(Saved("packs/c_escape.ghpack"), {{"../outside.png", SquarePng(0xFF0000)}});
    WritePackage(Saved("packs/d_absolute.ghpack"), {{"/etc/evil.png", SquarePng(0xFF0000)}});
    fs::create_directories(Saved("packs/e_folder.ghpack"));
    OrvoMediaPackDataStore store("packs");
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
    ASSERT_NE(store.GetSpriteFromMediaPack("x"), nullptr);
    EXPECT_NE(store.GetSpriteFromMediaPack("x")->Pixels(), nullptr);
}

TEST_F(MediaPacks, APackageInTheFoldersIsFoundWithOrWithoutFoldersAndExtension) {
    WritePackage(Saved("downloads/deep/lighthouse.ghpack"), {{"images/a.png", SquarePng(1)}});
    OrvoMediaPackDataStore store(false);
    for (const char* name : {"lighthouse", "lighthouse.ghpack", "deep/lighthouse", "x/y/lighthouse.ghpack"})
        EXPECT_TRUE(store.ExistMediaPackInAssetsFolder(name)) << name;
    for (const char* name : {"light", "lighthouse2", ""})
        EXPECT_FALSE(store.ExistMediaPackInAssetsFolder(name)) << name;
}

TEST_F(MediaPacks, SoundsAreLoadedAsMp3ByTheirBaseName) {
    // One MPEG-1 layer III frame header (128 kbit/s, 44.1 kHz) repeated: 10 frames of 417 bytes.
    std::string frame(417, '\0');
    frame[0] = '\xFF', frame[1] = '\xFB', frame[2] = '\x90', frame[3] = '\x00';
    std::string mp3;
    for (int i = 0; i < 10; ++i) mp3 += frame;
    WritePackage(Saved("packs/sea.ghpack"), {{"sounds/se/wave.mp3", mp3}});
    OrvoMediaPackDataStore store("packs");
    auto clip = store.GetAudioClipFromMediaPack("wave");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "wave");
    EXPECT_NEAR(clip->length(), 10 * 1152 / 44100.0, 1e-6);
    EXPECT_EQ(store.GetAudioClipFromMediaPack("wind"), nullptr);
    EXPECT_TRUE(h.Logged("該当データがありません=wind"));
    EXPECT_EQ(store.CachedAudioClipList().size(), 1u);
}

TEST_F(MediaPacks, CopyingAShippedFileReplacesTheOldCopyOnlyWhenTheRequestSucceeds) {
    WritePackage(Shipped("packages/one.ghpack"), {{"images/a.png", SquarePng(0x123456)}});
    bool ended = false;
    gh::Run(Orvo::UISystem::OrvoShippedDataUtil::CopyShippedDataFilesToPersistentDataPath(
        {"packages/one.ghpack", "packages/missing.ghpack"}, [&] { ended = true; }));
    ASSERT_TRUE(h.FramesUntil([&] { return ended; }));
    EXPECT_TRUE(fs::exists(Saved("one.ghpack")));
    EXPECT_FALSE(fs::exists(Saved("missing.ghpack")));
    EXPECT_TRUE(h.Logged("ファイル書き込み:" + h.dataDir().string() + "/one.ghpack"));

    // A later failed copy leaves the earlier one whole.
    std::ofstream(Saved("missing.ghpack"), std::ios::binary) << "earlier";
    ended = false;
    gh::Run(Orvo::UISystem::OrvoShippedDataUtil::CopyShippedDataFilesToPersistentDataPath(
        {"packages/missing.ghpack"}, [&] { ended = true; }));
    ASSERT_TRUE(h.FramesUntil([&] { return ended; }));
    std::ifstream in(Saved("missing.ghpack"));
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "earlier");
}

}  // namespace

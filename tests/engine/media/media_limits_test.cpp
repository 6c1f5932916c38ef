// Pictures and package entries from outside declare their own sizes; these tests feed them
// forged and lying sizes (built here, small on disk, with the limits lowered where the real
// bytes must pass them) and check each is refused by name before its memory is taken.
#include <gtest/gtest.h>
#include <zip.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/Renderer.h"
#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/media/AssetPackage.h"
#include "engine/media/PngCodec.h"
#include "engine/media/Sprite.h"
#include "tests/support/Harness.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps each byte as it is on disk. A file that cannot be opened gives an empty
// string.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// PNG stores its numbers high byte first, the reverse of the zip fields below: 40000 (0x9C40)
// becomes 00 00 9C 40.
void PutBE32(std::string& s, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xFF);
}

// The length field counts the data alone, while the checksum covers type and data. The type must
// have four characters, as exactly four are read from it.
std::string PngChunk(const char* type, const std::string& data) {
    std::string body = std::string(type, 4) + data;
    std::string out;
    PutBE32(out, static_cast<uint32_t>(data.size()));
    out += body;
    PutBE32(out, static_cast<uint32_t>(
                     crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
    return out;
}

// A PNG of a few dozen bytes whose header (with a correct checksum) declares width x height RGBA
// pixels; its image data holds one row only.
std::string ForgedPng(uint32_t width, uint32_t height) {
    std::string ihdr;
    PutBE32(ihdr, width);
    PutBE32(ihdr, height);
    // Depth 8, colour type 6 (RGBA), then compression, filter and interlace methods of 0. The
    // explicit length is needed because the zero bytes would otherwise end the string early.
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);
    std::string row(1, '\0');
    // compressBound gives room for the worst case. compress then stores the real size in the same
    // variable, and the resize drops the unused tail, which must not end up in the chunk.
    uLongf size = compressBound(1);
    std::string idat(size, '\0');
    compress(reinterpret_cast<Bytef*>(idat.data()), &size, reinterpret_cast<const Bytef*>(row.data()), 1);
    idat.resize(size);
    return std::string("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", ihdr) + PngChunk("IDAT", idat) +
           PngChunk("IEND", "");
}

// A real picture of one colour.
std::string RealPng(const fs::path& scratch, int width, int height) {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, 0xFF2E6F7Eu);
    std::string error;
    // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that returns
    // void.
    EXPECT_TRUE(gh::Png::Write(scratch, pixels.data(), width, height, width, &error)) << error;
    return ReadAll(scratch);
}

// Writes a zip archive (deflated entries) and returns its file.
fs::path WriteZip(const fs::path& file, const std::vector<std::pair<std::string, std::string>>& entries) {
    fs::create_directories(file.parent_path());
    int error = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(z, nullptr);
    for (const auto& [name, bytes] : entries)
        zip_file_add(z, name.c_str(), zip_source_buffer(z, bytes.data(), bytes.size(), 0), ZIP_FL_ENC_UTF_8);
    EXPECT_EQ(zip_close(z), 0);
    return file;
}

// Starts at the highest byte and shifts it up. The cast to unsigned char keeps a byte of 0x80 or
// more from being sign-extended over the others.
uint32_t LE32(const std::string& s, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}
uint16_t LE16(const std::string& s, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(s[at]) | static_cast<unsigned char>(s[at + 1])
                                                                         << 8);
}
void SetLE32(std::string& s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Makes an entry of a zip archive declare `size` inflated bytes, in its central directory record
// and its local header alike (so the archive still passes the consistency check).
void ForgeDeclaredSize(const fs::path& file, const std::string& entry, uint32_t size) {
    std::string zip = ReadAll(file);
    bool found = false;
    // Walks the central directory records by their signature. In a record the inflated size is at
    // 24, the name length at 28, the offset of the local header at 42 and the name at 46.
    for (size_t at = zip.find("PK\x01\x02"); at != std::string::npos; at = zip.find("PK\x01\x02", at + 4)) {
        // Comparing over the record's own name length makes this a whole-name match, so an entry
        // whose name merely begins the same way is passed over.
        if (zip.compare(at + 46, LE16(zip, at + 28), entry) != 0) continue;
        SetLE32(zip, at + 24, size);
        // The record's offset field leads to the local header, where the inflated size sits at
        // byte 22.
        SetLE32(zip, LE32(zip, at + 42) + 22, size);
        found = true;
    }
    ASSERT_TRUE(found) << entry;
    // The temporary stream is closed at the end of the statement, so the archive is complete on
    // disk before anyone opens it again.
    std::ofstream(file, std::ios::binary) << zip;
}

// Row callback for reads in which the pixel values do not matter.
const auto kNoRows = [](int, const uint32_t*, int) {};

TEST(PictureLimits, AHeaderDeclaringTooManyPixelsIsRefusedOnEveryDecoderPathBeforeAnyPixelMemory) {
    gh::test::Harness h;
    // 40000 x 40000 is 1.6 billion pixels, or 6.4 GB at 4 bytes each, declared by a file of a few
    // dozen bytes.
    const std::string huge = ForgedPng(40000, 40000);
    h.Write("images/rooms/huge.png", huge);
    const fs::path package = WriteZip(h.dataDir() / "packs/rooms.ghpack",
                                      {{"images/huge.png", huge}, {"images/ok.png", ForgedPng(4, 4)}});
    int begun = 0;
    // Counts how often a decoder gets as far as asking for pixel memory. The same counter serves
    // the direct reads and the sprite's ReadRows, and must still be 0 at the end.
    auto begin = [&](int, int) {
        ++begun;
        return false;  // never takes the memory, even if asked
    };

    std::string error;
    EXPECT_FALSE(gh::Png::Read(std::string_view(huge), begin, kNoRows, nullptr, &error));
    EXPECT_NE(error.find("40000 x 40000 pixels pass the picture size limit"), std::string::npos) << error;
    // Cleared so that the next check cannot pass on the message left by the read from memory.
    error.clear();
    EXPECT_FALSE(gh::Png::Read(h.contentDir() / "images/rooms/huge.png", begin, kNoRows, nullptr, &error));
    EXPECT_NE(error.find("40000 x 40000"), std::string::npos) << error;

    // Refusal takes two forms. Loading by name still returns a sprite, marked failed and of size
    // zero, whereas encoded bytes and package entries give a null pointer.
    auto file = gh::Sprite::Load("rooms/huge");
    EXPECT_TRUE(h.Logged("picture images/rooms/huge.png is refused: 40000 x 40000 pixels"));
    EXPECT_EQ(file->size, gh::Vec2(0, 0)) << "no room taken by an element sized to it";
    EXPECT_TRUE(file->failed());
    EXPECT_FALSE(file->decodesInBands());
    EXPECT_EQ(file->Pixels(), nullptr);
    EXPECT_FALSE(file->ReadRows(begin, kNoRows));

    EXPECT_EQ(gh::Sprite::FromEncoded("huge", huge), nullptr);
    EXPECT_TRUE(h.Logged("picture huge is refused"));

    auto pack = gh::AssetPackage::LoadFromFile(package);
    EXPECT_EQ(pack->LoadSprite("huge"), nullptr);
    EXPECT_TRUE(h.Logged("picture images/huge.png in asset package " + package.string() + " is refused"));
    // This picture declares 4 x 4 pixels but carries far too little image data, so a non-null
    // result shows that its header was accepted, not that it decodes.
    EXPECT_NE(pack->LoadSprite("ok"), nullptr) << "the package's other pictures still load";
    EXPECT_EQ(begun, 0);
}

TEST(PictureLimits, TheLimitsBoundEachSideAndThePixelCount) {
    gh::test::Harness h;
    struct Case {
        int width, height;
        uint32_t maxSide;
        uint64_t maxPixels;
        bool decodes;
    } cases[] = {
        {100, 60, 8192, uint64_t(8192) * 8192, true},  // the defaults
        {100, 60, 100, 6000, true},                    // exactly at both limits
        {100, 60, 99, 1 << 20, false},                 // too wide
        {60, 100, 99, 1 << 20, false},                 // too tall
        {100, 60, 1000, 5999, false},                  // too many pixels
    };
    for (const auto& c : cases) {
        const std::string where = std::to_string(c.width) + "x" + std::to_string(c.height) + " at " +
                                  std::to_string(c.maxSide) + "/" + std::to_string(c.maxPixels);
        const std::string png = RealPng(h.dataDir() / "scratch.png", c.width, c.height);
        // The limits are shared by the decoders and stay as set until the next case assigns its
        // own, so they must be in place before either decode below.
        gh::Png::DecodeLimits() = {c.maxSide, c.maxPixels};
        auto sprite = gh::Sprite::FromEncoded("p", png);
        EXPECT_EQ(sprite != nullptr, c.decodes) << where;
        if (sprite) {
            SDL_Surface* pixels = sprite->Pixels();
            ASSERT_NE(pixels, nullptr) << where;
        }
        // The decoder itself holds to the same limits, whoever calls it.
        int begun = 0;
        // The callback counts the request and accepts it, so a picture within the limits is read
        // to its end. A refused one must never reach the callback.
        bool read = gh::Png::Read(
            std::string_view(png), [&](int, int) { return ++begun > 0; }, kNoRows, nullptr, nullptr);
        EXPECT_EQ(read, c.decodes) << where;
        EXPECT_EQ(begun, c.decodes ? 1 : 0) << where;
    }
}

TEST(PictureLimits, ARefusedPictureDrawsNothingInItsPlaceAndTheSceneGoesOn) {
    gh::test::Harness h;
    h.Write("images/rooms/huge.png", ForgedPng(40000, 40000));
    h.Write("images/rooms/door.png", RealPng(h.dataDir() / "scratch.png", 16, 16));
    h.Write("scenes/Room.json", R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "backgroundColor": "#1B2440"}]},
      {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Huge", "position": [-300, 0, 0], "rect": {"size": [200, 200]},
         "components": [{"type": "Image", "sprite": "rooms/huge"}]},
        {"name": "Door", "position": [300, 0, 0], "rect": {"size": [200, 200]},
         "components": [{"type": "Image", "sprite": "rooms/door"}]}]}]})");
    h.Load("Room");
    ASSERT_TRUE(gh::Renderer::InitHeadless());
    // Packs the pixel as 0xRRGGBB to compare with the literals. Adding 0.5 rounds to nearest;
    // without it a channel of 46 that comes back as 45.9999 would be cut to 45.
    auto colorAt = [](gh::Vec2 point) {
        gh::Color c;
        EXPECT_TRUE(gh::Renderer::ReadPixel(point, &c));
        return (int(c.r * 255 + 0.5f) << 16) | (int(c.g * 255 + 0.5f) << 8) | int(c.b * 255 + 0.5f);
    };
    for (int frame = 0; frame < 3; ++frame) {
        // The images sit 300 units left and right of the centre at x = 540, so these points are
        // the middles of the two 200-unit squares.
        EXPECT_EQ(colorAt({240, 960}), 0x1B2440) << "the camera's background where the refused picture is";
        EXPECT_EQ(colorAt({840, 960}), 0x2E6F7E) << "the other picture draws";
        h.Frames(1);
    }
    int lines = 0;
    // Adds 1 for each log line that holds the text. Three frames have run by now, so a message
    // repeated per frame would show in the count.
    for (const auto& line : h.Logs())
        lines += line.text.find("images/rooms/huge.png is refused") != std::string::npos;
    EXPECT_EQ(lines, 1) << "said once, not every frame";
}

TEST(PackageLimits, AnEntryDeclaringOrInflatingPastItsLimitIsRefusedByPackageAndEntry) {
    gh::test::Harness h;
    const uint32_t MiB = 1 << 20;
    // The limit is inclusive: the entry of exactly 1048576 bytes is read whole, and the one of
    // twice that is refused on its declared size.
    gh::AssetPackage::limits().maxEntryBytes = MiB;
    struct Case {
        const char* entry;
        size_t actual;       // bytes the entry inflates to (zeros, a few kilobytes deflated)
        // Declared and actual sizes are set apart to reach different checks. Claiming 4026531840
        // bytes fails on the declaration, 4 MiB behind a claim of 1000 fails while inflating, and
        // 1000 bytes behind a claim of 2000 end too soon.
        uint32_t declared;   // the size its records claim; 0: the true one
        const char* logged;  // nullptr: read whole
    } cases[] = {
        {"small.bin", 3000, 0, nullptr},
        {"at-limit.bin", MiB, 0, nullptr},
        {"big.bin", 2 * MiB, 0,
         "is refused: it declares 2097152 bytes, more than the entry limit of 1048576"},
        {"lies-small.bin", 4 * MiB, 1000, "is refused: it inflates to more than the 1000 bytes it declares"},
        {"lies-a-little.bin", 5000, 4000, "is refused: it inflates to more than the 4000 bytes it declares"},
        {"lies-huge.bin", 1000, 0xF0000000u, "is refused: it declares 4026531840 bytes"},
        {"lies-short.bin", 1000, 2000, "is damaged"},
    };
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& c : cases) entries.emplace_back(c.entry, std::string(c.actual, '\0'));
    const fs::path file = WriteZip(h.dataDir() / "packs/bomb.ghpack", entries);
    // The buffers may go now, because WriteZip has closed the archive. From here on the sizes are
    // changed in the file itself.
    entries.clear();
    for (const auto& c : cases)
        if (c.declared) ForgeDeclaredSize(file, c.entry, c.declared);

    auto package = gh::AssetPackage::LoadFromFile(file);
    for (const auto& c : cases) {
        // Starts with old content, so that a failed read has to clear the output and cannot just
        // leave it untouched.
        std::string bytes = "stale";
        bool read = package->Read(c.entry, bytes);
        EXPECT_EQ(read, c.logged == nullptr) << c.entry;
        if (read) {
            // Compared inside EXPECT_TRUE so that a mismatch does not print up to a mebibyte of
            // zeros.
            EXPECT_TRUE(bytes == std::string(c.actual, '\0')) << c.entry;
        } else {
            EXPECT_TRUE(bytes.empty()) << c.entry;
            EXPECT_TRUE(h.Logged("asset package " + file.string() + ": " + c.entry + " " + c.logged))
                << c.entry;
            // 256 KiB lies well above the few thousand bytes that the small claims need and well
            // below the 1 MiB limit, so a buffer sized to the limit, or to the 4 GB claim, would
            // fail here.
            EXPECT_LT(bytes.capacity(), 256u << 10)
                << c.entry << ": stopped near what it declares, not at the limit";
        }
    }
}

TEST(PackageLimits, APackageWhoseEntriesTogetherDeclareMoreThanItsLimitIsRefusedByName) {
    gh::test::Harness h;
    gh::AssetPackage::limits().maxPackageBytes = 1 << 20;
    // Each part is 614400 bytes. With the second cut to 307200 the first package declares 921600
    // and fits under 1048576; two full parts make 1228800 and do not, though neither passes the
    // limit alone.
    const std::string part(600 << 10, '\0');
    const fs::path fits =
        WriteZip(h.dataDir() / "packs/fits.ghpack", {{"a.bin", part}, {"b.bin", part.substr(300 << 10)}});
    const fs::path over = WriteZip(h.dataDir() / "packs/over.ghpack", {{"a.bin", part}, {"b.bin", part}});
    EXPECT_EQ(gh::AssetPackage::LoadFromFile(fits)->AssetNames().size(), 2u);
    // A package over its limit fails as a whole, with an exception at load and before any entry is
    // read. It is caught by hand because the message must name both the file and the limit.
    try {
        gh::AssetPackage::LoadFromFile(over);
        ADD_FAILURE() << "a package past its limit loaded";
    } catch (const gh::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find(over.string() + " is refused"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("more than the package limit of 1048576"), std::string::npos)
            << e.what();
    }
}

}  // namespace

#pragma once
// Builds small asset packages and pictures for tests.
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace packagetest {

// PNG bytes of a square of one colour (0xRRGGBB).
inline std::string SquarePng(uint32_t rgb, int size = 8) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<unsigned char*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < size; ++x) row[x] = 0xFF000000u | rgb;
    }
    std::string out;
    // Tests run side by side: each picture gets a file of its own process and call.
    static int made = 0;
    std::filesystem::path temp =
        std::filesystem::temp_directory_path() /
        ("gh-png-" + std::to_string(::getpid()) + "-" + std::to_string(++made) + ".png");
    IMG_SavePNG(s, temp.c_str());
    SDL_FreeSurface(s);
    FILE* f = std::fopen(temp.c_str(), "rb");
    if (!f) return out;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) out.append(buf, n);
    std::fclose(f);
    std::filesystem::remove(temp);
    return out;
}

// A PNG of a few dozen bytes whose header (correct checksum and all) declares width x height
// pixels: what a picture bomb looks like.
inline std::string ForgedPng(uint32_t width, uint32_t height) {
    auto be32 = [](std::string& s, uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xFF);
    };
    auto chunk = [&](const char* type, const std::string& data) {
        std::string body = std::string(type, 4) + data, out;
        be32(out, static_cast<uint32_t>(data.size()));
        out += body;
        be32(out, static_cast<uint32_t>(
                      crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
        return out;
    };
    std::string ihdr;
    be32(ihdr, width);
    be32(ihdr, height);
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IEND", "");
}

// Writes a zip archive with the given entries (path -> bytes).
inline void WritePackage(const std::filesystem::path& file,
                         const std::map<std::string, std::string>& entries) {
    std::filesystem::create_directories(file.parent_path());
    int error = 0;
    // An existing archive is emptied first, so the package holds just these entries.
    zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const auto& [name, bytes] : entries) {
        // The 0 leaves the bytes owned by the caller; libzip reads them in zip_close, so entries
        // must live until then.
        zip_source_t* src = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
        zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8);
    }
    zip_close(z);
}

}  // namespace packagetest

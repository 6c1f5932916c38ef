/*
 * Makes test input on the fly: SquarePng draws a picture and returns its PNG bytes, which
 * WritePackage can store as an entry of a zip archive.
 */
#pragma once
// Builds small asset packages and pictures for tests.
#include <SDL.h>
#include <SDL_image.h>
#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace packagetest {

// PNG bytes of a square of one colour (0xRRGGBB).
inline std::string SquarePng(uint32_t rgb, int size = 8) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < size; ++y) {
        // The pitch is the row length in bytes and may include padding, so the row is found by
        // byte before the cast to pixels.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<unsigned char*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < size; ++x) row[x] = 0xFF000000u | rgb;
    }
    std::string out;
    std::filesystem::path temp =
        std::filesystem::temp_directory_path() / ("gh-png-" + std::to_string(rgb) + ".png");
    IMG_SavePNG(s, temp.c_str());
    SDL_FreeSurface(s);
    FILE* f = std::fopen(temp.c_str(), "rb");
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) out.append(buf, n);
    std::fclose(f);
    std::filesystem::remove(temp);
    return out;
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

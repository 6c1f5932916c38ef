// The asset-package reader over any bytes written as a package file: a file that is not a readable
// archive, or holds an entry leaving the package, must be refused as a content error; every entry
// a package lists must be read or its failure logged, never a crash. Sizes declared by the archive
// or a picture's header may lie: with the limits lowered here, nothing read may pass them, so an
// input that would inflate to gigabytes costs no more than one that keeps to them.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/media/AssetPackage.h"
#include "engine/media/PngCodec.h"
#include "engine/media/Sprite.h"
#include "tests/fuzz/FuzzEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& engine = gh::fuzz::FuzzEngine::Get();
    engine.Reset();
    // Low enough that a bomb is refused quickly, high enough that the seeds' real entries pass.
    gh::AssetPackage::limits() = {.maxEntryBytes = 1 << 20, .maxPackageBytes = 4 << 20};
    gh::Png::DecodeLimits() = {.maxSide = 1024, .maxPixels = 512 * 512};
    const std::filesystem::path file = engine.data() / "input.ghpack";
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    gh::fuzz::OnlyContentErrors("reading a package", [&] {
        auto package = gh::AssetPackage::LoadFromFile(file);
        uint64_t total = 0;
        for (const auto& name : package->AssetNames()) {
            if (name.empty() || name.front() == '/' || name.find("..") == 0)
                gh::fuzz::Crash("a package lists an entry that leaves it: " + name);
            std::string bytes;
            if (package->Read(name, bytes)) {
                if (bytes.size() > gh::AssetPackage::limits().maxEntryBytes)
                    gh::fuzz::Crash("an entry passed the entry limit: " + name);
                total += bytes.size();
                if (total > gh::AssetPackage::limits().maxPackageBytes)
                    gh::fuzz::Crash("a package's entries passed the package limit");
            }
            if (!name.ends_with(".png")) continue;
            auto sprite = package->LoadSprite(name);
            if (!sprite) continue;
            if (!gh::Png::CheckSize(static_cast<uint64_t>(sprite->size.x),
                                    static_cast<uint64_t>(sprite->size.y))
                     .empty())
                gh::fuzz::Crash("a picture past the size limit was made: " + name);
            // Decoding it too: the declared size is checked again by the decoder itself.
            sprite->Pixels();
        }
    });
    gh::AssetPackage::UnloadAll();
    return 0;
}

// The asset-package reader over any bytes written as a package file: a file that is not a readable
// archive, or holds an entry leaving the package, must be refused as a content error; every entry
// a package lists must be read or its failure logged, never a crash.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/media/AssetPackage.h"
#include "tests/fuzz/FuzzEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& engine = gh::fuzz::FuzzEngine::Get();
    engine.Reset();
    const std::filesystem::path file = engine.data() / "input.ghpack";
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    gh::fuzz::OnlyContentErrors("reading a package", [&] {
        auto package = gh::AssetPackage::LoadFromFile(file);
        for (const auto& name : package->AssetNames()) {
            if (name.empty() || name.front() == '/' || name.find("..") == 0)
                gh::fuzz::Crash("a package lists an entry that leaves it: " + name);
            std::string bytes;
            package->Read(name, bytes);
            if (name.ends_with(".png")) package->LoadSprite(name);
        }
    });
    gh::AssetPackage::UnloadAll();
    return 0;
}

// The preference store reading a prefs.json of any bytes. Besides crashes it catches: a readable
// file whose texts do not come back, an unreadable file that is not kept aside byte for byte, a
// save that loses a key or damages the file, and a text that does not survive a save.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/io/Folders.h"
#include "engine/io/Prefs.h"
#include "tests/fuzz/FuzzEngine.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using gh::fuzz::Crash;

// The store's own reading of a good file: a JSON object of texts.
bool Readable(const std::string& bytes, Json& parsed) {
    parsed = Json::parse(bytes, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded() || !parsed.is_object()) return false;
    for (const auto& [key, value] : parsed.items())
        if (!value.is_string()) return false;
    return true;
}

std::vector<std::string> KeptAside(const fs::path& data) {
    std::vector<std::string> kept;
    for (auto& entry : fs::directory_iterator(data))
        if (entry.path().filename().string().starts_with("prefs.json.damaged"))
            kept.push_back(gh::Folders::ReadFile(entry.path()));
    return kept;
}

// Texts that are not UTF-8 are written with U+FFFD for the bad bytes, so only UTF-8 comes back exact.
bool Utf8(const std::string& text) {
    try {
        (void)Json(text).dump();
        return true;
    } catch (const Json::type_error&) {
        return false;
    }
}

template <class F>
void Never(const char* what, F&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        Crash(std::string(what) + " threw: " + e.what());
    }
}

void CheckStore(const Json& expected) {
    for (const auto& [key, value] : expected.items()) {
        if (gh::Prefs::GetString(key, "\x01missing") != value.get<std::string>())
            Crash("the text of \"" + key + "\" did not come back");
        gh::Prefs::GetInt(key);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gh::fuzz::FuzzEngine::Get();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& engine = gh::fuzz::FuzzEngine::Get();
    engine.Reset();
    const std::string bytes(gh::fuzz::Text(data, size));
    const fs::path file = engine.data() / "prefs.json";
    {
        std::ofstream out(file, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    Json expected;
    const bool readable = Readable(bytes, expected);
    Never("reading prefs.json", [] { gh::Prefs::Reload(); });
    std::vector<std::string> kept = KeptAside(engine.data());
    if (readable) {
        if (!kept.empty()) Crash("a readable prefs file was moved aside");
        CheckStore(expected);
    } else {
        if (kept.size() != 1 || kept[0] != bytes)
            Crash("an unreadable prefs file was not kept aside as it was");
        expected = Json::object();
    }

    // A save keeps every text, adds the new one, and leaves what was kept aside alone.
    const std::string value = bytes.substr(0, bytes.size() / 2);
    Never("saving preferences", [&] {
        gh::Prefs::SetString("fuzz", value);
        gh::Prefs::Save();
        gh::Prefs::Reload();
    });
    if (KeptAside(engine.data()) != kept) Crash("a save after reading disturbed the kept-aside file");
    Json reread;
    if (!Readable(gh::Folders::ReadFile(gh::Prefs::FilePath()), reread))
        Crash("a save wrote a file the store cannot read");
    expected["fuzz"] = value;
    if (reread.size() != expected.size()) Crash("a save changed the number of texts");
    if (!Utf8(value)) {
        if (!reread.contains("fuzz")) Crash("a save lost a text that is not UTF-8");
        expected.erase("fuzz");
    }
    CheckStore(expected);
    return 0;
}

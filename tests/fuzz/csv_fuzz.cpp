// The CSV conversion by both rule sets, and every sheet importer of the sample content fed with
// the converted rows. Besides crashes it catches: a row text that is not a JSON object, UTF-8
// text refused, more rows
// than the text has records, a line break or backspace left in a sheet cell, an import that
// reports other than the rows it read, a rejected import that changed its store, and an imported
// store that does not read back as it was written.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/import/CSVParser.h"
#include "data/import/ISheetImportable.h"
#include "data/import/JsonFromGoogleSpreadSheet.h"
#include "engine/core/Log.h"
#include "engine/scene/ContentPath.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/ObjectBuilder.h"
#include "escape/items/ItemDataVO.h"
#include "escape/scenario/NewCutVO.h"
#include "tests/fuzz/FuzzEngine.h"

namespace {

using Orvo::DataUtil::ISheetImportable;

struct Importer {
    std::string path;
    const gh::DataAssetType* type = nullptr;
    gh::Json fields;
    gh::Json asLoaded;  // what a rejected import must leave
};

// Every data asset of the sample content that imports from a sheet.
const std::vector<Importer>& Importers() {
    static const std::vector<Importer> importers = [] {
        std::vector<Importer> out;
        for (auto& entry : std::filesystem::directory_iterator(gh::ContentPath::Root() / "assets")) {
            if (entry.path().extension() != ".json") continue;
            std::string path = "assets/" + entry.path().stem().string();
            auto asset = gh::Assets::LoadAny(path);
            if (!dynamic_cast<ISheetImportable*>(asset.get())) continue;
            gh::Json stored = gh::ReadContentJson(path + ".json");
            out.push_back({path, gh::Assets::FindType(stored["type"].get<std::string>()),
                           stored.value("fields", gh::Json::object()), gh::Assets::ToJson(*asset)});
        }
        if (out.empty()) gh::fuzz::Crash("the sample content has no sheet importers");
        return out;
    }();
    return importers;
}

std::shared_ptr<gh::DataAsset> Fresh(const Importer& importer, const gh::Json& fields) {
    auto asset = importer.type->create();
    asset->assetPath = importer.path;
    gh::ReadContext ctx;
    ctx.file = importer.path + ".json";
    importer.type->read(*asset, fields, ctx);
    return asset;
}

bool Utf8(std::string_view text) {
    try {
        (void)gh::Json(std::string(text)).dump();
        return true;
    } catch (const gh::Json::type_error&) {
        return false;
    }
}

size_t LineBreaks(std::string_view text) {
    size_t n = 0;
    for (size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2)) ++n;
    return n;
}

void Import(const Importer& importer, const std::vector<std::string>& rows) {
    auto asset = Fresh(importer, importer.fields);
    auto* store = dynamic_cast<ISheetImportable*>(asset.get());
    try {
        Orvo::DataUtil::SheetImportSummary summary = store->ImportFromJsonRows(rows);
        if (summary.rowsRead != rows.size())
            gh::fuzz::Crash(importer.path + " read " + std::to_string(summary.rowsRead) + " of " +
                            std::to_string(rows.size()) + " rows");
    } catch (const gh::ContentError&) {
        if (gh::Assets::ToJson(*asset) != importer.asLoaded)
            gh::fuzz::Crash(importer.path + " changed on a rejected import");
        return;
    }
    // The file the tool writes must read back as the same store.
    const std::string written = gh::Assets::ToJson(*asset).dump(2);
    std::shared_ptr<gh::DataAsset> reread;
    try {
        reread = Fresh(importer, gh::Json::parse(written)["fields"]);
    } catch (const std::exception& e) {
        gh::fuzz::Crash(importer.path + " as imported cannot be read back: " + e.what() + "\n" + written);
    }
    if (gh::Assets::ToJson(*reread).dump(2) != written)
        gh::fuzz::Crash(importer.path + " as imported reads back differently:\n" + written);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gh::fuzz::FuzzEngine::Get();
    Importers();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view csv = gh::fuzz::Text(data, size);
    gh::Log::ClearLines();

    // A cell that is not UTF-8 is refused as a content error (cells past the header's are not read,
    // so such a text may also convert); UTF-8 text converts unless it mixes line ends or passes
    // the table's bounds, each refused with its own reason.
    const bool utf8 = Utf8(csv);
    std::vector<std::string> warnings;
    std::vector<std::string> local, sheet;
    try {
        local = Orvo::DataUtil::CSVToJsonRows::Convert(csv, Orvo::DataUtil::CSVRules::Local, &warnings);
        sheet = Orvo::DataUtil::JsonFromGoogleSpreadSheet::GetJsonArrayFromCSV(csv);
    } catch (const gh::ContentError& e) {
        const std::string why = e.what();
        const bool bounded =
            why.find("a line ends in LF alone while the others end in CR LF") != std::string::npos ||
            why.find("more than a table may have") != std::string::npos ||
            why.find("the rows' JSON texts pass") != std::string::npos;
        if (utf8 && !bounded) gh::fuzz::Crash("UTF-8 text refused: " + why);
        return 0;
    }
    // Every record after the header ends where a line break begins.
    const size_t lineBreaks = LineBreaks(csv);
    if (local.size() > lineBreaks || sheet.size() > lineBreaks)
        gh::fuzz::Crash("a text with " + std::to_string(lineBreaks) + " line breaks gave " +
                        std::to_string(local.size()) + " local and " + std::to_string(sheet.size()) +
                        " sheet rows");
    for (const auto* rows : {&local, &sheet}) {
        for (const auto& row : *rows) {
            gh::Json parsed = gh::Json::parse(row, nullptr, /*allow_exceptions=*/false);
            if (parsed.is_discarded() || !parsed.is_object())
                gh::fuzz::Crash("a row is not a JSON object: " + row);
            if (rows != &sheet) continue;
            for (const auto& [key, value] : parsed.items())
                if (!value.is_string() ||
                    value.get<std::string>().find_first_of("\r\n\b") != std::string::npos)
                    gh::fuzz::Crash("a sheet cell keeps a line break or backspace: " + row);
        }
    }

    gh::fuzz::OnlyContentErrors("reading local CSV rows as scenario rows",
                                [&] { Orvo::DataUtil::JsonRows::Read<Orvo::ADVGame::NewCutVO>(local); });
    gh::fuzz::OnlyContentErrors("reading local CSV rows as items", [&] {
        Orvo::DataUtil::JsonRows::Read<Orvo::EscapeFramework::ItemDataVO>(local);
    });
    for (const Importer& importer : Importers())
        gh::fuzz::OnlyContentErrors(("importing into " + importer.path).c_str(),
                                    [&] { Import(importer, sheet); });
    return 0;
}

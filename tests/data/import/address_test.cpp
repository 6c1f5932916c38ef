/*
 * Checks how a sheet's editing address is recognised and turned into its CSV export address, and
 * where the service's base address comes from. The fixture gives each test a content folder of its
 * own under the temporary directory. A test may write settings/sheets.json there before it first
 * asks for the base address, because the address read is remembered until the static resets run.
 * Without that file the public service's address applies.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "data/import/CSVFromGoogleSpreadSheet.h"
#include "data/import/SheetServiceSettings.h"
#include "engine/core/ContentError.h"
#include "engine/core/StaticResets.h"
#include "engine/scene/ContentPath.h"

using Orvo::DataUtil::CSVFromGoogleSpreadSheet;
using Orvo::DataUtil::SheetServiceSettings;

namespace {

class SheetAddress : public ::testing::Test {
  protected:
    void SetUp() override {
        // Resetting comes before SetRoot because the reset also forgets the content folder; in the
        // other order the root set here would be lost.
        gh::StaticResets::RunAll();
        dir_ = std::filesystem::temp_directory_path() /
               ("gh-sheet-address-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_ / "settings");
        gh::ContentPath::SetRoot(dir_);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        gh::ContentPath::SetRoot("content");
        gh::StaticResets::RunAll();
    }
    // The unnamed stream is destroyed at the end of this statement, which closes the file, so the
    // text is on disk before the next call reads it.
    void WriteSettings(const std::string& text) { std::ofstream(dir_ / "settings/sheets.json") << text; }

    std::filesystem::path dir_;
};

}  // namespace

TEST_F(SheetAddress, EditingAddressesOfTheService) {
    struct {
        const char* url;
        bool accepted;
    } cases[] = {
        {"https://docs.google.com/spreadsheets/d/1AbC/edit#gid=42", true},
        {"https://docs.google.com/spreadsheets/d/1AbC/edit", false},
        {"https://docs.google.com/document/d/1AbC/edit#gid=42", false},
        {"https://sheets.example.com/spreadsheets/d/1AbC/edit#gid=42", false},
        {"http://docs.google.com/spreadsheets/d/1AbC/edit#gid=42", false},
        // The service's address must start the text, not appear somewhere in it.
        {"file:///tmp/https://docs.google.com/spreadsheets/d/1AbC/edit#gid=42", false},
        {"https://evil.example/https://docs.google.com/spreadsheets/d/1AbC/edit#gid=42", false},
        {"https://docs.google.com.evil.example/spreadsheets/d/1AbC/edit#gid=42", false},
        {"https://docs.google.com@evil.example/spreadsheets/d/1AbC/edit#gid=42", false},
        {" https://docs.google.com/spreadsheets/d/1AbC/edit#gid=42", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CSVFromGoogleSpreadSheet::IsGoogleSpreadSheetUrl(c.url), c.accepted) << c.url;
}

TEST_F(SheetAddress, ExportAddressReplacesEveryMarker) {
    EXPECT_EQ(
        CSVFromGoogleSpreadSheet::GetExportUrl("https://docs.google.com/spreadsheets/d/1AbC/edit#gid=42"),
        "https://docs.google.com/spreadsheets/d/1AbC/export?format=csv&gid=42");
    // Each "/edit#" turns into "/export?format=csv&", wherever it stands and however often; a text
    // without it comes back unchanged.
    EXPECT_EQ(CSVFromGoogleSpreadSheet::GetExportUrl("a/edit#b/edit#"),
              "a/export?format=csv&b/export?format=csv&");
    EXPECT_EQ(CSVFromGoogleSpreadSheet::GetExportUrl("no marker"), "no marker");
}

TEST_F(SheetAddress, BaseAddressComesFromTheSettingsFile) {
    // The first line is a comment, which plain JSON does not allow, so the settings reader has to
    // accept it. The configured address replaces the public one: docs.google.com is refused below.
    WriteSettings("// local sheet server\n{\"baseAddress\": \"http://127.0.0.1:8080\"}");
    EXPECT_EQ(SheetServiceSettings::BaseAddress(), "http://127.0.0.1:8080");
    EXPECT_TRUE(CSVFromGoogleSpreadSheet::IsGoogleSpreadSheetUrl(
        "http://127.0.0.1:8080/spreadsheets/d/x/edit#gid=0"));
    EXPECT_FALSE(CSVFromGoogleSpreadSheet::IsGoogleSpreadSheetUrl(
        "https://docs.google.com/spreadsheets/d/x/edit#gid=0"));
}

TEST_F(SheetAddress, WithoutSettingsFileThePublicServiceIsUsed) {
    EXPECT_EQ(SheetServiceSettings::BaseAddress(), "https://docs.google.com");
}

TEST_F(SheetAddress, MalformedSettingsFileIsAContentError) {
    // In turn: a value of the wrong type, an object without the expected key, and text that is not
    // JSON.
    for (const char* text : {"{\"baseAddress\": 3}", "{\"base\": \"x\"}", "{not json"}) {
        gh::StaticResets::RunAll();  // forgets the address read before, and the content folder
        gh::ContentPath::SetRoot(dir_);
        WriteSettings(text);
        EXPECT_THROW(SheetServiceSettings::BaseAddress(), gh::ContentError) << text;
    }
}
